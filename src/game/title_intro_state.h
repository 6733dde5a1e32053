#pragma once
// The state family of the title intro (atkgame): the typed handles to its clip's children,
// bound once when the intro is built, and the ten big balls as a falling-ball pile. Main
// inherits it.
//
// The clip has four frames; the children of frames 3 and 4 sit in the layers `frame3` and
// `frame4`, which show with their frame.
// The screen's bind and handlers are the shell's: src/shell/title_intro.h and title_intro.cpp.

#include <array>

#include "game/pile.h"
#include "platform/display.h"

namespace vx {

struct IntroClips {
    Clip* atkgame = nullptr;
    Clip* skipbutton = nullptr;
    std::array<Clip*, 5> frame{};    // the layers of frames 3 and 4 (others null)
    std::array<Clip*, 11> korvel{};  // the title clips korvel1-10 (index 0 unused)
    std::array<Clip*, 10> bal{};     // the big balls bal0-9
    std::array<Clip*, 46> balls{};   // the small balls balls_1-45 (index 0 unused)
    Clip* szu = nullptr;             // the closing logo
    bool bound() const { return atkgame != nullptr; }
};

struct TitleIntroState {
    IntroClips intro;
    BallPile introPile;  // bal0-9, with their clips as the view
};

}  // namespace vx
