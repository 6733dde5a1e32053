#pragma once
// The state family of the end screen (schermEinde): the typed handles to its clip's children, bound
// once when the screen is built, and whatever the screen keeps of its own. Main inherits it.
// docs/screens.md says how a screen is added.
// The screen's bind and handlers are the shell's: src/shell/end_screen.h and end_screen.cpp.

#include "game/outside_link_clips.h"
#include "platform/display.h"

namespace vx {

struct EndClips {
    Clip* schermEinde = nullptr;  // the screen itself (also held in sceneScherm)
    Clip* endcompleted = nullptr;
    Clip* porsent = nullptr;  // the star share, a text field
    Clip* endthanks = nullptr;
    Clip* enddoos = nullptr;  // the box and its front: 28 frames, 28 closed, 1 open
    Clip* enddoosvoor = nullptr;
    Clip* endheart = nullptr;
    Clip* endmoregames = nullptr;
    Clip* endmorekravel = nullptr;
    OutsideLinkClips links;
    Clip* buttonback = nullptr;
    bool bound() const { return schermEinde != nullptr; }
};

struct EndScreenState {
    EndClips einde;
};

}  // namespace vx
