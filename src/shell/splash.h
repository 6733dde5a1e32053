#pragma once
// The logo splash's side in the shell: bindSplash fills the screen's handles when the screen is
// built. Its state family, which Main inherits, is game/splash_state.h.

#include "game/splash_state.h"
#include "platform/display.h"

namespace vx {

// Finds the splash's children; throws LibraryError naming the first missing one.
SplashClips bindSplash(Clip& sceneTK);

}  // namespace vx
