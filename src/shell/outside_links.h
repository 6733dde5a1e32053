#pragma once
// The way out to the maker's other games and pages, on the info screen and the end screen: the
// store button of each platform (only the build's own one shows) and the three outside links.

#include <array>
#include <cstdint>
#include <string>

#include "platform/display.h"

namespace vx {

struct OutsideLinkClips {
    Clip* buttongoogleplay = nullptr;
    Clip* buttonamazon = nullptr;
    Clip* buttonappstore = nullptr;
    std::array<Clip*, 4> tklink{};  // tklink1-3; index 0 unused
    // The store button of the platform `omgeving` (ENV_ANDROID, ENV_IOS, ENV_AMAZON); the
    // Android one for any other value.
    Clip* storeButton(int32_t omgeving) const;
};

// Finds the store buttons and the links below a screen; throws LibraryError naming the first
// missing child.
OutsideLinkClips bindOutsideLinks(Clip& screen);

// The outside addresses, fixed when the game is built (see the VELMORIX_*_URL build settings).
// The store's address for the platform `omgeving`: the maker's page in that platform's store,
// in its own scheme; "" for any other value.
std::string storeAddress(int32_t omgeving);
std::string outsideLinkAddress(int n);  // 1 the maker's site, 2 photos, 3 social; "" otherwise
std::string privacyAddress();           // the privacy statement on the maker's site

}  // namespace vx
