#pragma once
// The balls gallery's side in the shell: bindBallsGallery fills the screen's handles when the
// screen is built. Its state family, which Main inherits, is game/balls_gallery_state.h.

#include "game/balls_gallery_state.h"
#include "platform/display.h"

namespace vx {

// Finds every handle below `schermBalls`; throws LibraryError naming the first missing child.
BallsGalleryClips bindBallsGallery(Clip& schermBalls);

}  // namespace vx
