// The logo splash and the short pause after it: the logo fades in, stands for 100 ticks, fades
// out through its own clip, and 30 empty ticks later the title intro is built. Both keep
// counting while the application is in the background.

#include "shell/splash.h"

#include "game/main.h"

namespace vx {

SplashClips bindSplash(Clip& sceneTK) {
    SplashClips s;
    s.fadeoutmovie = &sceneTK.child("fadeoutmovie");
    s.fadeinmovie = &sceneTK.child("fadeinmovie");  // last: bound() holds only when all are
    return s;
}

void Main::initTKGame() {
    sceneTK = Clip::create(platform.library, "scene_atkgame");
    splash = bindSplash(*sceneTK);
    scalefactorTK = fitScreenClip(*sceneTK);
    self->addChild(sceneTK);
    splash.fadeinmovie->gotoAndPlay(2);
    tkSceneTeller = 0;
    pauzetel = 100;
    installTick("tkGameChecker", &Main::tkGameChecker);
}

// Phase 0 starts the hold at -70; the count reaches 30 on the 101st tick, which starts the
// fade-out; its clip shows frame 9 seven ticks later and says so after that tick's handlers,
// so the splash ends on its 109th tick.
void Main::tkGameChecker() {
    if (pauzetel < 30) {
        pauzetel += 1;
        if (pauzetel == 30) tkSceneTeller += 1;
    }
    switch (tkSceneTeller) {
        case 0:
            pauzetel = -70;
            tkSceneTeller = 1;
            break;
        case 1: break;
        case 2:
            splash.fadeoutmovie->gotoAndPlay(2);
            tkSceneTeller = 3;
            break;
        case 3:
            if (splash.fadeoutmovie->flag("fadedone")) {
                tearDownSplash();
                initKleinPauzeke();
            }
            break;
        default: break;
    }
}

void Main::tearDownSplash() {
    removeTick("tkGameChecker");
    if (sceneTK) sceneTK->removeFromParent();
    sceneTK.reset();
    splash = {};
}

void Main::initKleinPauzeke() {
    pauzetel = 0;
    installTick("kleinPauzekeChecker", &Main::kleinPauzekeChecker);
}

// Only the stage's colour shows; the title intro then counts from -30 to its tick 0.
void Main::kleinPauzekeChecker() {
    pauzetel += 1;
    if (pauzetel == 30) {
        removeTick("kleinPauzekeChecker");
        pauzetel = -30;
        initIntro();
    }
}

}  // namespace vx
