#pragma once
// The info screen's side in the shell: bindInfo fills the screen's handles when the screen is
// built. Its state family, which Main inherits, is game/info_state.h.

#include "game/info_state.h"
#include "platform/display.h"
#include "shell/outside_links.h"

namespace vx {

// Finds every handle below `schermInfo`; throws LibraryError naming the first missing child.
InfoClips bindInfo(Clip& schermInfo);

}  // namespace vx
