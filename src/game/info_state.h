#pragma once
// The state family of the info screen (schermInfo): the typed handles to its clip's children, bound
// once when the screen is built, and whatever the screen keeps of its own. Main inherits it.
// docs/screens.md says how a screen is added.
// The screen's bind and handlers are the shell's: src/shell/info.h and info.cpp.

#include "game/outside_link_clips.h"
#include "platform/display.h"

namespace vx {

struct InfoClips {
    Clip* schermInfo = nullptr;  // the screen itself (also held in sceneScherm)
    Clip* verfpot = nullptr;
    Clip* plas = nullptr;
    Clip* buttonback = nullptr;
    OutsideLinkClips links;
    bool bound() const { return schermInfo != nullptr; }
};

struct InfoState {
    InfoClips info;
};

}  // namespace vx
