#pragma once
// The way out to the maker's other games and pages, on the info screen and the end screen: the
// bind of the store buttons and the three outside links (their handles: game/outside_link_clips.h)
// and the addresses they open.

#include <cstdint>
#include <string>

#include "game/outside_link_clips.h"
#include "platform/display.h"

namespace vx {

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
