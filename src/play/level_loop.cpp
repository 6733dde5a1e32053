// The level loop: each tick it paces hint playback, counts the pause after a solve, and moves
// the one running action on by one tick of its timeline (movetotoolteller, t 0 to 18). It owns
// all timing and sound of an action; the ball rules are called at fixed ticks.

#include "catalogue/solutions.h"
#include "game/main.h"
#include "play/level_play.h"
#include "rules/actions.h"

namespace vx {

using play::ballClip;
using play::isAnimatedTool;
using play::kActionEnd, play::kActionStart, play::kDipUnder, play::kDipUp;
using play::sceneTool;

namespace {

constexpr int32_t kHintWait = 30;        // idle ticks before the hint plays its next stored code
constexpr int32_t kSolvedPauseEnd = 31;  // the solved pause hands over on this count
// A refused put-on shakes the ball's head: right, left, right, left, and back to the middle.
constexpr int32_t kShakeRight = 6, kShakeLeft = 8, kShakeRightAgain = 10, kShakeLeftAgain = 12,
                  kShakeBack = 14;
constexpr int32_t kWornPartShows = 8;  // an animated worn tool's part appears on the ball
constexpr int32_t kHammerBlow = 12;    // the blow lands: the ball goes down, the feet stage up
constexpr int32_t kHammerLifts = 14;   // the ball comes up again and the action ends
constexpr int32_t kWaterPours = 14;    // the watering can's water reaches the ball

}  // namespace

void Main::levelLoop() {
    // In the background nothing moves: the action, the hint wait and the pause resume later.
    if (isdeactivated) return;

    // Hint playback: the next stored code after 30 idle ticks.
    if (vraagbezig && !level_solved && !toolgekozen) {
        solutionwacht += 1;
        if (solutionwacht > kHintWait) {
            solutionwacht = 0;
            const int32_t row = lvl - 1;
            if (row < 0 || row >= static_cast<int32_t>(solutions.size()) || solindex < 0 ||
                solindex >= static_cast<int32_t>(solutions[static_cast<size_t>(row)].size())) {
                // The stored row is used up and the level is not solved: never read past it,
                // hand the level back to the player instead of waiting for ever.
                endHintReplay();
                return;
            }
            toolnr = solutions[static_cast<size_t>(row)][static_cast<size_t>(solindex)];
            solindex += 1;
            toolgekozen = true;
            movetotoolteller = kActionStart;
        }
    }

    // The pause after a solve, then the solved sequence takes the scene.
    if (level_solved) {
        sol_tel += 1;
        if (sol_tel == kSolvedPauseEnd) {
            // Tick 30 of the pause, counted from 0 after the pass, is its last.
            interlevelad_done = true;
            sol_tel = 0;
            removeTick("levelLoop");
            installTick("solutionLoop", &Main::solutionLoop);
        }
        return;
    }
    if (!toolgekozen) return;

    const int32_t code = toolnr;
    int32_t& t = movetotoolteller;
    Clip& ball = ballClip(*this);

    // t 0: the common start, then the code's own first step.
    if (t == kActionStart) {
        if (!vraagbezig) scene.buttonrestart->shown = true;
        impossibleMove = false;
        if (isCountedMove(code)) level_action.push_back(code);
        if (isDip(code)) {
            const Clip& pot = *scene.verf[static_cast<size_t>(code)];
            toolx = toInt(pot.x);
            tooly = toInt(pot.y);
        } else if (actions::isWornToolCode(code)) {
            wornToolStart(code);
        } else if (code == action::kFlamer) {
            playLevelSound(sndTorch);
            scene.flame->gotoAndPlay(2);
            flameBal();  // may break the ball: the level is set up again and restarts
            t = kActionEnd;
        } else if (code == action::kHammer) {
            sceneTool(*this, action::kHammer).gotoAndPlay(2);
        } else if (code == action::kGieter) {
            playLevelSound(sndWater);
            sceneTool(*this, action::kGieter).gotoAndPlay(2);
        } else if (code == action::kTakeOff) {
            takeOffTool();
        }
    }

    // The dip: out to the pot, under, the paint, and back.
    if (isDip(code)) {
        if (t < kDipUnder) dipTrip();
        if (t == kDipUnder) dipSubmerge();
        if (t == kDipUp) {
            scaledownVerf();
            verfBal();
            dipRestore();
        }
        if (t >= kDipUp && t <= kActionEnd) dipTrip();
    }

    // A refused put-on: the ball shakes its head and ends where it began.
    if (impossibleMove) {
        if (t == kShakeRight) {
            playLevelSound(sndNo);
            ball.x += 10;
        }
        if (t == kShakeLeft) ball.x -= 20;
        if (t == kShakeRightAgain) ball.x += 20;
        if (t == kShakeLeftAgain) ball.x -= 20;
        if (t == kShakeBack) ball.x += 10;
    }

    if (t == kWornPartShows && isAnimatedTool(code)) wornToolTick8(code);

    if (code == action::kHammer) {
        if (t == kHammerBlow) {
            playLevelSound(sndClink);
            ball.y += 40;
            // A blow on worn feet drives them one stage further, up to 3.
            if (actions::hammerBlow(*this)) {
                bal.setFrame(Part::voetl, voetlenl);
                bal.setFrame(Part::voetr, voetlenl);
            }
        }
        if (t == kHammerLifts) {
            ball.y -= 40;
            t = kActionEnd;
        }
    }
    if (code == action::kGieter && t == kWaterPours) {
        waterBal();
        t = kActionEnd;
    }

    if (t == kActionEnd) {
        if (testsolution()) {
            interlevelad_done = false;
            playLevelSound(sndBoo);
            if (!vraagbezig) {
                scene.buttonback->shown = false;
                scene.buttonhint->shown = false;
                scene.buttonrestart->shown = false;
                level_solved = true;
                sol_tel = 0;
                // toolgekozen stays set: presses are dropped through the pause.
            } else {
                endHintReplay();
            }
        } else {
            toolgekozen = false;
        }
    }
    t += 1;
}

}  // namespace vx
