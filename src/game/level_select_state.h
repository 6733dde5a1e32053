#pragma once
// The state family of the level select drum (tumbler): the typed handles to its clip's
// children, bound once when the screen is built, and the drum it shows. Main inherits it.
// docs/screens.md says how a screen is added.
// The screen's bind and handlers are the shell's: src/shell/level_select.h and level_select.cpp.

#include <array>

#include "game/drum_model.h"
#include "platform/display.h"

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

struct LevelSelectState {
    LevelSelectClips select;
    // The drum's balls and cogwheel as numbers; the clips show them.
    DrumModel drum;
};

}  // namespace vx
