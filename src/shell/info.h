#pragma once
// The state family of the info screen (schermInfo): the typed handles to its clip's children, bound
// once when the screen is built, and whatever the screen keeps of its own. Main inherits it.
// docs/screens.md says how a screen is added.

#include <array>
#include <cstdint>
#include <string>

#include "platform/display.h"

namespace vx {

struct InfoClips {
    Clip* schermInfo = nullptr;  // the screen itself (also held in sceneScherm)
    Clip* verfpot = nullptr;
    Clip* plas = nullptr;
    Clip* buttonback = nullptr;
    Clip* buttongoogleplay = nullptr;
    Clip* buttonamazon = nullptr;
    Clip* buttonappstore = nullptr;
    std::array<Clip*, 4> tklink{};  // tklink1-3; index 0 unused
    bool bound() const { return schermInfo != nullptr; }
};

// Finds every handle below `schermInfo`; throws LibraryError naming the first missing child.
InfoClips bindInfo(Clip& schermInfo);

// The outside addresses, fixed when the game is built (see the VELMORIX_*_URL build settings).
// The store's address for the platform `omgeving` (ENV_ANDROID, ENV_IOS, ENV_AMAZON): the maker's
// page in that platform's store, in its own scheme; "" for any other value.
std::string storeAddress(int32_t omgeving);
std::string outsideLinkAddress(int n);  // 1 the maker's site, 2 photos, 3 social; "" otherwise
std::string privacyAddress();           // the privacy statement on the maker's site

struct InfoState {
    InfoClips info;
};

}  // namespace vx
