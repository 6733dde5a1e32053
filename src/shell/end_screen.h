#pragma once
// The end screen's side in the shell: bindEndScreen fills the screen's handles when the screen is
// built. Its state family, which Main inherits, is game/end_screen_state.h.

#include "game/end_screen_state.h"
#include "platform/display.h"
#include "shell/outside_links.h"

namespace vx {

// Finds every handle below `schermEinde`; throws LibraryError naming the first missing child.
EndClips bindEndScreen(Clip& schermEinde);

}  // namespace vx
