#pragma once
// The state family of the settings screen (schermConfig): the typed handles to its clip's children,
// bound once when the screen is built, and whatever the screen keeps of its own. Main inherits it.
// docs/screens.md says how a screen is added.

#include <cstdint>
#include <initializer_list>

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

// Finds every handle below `schermConfig`; throws LibraryError naming the first missing child.
ConfigClips bindConfig(Clip& schermConfig);

// Stands the pot `verfpot` at y H - 180 and moves `followers` (the puddle, the crown) with it, by
// the move counted from the pot's whole-unit y. Returns that move (the game keeps it in rem1).
int32_t placePot(Clip& verfpot, int32_t H, std::initializer_list<Clip*> followers);

struct SettingsState {
    ConfigClips config;
};

}  // namespace vx
