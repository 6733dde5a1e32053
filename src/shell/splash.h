#pragma once
// The state family of the logo splash (scene_atkgame) and the short pause after it: the typed
// handles to its clip's children, bound once when the screen is built, and whatever the screen
// keeps of its own. Main inherits it.

#include "platform/display.h"

namespace vx {

struct SplashState {};

}  // namespace vx
