// Leaving a level: next and retry turn the cogwheel and slide the closed box out before the
// following level enters on the same scene; back drops the scene for the title intro.

#include <algorithm>

#include "game/main.h"
#include "shell/screen_table.h"

namespace vx {

namespace {

// The exit on next hands over to the milestone interlude once the raised level number says
// that level 10, 20, ... or 100 was just solved.
bool milestoneAfter(int32_t raisedLevel) { return raisedLevel > 1 && raisedLevel % 10 == 1; }

}  // namespace

void Main::onNextClickEvent(TouchEvent&) {
    playLevelSound(sndSlide);
    slideSolvedBoxOut(false);
}

void Main::onRetryClickEvent(TouchEvent&) {
    lvl = std::max<int32_t>(1, lvl - 1);
    slideSolvedBoxOut(true);
}

// Next and retry leave the solved level alike: their buttons and the stars go, and end_Level
// turns the cogwheel and slides the box out, to the right for a retry.
void Main::slideSolvedBoxOut(bool retry) {
    unwire(*scene.buttonnext, "onNextClickEvent");
    unwire(*scene.buttonretry, "onRetryClickEvent");
    scene.buttonnext->shown = false;
    scene.stars->shown = false;
    scene.buttonretry->shown = false;
    pauzetel = 0;
    wielrotator = 0;
    doretry = retry;
    installTick("end_Level", &Main::end_Level);
}

void Main::end_Level() {
    if (isdeactivated) return;
    const int32_t t = pauzetel;
    const double turn = myEaseOut(wielrotator, 0, 46, 25);
    scene.tandwiel->rotation = doretry ? -turn : turn;
    wielrotator += 1;
    if (t >= 1 && t <= 24) {
        // Out to the left for next, back out to the right for a retry.
        const double step = myEaseOut(t, 0, kBoxSlide, 24);
        const double x = doretry ? s1x + step : s1x - step;
        scene.spr_doos->x = x;
        scene.spr_doosvoor->x = x;
        scene.bal->x = x;
    }
    if (t == 25) {
        removeTick("end_Level");
        scaledownVerf();
        setup_Level();
        setup_scaling_op_doos();
        pauzetel = 0;
        if (!doretry && milestoneAfter(lvl)) {
            startMilestoneInterlude();
        } else {
            installTick("start_Level", &Main::start_Level);
        }
    }
    pauzetel += 1;
}

void Main::startMilestoneInterlude() {
    unwireSceneButtons();
    dropLevelScene();
    initTussen99();
}

void Main::unwireSceneButtons() {
    // The scene may stand without its handles bound (a bare scene in the shell's tests).
    if (scene.buttonback) unwire(*scene.buttonback, "onBackClickEvent");
    if (scene.buttonhint) unwire(*scene.buttonhint, "onHintClickEvent");
    if (scene.buttonrestart) unwire(*scene.buttonrestart, "onRestartClickEvent");
}

void Main::dropLevelScene() {
    detachLevelScene();
    dropScreen(false);  // the scene's listeners go with it
}

// The back button leaves backstatus at 2 until the title intro's tick 0; the back key has
// already set it to 1.
void Main::onBackClickEvent(TouchEvent&) { leaveScreenOfState(BACK_LEVEL); }

// The back teardown, for the back button and for the back key while the back button shows.
void Main::tearDownLevelScene() {
    stopMusic();
    unwireSceneButtons();
    removeTick("levelLoop");
    dropLevelScene();
}

bool Main::levelBackShown() const {
    return scene.bound() && sceneScherm.get() == scene.spel && scene.buttonback &&
           scene.buttonback->shown;
}

}  // namespace vx
