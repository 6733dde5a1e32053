// The logo splash and the short pause: the start of the game.
#include <gtest/gtest.h>

#include "shell/screen_table.h"
#include "support/harness.h"

namespace vx {
namespace {

using test::Harness;

// Counting the splash's first tick as 1: the fade-out starts on tick 101, the splash ends on
// tick 109, and the title intro is built on tick 139 with its counter at -30.
TEST(Splash, StandsItsTicksFadesOutAndGivesWayToTheShortPause) {
    Harness h;
    Main& m = *h.game;
    ASSERT_TRUE(m.sceneTK);
    EXPECT_EQ(m.backstatus, BACK_SPLASH);
    EXPECT_DOUBLE_EQ(m.scalefactorTK, 0.9);
    EXPECT_DOUBLE_EQ(m.sceneTK->x, 270);
    EXPECT_DOUBLE_EQ(m.sceneTK->y, 480);
    Clip* out = m.splash.fadeoutmovie;
    h.tick(1);
    EXPECT_EQ(m.pauzetel, -70);
    EXPECT_EQ(m.tkSceneTeller, 1);
    h.tick(99);  // tick 100
    EXPECT_EQ(m.pauzetel, 29);
    EXPECT_EQ(out->currentFrame(), 1);
    h.tick(1);  // tick 101
    EXPECT_EQ(m.tkSceneTeller, 3);
    EXPECT_EQ(out->currentFrame(), 2);
    h.tick(7);  // tick 108: frame 9, its flag set after the handlers
    EXPECT_EQ(out->currentFrame(), 9);
    EXPECT_TRUE(out->flag("fadedone"));
    ASSERT_TRUE(m.sceneTK);
    h.tick(1);  // tick 109
    EXPECT_FALSE(m.sceneTK);
    EXPECT_FALSE(m.splash.bound());
    EXPECT_EQ(h.leftovers().handlers, std::vector<std::string>{"kleinPauzekeChecker"});
    EXPECT_EQ(h.leftovers().clipsOnMain, 0);
    h.tick(29);  // tick 138: the pause shows the bare stage
    EXPECT_EQ(h.screenSymbol(), "");
    h.tick(1);  // tick 139
    EXPECT_EQ(h.screenSymbol(), "atkgame");
    EXPECT_EQ(m.pauzetel, -30);
    EXPECT_EQ(m.backstatus, BACK_SPLASH);
    EXPECT_FALSE(h.ticker.has("kleinPauzekeChecker"));
}

TEST(Splash, TheFadeOutClipRestsClearWithItsFlagDownUntilPlayed) {
    Harness h;
    Clip* out = h.game->splash.fadeoutmovie;
    h.tick(50);
    EXPECT_EQ(out->currentFrame(), 1);
    EXPECT_FALSE(out->playing());
    EXPECT_FALSE(out->flag("fadedone"));
}

// The splash and the pause keep counting in the background; the intro built meanwhile waits.
TEST(Splash, RunsOnInTheBackgroundAndTheIntroWaitsForTheForeground) {
    Harness h;
    h.tick(10);
    h.deactivate();
    h.tick(129);  // tick 139
    EXPECT_EQ(h.screenSymbol(), "atkgame");
    h.tick(100);
    EXPECT_EQ(h.game->pauzetel, -30);
    EXPECT_EQ(h.game->backstatus, BACK_SPLASH);
    h.activate();  // state 0: no song
    EXPECT_TRUE(h.audio.looping().empty());
    h.tick(30);  // the intro's tick 0
    EXPECT_EQ(h.audio.looping(), std::vector<std::string>{"sample_intro"});
    EXPECT_EQ(h.game->backstatus, BACK_MENU);
}

TEST(Splash, RaisesNoOverlayAndTheBackKeyLeavesTheGame) {
    for (int at : {1, 60, 105, 120, 150}) {
        SCOPED_TRACE(at);
        Harness h;
        for (int t = 0; t < at; ++t) {
            h.tick();
            ASSERT_EQ(h.overlays(), 0);
        }
        EXPECT_FALSE(h.back());
        EXPECT_TRUE(h.exitRequested());
    }
}

}  // namespace
}  // namespace vx
