#pragma once
// The state family of the milestone interlude (tussen99): the typed handles to its clip's children,
// bound once when the screen is built, and the balls that take part as a falling-ball pile. Main
// inherits it. docs/screens.md says how a screen is added.
// The screen's bind and handlers are the shell's: src/shell/interlude.h and interlude.cpp.

#include <array>

#include "game/pile.h"
#include "platform/display.h"

namespace vx {

struct InterludeClips {
    Clip* tussen99 = nullptr;      // the screen itself (also held in sceneScherm)
    Clip* s10 = nullptr;           // the count's animation, played from its frame 2
    Clip* tekst = nullptr;         // the count, a text field in s10 within s10
    std::array<Clip*, 100> bal{};  // bal0-99; the first nbrtussenballs drop
    bool bound() const { return tussen99 != nullptr; }
};

struct InterludeState {
    InterludeClips tussen;
    BallPile tussenPile;  // the balls that drop, with their clips as the view
};

}  // namespace vx
