#pragma once
// The milestone interlude's side in the shell: bindInterlude fills the screen's handles when the
// screen is built. Its state family, which Main inherits, is game/interlude_state.h.

#include "game/interlude_state.h"
#include "platform/display.h"

namespace vx {

// Finds every handle below tussen99; throws LibraryError naming the first missing child.
InterludeClips bindInterlude(Clip& tussen99);

// The start speed and the end tick of an interlude that drops n balls.
double interludeStartSpeed(int32_t n);
int32_t interludeEndTick(int32_t n);

}  // namespace vx
