#pragma once
// The level select's side in the shell: bindLevelSelect fills the screen's handles when the screen
// is built. Its state family, which Main inherits, is game/level_select_state.h.

#include "game/level_select_state.h"
#include "platform/display.h"

namespace vx {

// Finds every handle below `tumbler`; throws LibraryError naming the first missing child.
LevelSelectClips bindLevelSelect(Clip& tumbler);

}  // namespace vx
