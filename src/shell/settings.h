#pragma once
// The state family of the settings screen (schermConfig): the typed handles to its clip's children,
// bound once when the screen is built, and whatever the screen keeps of its own. Main inherits it.
// docs/screens.md says how a screen is added.

#include "platform/display.h"

namespace vx {

// Not built yet: the screen's stand-ins live in src/shell/screen_hooks.cpp.
struct SettingsState {};

}  // namespace vx
