#pragma once
// Ways straight to a screen, for tests and benchmarks that start on one rather than play the
// opening through.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/main.h"
#include "shell/screen_table.h"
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
    g.backstatus = BACK_MENU;
    g.pauzetel = 0;
    g.initTumbler();
    g.computeSceneHeight();
}

// The balls gallery opened from the level select of a game with `hoogste` levels open and the
// best stars `stars` (`stars[n - 1]` of level n; levels past the list have none), its overlay
// gone. Returns whether the level select's stars button took the press.
inline bool openBallsGallery(Harness& h, const std::vector<int32_t>& stars, int32_t hoogste = 1) {
    Main& g = *h.game;
    for (size_t n = 1; n <= stars.size(); ++n) g.starsarray[n] = stars[n - 1];
    g.hoogste = hoogste;
    g.lvl = hoogste;
    openLevelSelect(h);
    h.tick(20);
    const bool pressed = h.press("buttonstars");
    h.tick(10);
    return pressed;
}

// A screen has just given way to a fresh level select, at its tick 0 under its own overlay, and
// left nothing of its own behind: once the level select is torn down too, the stage is bare.
inline void expectOnlyAFreshLevelSelect(Harness& h) {
    Main& g = *h.game;
    EXPECT_EQ(g.backstatus, BACK_MENU);
    EXPECT_EQ(h.screenSymbol(), "tumbler");
    EXPECT_EQ(g.pauzetel, 0);
    EXPECT_EQ(h.overlays(), 1);
    g.tearDownLevelSelect();
    g.removeFadeOverlay();
    EXPECT_TRUE(h.leftovers().none());
}

}  // namespace vx::test
