#pragma once
// The title intro's side in the shell: bindIntro fills the screen's handles when the screen is
// built. Its state family, which Main inherits, is game/title_intro_state.h.

#include "game/title_intro_state.h"
#include "platform/display.h"

namespace vx {

// Finds every handle below atkgame; throws LibraryError naming the first missing child.
IntroClips bindIntro(Clip& atkgame);

}  // namespace vx
