// The level reset behind restart, the ball break, the hint start and the hint reset: the level
// is set up again on the scene and every element shows at once, silently.

#include "game/main.h"
#include "rules/actions.h"

namespace vx {

namespace {

constexpr double kHintBallY = -150;  // where the hint replays and hands the level back

}  // namespace

void Main::resetLevel(bool hintPlace) {
    // A pot enlarged by a dip cut short goes back to rest first.
    scaledownVerf();
    setup_Level();
    setup_scaling_op_doos();
    // The caller has set restartbezig or vraagbezig: these reveals make no sound.
    for (int i = 0; i < 20; ++i) revealtool();
    Clip& ball = *scene.bal;
    scene.spr_doos->x = kBoxRestX;
    scene.spr_doosvoor->x = kBoxRestX;
    ball.x = kBoxRestX;
    ball.y = hintPlace ? kHintBallY : scene.spr_doos->y;
    // A dip with one hand on turns the ball while it is under; the fresh ball stands upright.
    ball.rotation = 0;
}

// Restart, the ball break and the hint take the level out of play the same way before they
// reset it: no button of the level takes a press and the loop stops.
void Main::stopPlayForReset() {
    scene.buttonback->shown = false;
    scene.buttonhint->shown = false;
    scene.buttonrestart->shown = false;
    remove_buttons();
    removeTick("levelLoop");
}

// Steps shared by the restart button and the ball break: play stops, the level is reset with
// the restart's silent reveals, the ball waits in the box and the hint starts over.
void Main::breakLevelReset() {
    stopPlayForReset();
    restartbezig = true;
    resetLevel(false);
    solindex = 0;
    solutionwacht = 0;
}

// The broken ball waits unseen in the box before it rises.
void Main::breakRestartRise() {
    scene.bal->shown = false;
    installTick("restart_Level", &Main::restart_Level);
}

void Main::onRestartClickEvent(TouchEvent&) {
    breakLevelReset();
    playLevelSound(sndPop);
    pauzetel = 25;
    installTick("restart_Level", &Main::restart_Level);
}

void Main::restart_Level() {
    if (isdeactivated) return;
    const int32_t t = pauzetel;
    Clip& ball = *scene.bal;
    if (t >= 26 && t <= 40) {
        ball.shown = true;
        // As in the entry, the last step lands on the resting height itself.
        ball.y =
            t == 40 ? s1y : scene.spr_doos->y - myEaseOut(t - 25, 0, scene.spr_doos->y - s1y, 15);
    }
    if (t == 41) {
        restartbezig = false;
        attemptStart("restart_Level");
    }
    pauzetel += 1;
}

void Main::onHintClickEvent(TouchEvent&) {
    stopPlayForReset();
    vraagbezig = true;
    resetLevel(true);
    solindex = 0;
    solutionwacht = 0;
    actions::clearToolStack(*this);
    toolgekozen = false;
    installTick("levelLoop", &Main::levelLoop);
}

void Main::endHintReplay() {
    // Solved by the replay or with its stored row used up, playback stops where it stands and
    // the hint reset hands a fresh level to the player.
    vraagbezig = false;
    level_solved = false;
    sol_tel = 0;
    removeTick("levelLoop");
    installTick("resetnahintLoop", &Main::resetnahintLoop);
}

void Main::resetnahintLoop() {
    if (isdeactivated) return;
    if (sol_tel == 60) {
        vraagbezig = true;
        resetLevel(true);
        vraagbezig = false;
        attemptStart("resetnahintLoop");
    }
    sol_tel += 1;
}

}  // namespace vx
