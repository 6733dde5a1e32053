#pragma once
// Ways straight to a screen, for tests and benchmarks that start on one rather than play the
// opening through.

#include <string>

#include "catalogue/main.h"
#include "support/harness.h"

namespace vx::test {

// Drops whatever start-up has on show: every per-tick handler, a screen and its overlay, the
// logo splash.
inline void dropStartUp(Harness& h) {
    Main& g = *h.game;
    for (const std::string& k : h.ticker.installed()) h.ticker.remove(k);
    g.dropScreen(true);
    if (g.sceneTK) g.sceneTK->removeFromParent();
    g.sceneTK.reset();
    g.splash = {};
}

// The level select as the title intro's end opens it, at the screen's tick 0, with H as the
// intro leaves it. Set the progress it shows (hoogste, lvl, stars) first.
inline void openLevelSelect(Harness& h) {
    dropStartUp(h);
    Main& g = *h.game;
    g.backstatus = Main::BACK_MENU;
    g.pauzetel = 0;
    g.initTumbler();
    g.computeSceneHeight();
}

}  // namespace vx::test
