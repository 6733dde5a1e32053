#pragma once
// The state family of the logo splash (scene_atkgame) and the short pause after it: the typed
// handles to the splash clip's children, bound once when the splash is built. Main inherits it.
// The screen's bind and handlers are the shell's: src/shell/splash.h and splash.cpp.

#include "platform/display.h"

namespace vx {

struct SplashClips {
    Clip* fadeinmovie = nullptr;   // the logo's fade-in, played from its frame 2
    Clip* fadeoutmovie = nullptr;  // the fade-out: nine frames, the flag `fadedone` on frame 9
    bool bound() const { return fadeinmovie != nullptr; }
};

struct SplashState {
    SplashClips splash;
};

}  // namespace vx
