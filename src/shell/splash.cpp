// The logo splash and the short pause after it: the logo fades in, stands for 100 ticks, fades
// out through its own clip, and 30 empty ticks later the title intro is built. Both keep
// counting while the application is in the background.

#include "shell/splash.h"

#include "game/main.h"

namespace vx {

namespace {

// The splash's phases (tkSceneTeller).
constexpr int32_t kOpened = 0, kHolding = 1, kHoldOver = 2, kFadingOut = 3;
// The count while the splash opens, above the hold's end, so its first tick counts nothing.
constexpr int32_t kNotCounting = 100;
// The hold counts from here to its end: the logo stands for 100 ticks.
constexpr int32_t kHoldFrom = -70, kHoldEnds = 30;
// The short pause's empty ticks, and the count the title intro starts from (its tick 0 comes
// as many ticks later).
constexpr int32_t kPauseTicks = 30, kIntroCountFrom = -30;

}  // namespace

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
    tkSceneTeller = kOpened;
    pauzetel = kNotCounting;
    installTick("tkGameChecker", &Main::tkGameChecker);
}

// The opened phase starts the hold at kHoldFrom; the count reaches kHoldEnds on the 101st tick,
// which starts the fade-out; its clip shows frame 9 seven ticks later and says so after that
// tick's handlers, so the splash ends on its 109th tick.
void Main::tkGameChecker() {
    if (pauzetel < kHoldEnds) {
        pauzetel += 1;
        if (pauzetel == kHoldEnds) tkSceneTeller += 1;
    }
    switch (tkSceneTeller) {
        case kOpened:
            pauzetel = kHoldFrom;
            tkSceneTeller = kHolding;
            break;
        case kHolding: break;
        case kHoldOver:
            splash.fadeoutmovie->gotoAndPlay(2);
            tkSceneTeller = kFadingOut;
            break;
        case kFadingOut:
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

// Only the stage's colour shows; the title intro then counts from kIntroCountFrom to its tick 0.
void Main::kleinPauzekeChecker() {
    pauzetel += 1;
    if (pauzetel == kPauseTicks) {
        removeTick("kleinPauzekeChecker");
        pauzetel = kIntroCountFrom;
        initIntro();
    }
}

}  // namespace vx
