#pragma once
// The way out to the maker's other games and pages, on the info screen and the end screen: the
// store button of each platform (only the build's own one shows) and the three outside links,
// as typed handles. The addresses they open and their bind are the shell's
// (src/shell/outside_links.h).

#include <array>
#include <cstdint>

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

}  // namespace vx
