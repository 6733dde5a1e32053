#pragma once
// The state family of the end screen (schermEinde): the typed handles to its clip's children, bound
// once when the screen is built, and whatever the screen keeps of its own. Main inherits it.
// docs/screens.md says how a screen is added.

#include "platform/display.h"
#include "shell/outside_links.h"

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

// Finds every handle below `schermEinde`; throws LibraryError naming the first missing child.
EndClips bindEndScreen(Clip& schermEinde);

struct EndScreenState {
    EndClips einde;
};

}  // namespace vx
