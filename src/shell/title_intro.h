#pragma once
// The state family of the title intro (atkgame): the typed handles to its clip's children, bound
// once when the screen is built, and whatever the screen keeps of its own. Main inherits it.

#include "platform/display.h"

namespace vx {

struct TitleIntroState {};

}  // namespace vx
