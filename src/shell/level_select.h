#pragma once
// The state family of the level select drum (tumbler): the typed handles to its clip's
// children, bound once when the screen is built, and the drum it shows. Main inherits it.
// docs/screens.md says how a screen is added.

#include <array>

#include "platform/display.h"
#include "shell/drum_model.h"

namespace vx {

struct LevelSelectClips {
    Clip* tumbler = nullptr;                  // the screen itself (also held in sceneScherm)
    Clip* tandwiel = nullptr;                 // the cogwheel drum
    std::array<Clip*, kDrumBallCount> bal{};  // bal0-bal9
    Clip* contlevel = nullptr;                // the level number's plate
    Clip* tekst = nullptr;                    // contlevel.tekst, the number
    Clip* buttonl = nullptr;
    Clip* buttonr = nullptr;
    Clip* buttonnext = nullptr;  // play
    Clip* buttonzu = nullptr;    // shake
    Clip* buttonconfig = nullptr;
    Clip* buttoninfo = nullptr;
    Clip* buttonstars = nullptr;
    bool bound() const { return tumbler != nullptr; }
};

// Finds every handle below `tumbler`; throws LibraryError naming the first missing child.
LevelSelectClips bindLevelSelect(Clip& tumbler);

struct LevelSelectState {
    LevelSelectClips select;
    // The drum's balls and cogwheel as numbers; the clips show them.
    DrumModel drum;
};

}  // namespace vx
