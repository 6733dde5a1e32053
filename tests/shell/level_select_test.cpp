// The level select as a player meets it: the drum tumbling from its first tick, the buttons
// coming alive at tick 20, the arrows and their hold, the shake, and the four ways on.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "shell/screen_table.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx {
namespace {

using test::Harness;
using test::HarnessOptions;

// The level select as the title intro's end opens it, with `hoogste` levels unlocked and `lvl`
// chosen (both as an earlier run or the last level played left them). Whatever start-up put
// on show before it goes first.
struct LevelSelect {
    explicit LevelSelect(int32_t hoogste = 30, int32_t lvl = 1, HarnessOptions o = {}) : h(o) {
        h.game->hoogste = hoogste;
        h.game->lvl = lvl;
        test::openLevelSelect(h);
    }
    Main& game() { return *h.game; }
    std::string number() { return h.find("contlevel.tekst")->text; }
    bool shown(const std::string& name) { return h.find(name)->shown; }
    Harness h;
};

TEST(LevelSelect, OpensWithTheDrumTumblingAndTheButtonsHidden) {
    LevelSelect s;
    Main& g = s.game();
    EXPECT_EQ(s.h.screenSymbol(), "tumbler");
    EXPECT_EQ(s.h.overlays(), 1);
    EXPECT_EQ(s.h.audio.played().back(), "snd_balls2");
    for (const char* b : {"buttonnext", "buttonzu", "buttonconfig", "buttoninfo", "buttonstars",
                          "contlevel", "buttonl", "buttonr"})
        EXPECT_FALSE(s.shown(b)) << b;
    // The balls start where the clip has them, at rest.
    const ClipPtr fresh = Clip::create(s.h.library, "tumbler");
    for (int i = 0; i < kDrumBallCount; ++i) {
        const Clip& b = *s.h.find("bal" + std::to_string(i));
        EXPECT_EQ(b.x, fresh->child("bal" + std::to_string(i)).x);
        EXPECT_EQ(b.y, fresh->child("bal" + std::to_string(i)).y);
        EXPECT_EQ(b.vx, 0);
        EXPECT_EQ(b.vy, 0);
    }
    // The first tick turns the cogwheel and moves the balls as the drum model does.
    DrumModel want = g.drum;
    drumTick(want, g);
    s.h.tick();
    EXPECT_EQ(g.pauzetel, 1);
    EXPECT_DOUBLE_EQ(s.h.find("tandwiel")->rotation, 1.2);
    for (int i = 0; i < kDrumBallCount; ++i) {
        const Clip& b = *s.h.find("bal" + std::to_string(i));
        EXPECT_EQ(b.x, want.balls[static_cast<size_t>(i)].x);
        EXPECT_EQ(b.y, want.balls[static_cast<size_t>(i)].y);
        EXPECT_EQ(b.vy, want.balls[static_cast<size_t>(i)].vy);
    }
}

// Buttons answer only from the 20th active tick; the number and the arrows show only when
// there is more than one level to choose from.
TEST(LevelSelect, ButtonsComeAliveOnTheTwentiethActiveTick) {
    for (int32_t hoogste : {1, 2, 30}) {
        SCOPED_TRACE("hoogste " + std::to_string(hoogste));
        LevelSelect s(hoogste, hoogste);
        s.h.tick(5);
        s.h.deactivate();
        s.h.tick(30);  // the screen stands still in the background
        s.h.activate();
        s.h.tick(14);
        EXPECT_EQ(s.game().pauzetel, 19);
        EXPECT_FALSE(s.h.press("buttonnext"));
        EXPECT_FALSE(s.h.press("buttonzu"));
        EXPECT_FALSE(s.h.press("buttonr"));
        s.h.tick();
        for (const char* b :
             {"buttonnext", "buttonzu", "buttonconfig", "buttoninfo", "buttonstars"})
            EXPECT_TRUE(s.shown(b)) << b;
        for (const char* b : {"contlevel", "buttonl", "buttonr"})
            EXPECT_EQ(s.shown(b), hoogste > 1) << b;
        EXPECT_EQ(s.h.press("buttonl"), hoogste > 1);
        EXPECT_TRUE(s.h.press("buttonzu"));
    }
}

// After level 100 both numbers arrive as 101: the screen shows and offers level 100.
TEST(LevelSelect, LevelOneHundredAndOneArrivesAsOneHundred) {
    LevelSelect s(101, 101);
    EXPECT_EQ(s.game().lvl, 100);
    EXPECT_EQ(s.game().hoogste, 100);
    EXPECT_EQ(s.number(), "100");
    s.h.tick(20);
    s.h.press("buttonr");
    EXPECT_EQ(s.number(), "100");
    s.h.press("buttonl");
    EXPECT_EQ(s.number(), "99");
}

// A held arrow steps once at the press, again on the 10th tick and then every 2nd tick, and
// stops at the ends; a release or the finger leaving the arrow ends the hold.
TEST(LevelSelect, AHeldArrowRepeatsAndStopsAtTheEnds) {
    LevelSelect s(30, 1);
    s.h.tick(20);
    s.h.press("buttonr");
    EXPECT_EQ(s.number(), "2");
    struct Step {
        int ticks;  // after the press
        int32_t lvl;
    } steps[] = {{9, 2}, {10, 3}, {11, 3}, {12, 4}, {14, 5}, {62, 29}, {64, 30}, {200, 30}};
    int t = 0;
    for (const Step& st : steps) {
        s.h.tick(st.ticks - t);
        t = st.ticks;
        EXPECT_EQ(s.game().lvl, st.lvl) << "tick " << t;
        EXPECT_EQ(s.number(), std::to_string(st.lvl));
    }

    // Down from 30: a release ends it.
    s.h.press("buttonl");
    s.h.tick(12);
    EXPECT_EQ(s.game().lvl, 27);
    const Clip& l = *s.h.find("buttonl");
    double px, py;
    l.stageTransform().apply(0, 0, px, py);
    s.h.release(px, py);
    s.h.tick(30);
    EXPECT_EQ(s.game().lvl, 27);
    EXPECT_EQ(s.game().holdcounter, 0);

    // The finger sliding off the arrow ends it too.
    s.h.pressAt(px, py);
    EXPECT_EQ(s.game().lvl, 26);
    s.h.moveTo(px, py - 300);
    s.h.tick(30);
    EXPECT_EQ(s.game().lvl, 26);
}

TEST(LevelSelect, AnArrowAtItsEndStartsAHoldThatStepsNowhere) {
    LevelSelect s(30, 1);
    s.h.tick(20);
    s.h.press("buttonl");
    EXPECT_EQ(s.game().holdcounter, 10);
    EXPECT_EQ(s.game().selectclick, 1);
    s.h.tick(40);
    EXPECT_EQ(s.number(), "1");
    EXPECT_GE(s.game().holdcounter, 18);  // still cycling until the release
}

// The background: the drum, the balls, the overlay and the counter stand still, a held arrow
// runs on. The hold checker has no background test: the hold goes on through the
// return too (on a desktop the window loses and regains the focus while the mouse button stays
// down), and ends only on a release on, or the finger leaving, the arrow.
TEST(LevelSelect, TheBackgroundFreezesTheDrumButNotAHold) {
    LevelSelect s(30, 1);
    s.h.tick(3);
    const double alpha = s.game().fadescherm->alpha;
    const double x = s.h.find("bal4")->x;
    s.h.deactivate();
    s.h.tick(10);
    EXPECT_EQ(s.game().pauzetel, 3);
    EXPECT_EQ(s.game().fadescherm->alpha, alpha);
    EXPECT_EQ(s.h.find("bal4")->x, x);
    EXPECT_DOUBLE_EQ(s.h.find("tandwiel")->rotation, 3 * 1.2);
    s.h.activate();
    EXPECT_EQ(s.h.audio.looping(), std::vector<std::string>{"sample_intro"});
    s.h.tick(17);

    const Clip& r = *s.h.find("buttonr");
    double px, py;
    r.stageTransform().apply(0, 0, px, py);
    // Held through a trip to the background and back: it steps at the press, on the 10th tick
    // and every 2nd tick after, whether the game is away or not.
    ASSERT_TRUE(s.h.pressAt(px, py));
    EXPECT_EQ(s.game().lvl, 2);
    s.h.deactivate();
    s.h.tick(14);  // steps on the 10th, 12th and 14th tick
    EXPECT_EQ(s.game().lvl, 5);
    EXPECT_EQ(s.game().pauzetel, 20);
    s.h.activate();
    s.h.tick(10);  // the 16th to 24th tick: five more
    EXPECT_EQ(s.game().lvl, 10);
    EXPECT_GE(s.game().holdcounter, 18);
    // Away and back once more while held, and the hold still counts on.
    s.h.deactivate();
    s.h.tick(2);
    s.h.activate();
    s.h.tick(2);
    EXPECT_EQ(s.game().lvl, 12);
    // The release on the arrow ends it.
    s.h.release(px, py);
    EXPECT_EQ(s.game().holdcounter, 0);
    s.h.tick(30);
    EXPECT_EQ(s.game().lvl, 12);

    // Again, and this time the finger leaves the arrow after the return.
    ASSERT_TRUE(s.h.pressAt(px, py));
    EXPECT_EQ(s.game().lvl, 13);
    s.h.deactivate();
    s.h.tick(10);
    s.h.activate();
    EXPECT_EQ(s.game().lvl, 14);
    s.h.tick(2);
    EXPECT_EQ(s.game().lvl, 15);
    s.h.moveTo(px, py - 300);
    EXPECT_EQ(s.game().holdcounter, 0);
    s.h.release(px, py - 300);
    s.h.tick(30);
    EXPECT_EQ(s.game().lvl, 15);

    // A leave while the game is away ends it there: nothing steps after it, away or back.
    ASSERT_TRUE(s.h.pressAt(px, py));
    EXPECT_EQ(s.game().lvl, 16);
    s.h.deactivate();
    s.h.tick(10);
    EXPECT_EQ(s.game().lvl, 17);
    s.h.moveTo(px, py - 300);
    s.h.tick(10);
    s.h.release(px, py - 300);
    s.h.activate();
    s.h.tick(30);
    EXPECT_EQ(s.game().lvl, 17);
    EXPECT_EQ(s.game().holdcounter, 0);
}

TEST(LevelSelect, APressKnocksABallAndTheShakeJoltsThemAll) {
    LevelSelect s;
    s.h.tick(12);  // the overlay is gone after ten ticks
    Main& g = s.game();
    Clip& b3 = *s.h.find("bal3");
    const double x = b3.x, y = b3.y, vx = b3.vx, vy = b3.vy;
    EXPECT_TRUE(s.h.press("bal3"));
    EXPECT_EQ(b3.x, x - 100);
    EXPECT_EQ(b3.y, y - 100);
    EXPECT_EQ(b3.vx, vx);
    EXPECT_EQ(b3.vy, vy);
    EXPECT_EQ(s.h.audio.played().back(), "snd_balls2");
    s.h.tick();
    EXPECT_LE(std::hypot(b3.x, b3.y), 167.5 + 1e-9);

    s.h.tick(10);
    const DrumModel before = g.drum;
    Random same = s.h.random;
    ASSERT_TRUE(s.h.press("buttonzu"));
    EXPECT_EQ(s.h.audio.played().back(), "snd_balls");
    for (int i = 0; i < kDrumBallCount; ++i) {
        const DrumBall& was = before.balls[static_cast<size_t>(i)];
        const Clip& c = *s.h.find("bal" + std::to_string(i));
        const double dx = same.random() * 200 - 100;
        const double dy = same.random() * 200 - 100;
        EXPECT_DOUBLE_EQ(c.x, was.x + dx);
        EXPECT_DOUBLE_EQ(c.y, was.y + dy);
        EXPECT_EQ(c.vx, was.vx);
        EXPECT_EQ(c.vy, was.vy);
    }
    const Clip& zu = *s.h.find("buttonzu");
    EXPECT_EQ(zu.currentFrame(), 2);
    EXPECT_TRUE(zu.playing());
    s.h.tick(zu.totalFrames());
    EXPECT_EQ(zu.currentFrame(), 1);
    EXPECT_FALSE(zu.playing());
}

// Play: the level select goes with everything it wired, the game song takes over, and the
// chosen level's scene opens in state 2.
TEST(LevelSelect, PlayOpensTheChosenLevel) {
    LevelSelect s(30, 12);
    s.h.tick(20);
    s.h.press("buttonl");
    s.h.press("buttonl");
    std::weak_ptr<Clip> tumbler = s.game().sceneScherm;
    ASSERT_TRUE(s.h.press("buttonnext"));
    EXPECT_TRUE(tumbler.expired());
    EXPECT_FALSE(s.h.ticker.has("TumblerChecker"));
    EXPECT_FALSE(s.h.ticker.has("LevelSelectHoldChecker"));
    EXPECT_FALSE(s.game().select.bound());
    EXPECT_EQ(s.game().backstatus, BACK_LEVEL);
    EXPECT_EQ(s.h.screenSymbol(), "spel");
    EXPECT_EQ(s.game().lvl, 10);
    EXPECT_EQ(s.h.overlays(), 1);  // the scene's own
    EXPECT_EQ(s.h.audio.looping(), std::vector<std::string>{"sample_song"});
    s.h.tick(60);
    EXPECT_TRUE(s.h.find("buttonback")->shown);
}

TEST(LevelSelect, PlayWithMusicOffStartsNoSong) {
    LevelSelect s(1, 1, {.stored = nlohmann::json{{"musicon", 0}}});
    s.h.tick(20);
    ASSERT_TRUE(s.h.press("buttonnext"));
    EXPECT_TRUE(s.h.audio.looping().empty());
    EXPECT_EQ(s.game().lvl, 1);
}

// Settings, info and the balls gallery: the level select leaves nothing behind, the intro song
// plays on, and the back key there opens a fresh level select.
TEST(LevelSelect, TheOtherScreensLeaveNothingOfTheDrumAndComeBackToANewOne) {
    struct Exit {
        const char* button;
        int32_t state;
    } exits[] = {
        {"buttonconfig", BACK_CONFIG}, {"buttoninfo", BACK_INFO}, {"buttonstars", BACK_BALLS}};
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.button);
        LevelSelect s(30, 7);
        s.h.activate();  // the intro song, as the title intro left it playing
        s.h.tick(25);
        s.h.press("buttonr");  // a hold still running when the screen goes
        std::weak_ptr<Clip> tumbler = s.game().sceneScherm;
        ASSERT_TRUE(s.h.press(e.button));
        EXPECT_EQ(s.game().backstatus, e.state);
        EXPECT_TRUE(tumbler.expired());
        // Nothing of the drum is left: only the opened screen's own clip and handler.
        const test::Harness::Leftovers left = s.h.leftovers();
        for (const std::string& k : left.handlers)
            EXPECT_TRUE(k != "TumblerChecker" && k != "LevelSelectHoldChecker") << k;
        EXPECT_LE(left.clipsOnMain, 1);
        EXPECT_NE(s.h.screenSymbol(), "tumbler");
        EXPECT_EQ(s.h.audio.looping(), std::vector<std::string>{"sample_intro"});
        EXPECT_EQ(s.game().lvl, 8);

        EXPECT_TRUE(s.h.back());
        EXPECT_EQ(s.game().backstatus, BACK_MENU);
        // The clips below are read off the level select: without one on show, stop here.
        ASSERT_EQ(s.h.screenSymbol(), "tumbler");
        EXPECT_EQ(s.game().pauzetel, 0);
        EXPECT_EQ(s.game().holdcounter, 0);
        const ClipPtr fresh = Clip::create(s.h.library, "tumbler");
        EXPECT_EQ(s.h.find("bal0")->x, fresh->child("bal0").x);
        EXPECT_EQ(s.h.find("bal0")->vy, 0);
        EXPECT_EQ(s.number(), "8");
    }
}

TEST(LevelSelect, TheBackKeyLeavesTheGame) {
    LevelSelect s;
    s.h.tick(25);
    EXPECT_FALSE(s.h.back());
    EXPECT_TRUE(s.h.exitRequested());
}

}  // namespace
}  // namespace vx
