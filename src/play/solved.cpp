// The solved sequence: the elements leave, the ball drops into the box and the box closes,
// progress and the level's best stars are stored, the stars light and next (and retry) show.

#include <optional>

#include "game/main.h"

namespace vx {

namespace {

int32_t starRating(size_t moves, int32_t par) {
    const auto m = static_cast<int64_t>(moves);
    if (m <= par) return 3;
    if (m <= static_cast<int64_t>(par) + 2) return 2;
    return 1;
}

}  // namespace

void Main::solutionLoop() {
    if (isdeactivated) return;
    const int32_t t = sol_tel;
    const auto moves = static_cast<int64_t>(level_action.size());

    if (t >= 24 && t <= 60 && t % 4 == 0) devealtool();
    if (t == 0) remove_buttons();
    if (t >= 26 && t <= 40) {
        // With feet on, the ball stands a little higher in the box.
        const bool feet = level_met_voet && (used_voetl || used_voetghost);
        const double d = scene.spr_doos->y - s1y - (feet ? 8 : 0);
        scene.bal->y = s1y + myEaseOut(t - 25, 0, d, 15);
    }
    if (t >= 41 && t <= 62) {
        scene.spr_doos->gotoAndStop(t - 40);
        scene.spr_doosvoor->gotoAndStop(t - 40);
    }
    if (t == 64) {
        lvl = lvl + 1;
        std::optional<int32_t> sohigh;
        if (lvl > hoogste) {
            sohigh = lvl;
            hoogste = lvl;
        }
        ballstars = starRating(level_action.size(), level_perfect);
        // starsarray always holds 106 entries: the store read makes a stored list of another
        // length that long.
        const size_t solved = static_cast<size_t>(lvl - 1);
        const bool better = starsarray[solved] < ballstars;
        if (better) starsarray[solved] = ballstars;
        storeProgress(sohigh, better);
        scene.star[1]->gotoAndStop(1);
        scene.star[2]->gotoAndStop(1);
        scene.star[3]->gotoAndStop(1);
        scene.stars->shown = true;
    }
    if (sol_tel == 70) {
        playLevelSound(sndBeep);
        scene.star[1]->gotoAndStop(2);
        if (moves > static_cast<int64_t>(level_perfect) + 2) {
            scene.buttonretry->shown = true;
            sol_tel = 83;
        }
    }
    if (sol_tel == 76) {
        playLevelSound(sndBeep);
        scene.star[2]->gotoAndStop(2);
        if (moves > level_perfect) {
            scene.buttonretry->shown = true;
            sol_tel = 83;
        }
    }
    if (sol_tel == 82) {
        playLevelSound(sndBeep);
        scene.star[3]->gotoAndStop(2);
    }
    if (sol_tel == 88) {
        removeTick("solutionLoop");
        scene.buttonnext->shown = true;
        wire(*scene.buttonnext, "onNextClickEvent", &Main::onNextClickEvent);
        wire(*scene.buttonretry, "onRetryClickEvent", &Main::onRetryClickEvent);
    }
    sol_tel += 1;
}

}  // namespace vx
