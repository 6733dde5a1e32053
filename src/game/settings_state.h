#pragma once
// The state family of the settings screen (schermConfig): the typed handles to its clip's children,
// bound once when the screen is built, and whatever the screen keeps of its own. Main inherits it.
// docs/screens.md says how a screen is added.
// The screen's bind and handlers are the shell's: src/shell/settings.h and settings.cpp.

#include <cstdint>

#include "platform/display.h"

namespace vx {

struct ConfigClips {
    Clip* schermConfig = nullptr;  // the screen itself (also held in sceneScherm)
    Clip* verfpot = nullptr;       // the paint pot at the foot of the screen
    Clip* plas = nullptr;          // the puddle under it
    Clip* kroon = nullptr;         // the crown
    Clip* buttonback = nullptr;
    Clip* buttonsound = nullptr;
    Clip* soundAan = nullptr;  // buttonsound.aan: shown while sound effects are on
    Clip* buttonmusic = nullptr;
    Clip* musicAan = nullptr;  // buttonmusic.aan: shown while music is on
    Clip* sprivacy = nullptr;  // the privacy statement
    bool bound() const { return schermConfig != nullptr; }
};

struct SettingsState {
    ConfigClips config;
};

}  // namespace vx
