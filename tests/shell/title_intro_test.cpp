// The title intro: its timeline with and without the offset, the flashes, the title clips,
// the small balls, the big balls' drop, the skip button, the song, and its ways in and out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "shell/screen_table.h"
#include "support/harness.h"

namespace vx {
namespace {

using test::Harness;
using test::HarnessOptions;

constexpr int kIntroBuilt = 139;  // the start-up tick on which the title intro is built

// Runs the game from start-up to the intro's tick t (the tick on which pauzetel becomes t).
void runToIntroTick(Harness& h, int t) {
    if (!h.game->intro.bound()) h.tick(kIntroBuilt);
    ASSERT_TRUE(h.game->intro.bound());
    h.tick(t - h.game->pauzetel);
    ASSERT_EQ(h.game->pauzetel, t);
}

int shownCount(const std::array<Clip*, 46>& balls) {
    return static_cast<int>(
        std::count_if(balls.begin() + 1, balls.end(), [](const Clip* c) { return c->shown; }));
}

TEST(TitleIntro, StartsWith29TicksOfItsFirstFrameThenTheSongAndFrame2) {
    Harness h;
    Main& m = *h.game;
    runToIntroTick(h, -1);
    EXPECT_EQ(m.intro.atkgame->currentFrame(), 1);
    EXPECT_EQ(m.backstatus, BACK_SPLASH);
    EXPECT_TRUE(h.audio.looping().empty());
    EXPECT_FALSE(m.intro.skipbutton->shown);
    EXPECT_DOUBLE_EQ(m.intro.skipbutton->y, 533 - 75);
    h.tick();
    EXPECT_EQ(m.intro.atkgame->currentFrame(), 2);
    EXPECT_EQ(m.backstatus, BACK_MENU);
    EXPECT_EQ(h.audio.looping(), std::vector<std::string>{"sample_intro"});
    runToIntroTick(h, 22);
    EXPECT_FALSE(m.intro.skipbutton->shown);
    h.tick();
    EXPECT_TRUE(m.intro.skipbutton->shown);
}

// The steps from the first flash on come 23 ticks later once a milestone interlude has set
// the offset to 0.
TEST(TitleIntro, TheTimelineWithAndWithoutTheOffset) {
    for (int J : {23, 0}) {
        SCOPED_TRACE(J);
        Harness h;
        Main& m = *h.game;
        m.ipauze2 = J;
        auto korvelShown = [&](size_t i) { return m.intro.korvel[i]->shown; };

        runToIntroTick(h, 179 - J);
        EXPECT_EQ(m.intro.atkgame->currentFrame(), 2);
        EXPECT_EQ(h.overlays(), 0);
        h.tick();  // the first flash
        EXPECT_EQ(m.intro.atkgame->currentFrame(), 3);
        EXPECT_TRUE(m.intro.frame[3]->shown);
        EXPECT_FALSE(m.intro.frame[4]->shown);
        EXPECT_EQ(h.overlays(), 1);
        for (size_t i = 1; i <= 10; ++i) {
            EXPECT_EQ(korvelShown(i), i % 2 == 1) << i;
            EXPECT_EQ(m.intro.korvel[i]->currentFrame(), i % 2 == 1 ? 1 : 2) << i;
        }
        // The flash lowers over the ten ticks that follow.
        h.tick(9);
        EXPECT_EQ(h.overlays(), 1);
        h.tick();
        EXPECT_EQ(h.overlays(), 0);
        // The blink: evens, odds, evens, 23 ticks apart.
        for (int k = 1; k <= 3; ++k) {
            runToIntroTick(h, 180 + 23 * k - J - 1);
            EXPECT_EQ(korvelShown(1), k % 2 == 1);
            h.tick();
            EXPECT_EQ(korvelShown(1), k % 2 == 0);
            EXPECT_EQ(korvelShown(2), k % 2 == 1);
        }
        runToIntroTick(h, 277 - J);  // the second flash and frame 4
        EXPECT_EQ(m.intro.atkgame->currentFrame(), 4);
        EXPECT_FALSE(m.intro.frame[3]->shown);
        EXPECT_TRUE(m.intro.frame[4]->shown);
        EXPECT_EQ(h.overlays(), 1);
        EXPECT_FALSE(m.intro.szu->shown);
        EXPECT_EQ(m.intro.bal[3]->vy, 125);
        EXPECT_EQ(shownCount(m.intro.balls), 45);
        runToIntroTick(h, 364 - J);  // the third flash and the closing logo
        EXPECT_TRUE(m.intro.szu->shown);
        EXPECT_TRUE(m.intro.szu->playing());
        EXPECT_EQ(h.overlays(), 1);
        EXPECT_EQ(shownCount(m.intro.balls), 0);
        runToIntroTick(h, 373 - J);
        const auto played = [&] {
            const auto p = h.audio.played();
            return std::count(p.begin(), p.end(), "snd_balls");
        };
        EXPECT_EQ(played(), 0);
        h.tick();
        EXPECT_EQ(played(), 1);
        runToIntroTick(h, 449 - J);
        EXPECT_EQ(h.screenSymbol(), "atkgame");
        h.tick();  // the end: on into the level select
        EXPECT_EQ(h.screenSymbol(), "tumbler");
        EXPECT_FALSE(m.intro.bound());
        EXPECT_FALSE(h.ticker.has("intro_loop"));
        EXPECT_EQ(m.pauzetel, 0);
        EXPECT_EQ(m.backstatus, BACK_MENU);
        EXPECT_EQ(h.audio.looping(), std::vector<std::string>{"sample_intro"});  // plays on
        // The level select's buttons answer from its tick 20: play opens the level.
        h.tick(19);
        EXPECT_FALSE(h.press("buttonnext"));
        h.tick();
        EXPECT_TRUE(h.press("buttonnext"));
        EXPECT_EQ(m.backstatus, BACK_LEVEL);
        EXPECT_EQ(h.screenSymbol(), "spel");
    }
}

// Every small ball goes once, in ten waves over 13 ticks.
TEST(TitleIntro, TheSmallBallsVanishInTenWaves) {
    Harness h;
    Main& m = *h.game;
    runToIntroTick(h, 351 - 23);
    ASSERT_EQ(shownCount(m.intro.balls), 45);
    const int want[] = {44, 42, 40, 38, 36, 34, 32, 32, 22, 22, 14, 14, 0};
    for (int k = 0; k < 13; ++k) {
        h.tick();
        EXPECT_EQ(shownCount(m.intro.balls), want[k]) << "tick " << m.pauzetel;
    }
    EXPECT_FALSE(m.intro.balls[23]->shown);
}

// bal0 stands 1313 units above the bottom edge (within the truncation) whatever the screen's
// height; the other balls keep their offsets from it.
TEST(TitleIntro, TheBigBallsDropFrom1313AboveTheBottomEdge) {
    for (auto [w, hgt] : {std::pair{540, 960}, {1080, 2340}, {600, 800}}) {
        HarnessOptions o;
        o.width = w;
        o.height = hgt;
        Harness h(o);
        Main& m = *h.game;
        SCOPED_TRACE(m.sceneschermhoogte);
        runToIntroTick(h, 1);
        const double y0 = m.intro.bal[0]->y, y5 = m.intro.bal[5]->y;
        runToIntroTick(h, 336);
        EXPECT_EQ(m.intro.bal[0]->y, y0);  // waiting above the screen
        h.tick();  // 360 - J: moved into place, the pile has not stepped yet
        const double H = m.sceneschermhoogte;
        EXPECT_LE(H - 1313 - m.intro.bal[0]->y, 1);
        EXPECT_GE(H - 1313 - m.intro.bal[0]->y, 0);
        EXPECT_DOUBLE_EQ(m.intro.bal[5]->y - m.intro.bal[0]->y, y5 - y0);
        EXPECT_EQ(m.rem1, static_cast<int>(H - 1313 - y0));
        h.tick();
        EXPECT_GT(m.intro.bal[0]->y, H - 1313);  // the pile steps from 361 - J
        // By the end every ball has fallen out through the bottom edge.
        runToIntroTick(h, 426);
        for (const Clip* b : m.intro.bal) EXPECT_GT(b->y - 80, H);
    }
}

// The ten big balls worked out on their own, from the rules of the drop: slowed by 0.97 and
// pulled down by 2 a tick, pushed off every ball within 160 by half the overlap of their next
// place, turned back at a fifth of their speed by the floor while it holds and at half by the
// walls at +-320, a speed within +-0.3 dropped and one within +-1 kept without moving; the
// last ball first, each written before the next is worked out.
struct DropBall {
    double x, y, vx, vy;
};

void dropStep(std::vector<DropBall>& balls, double H, bool floor) {
    for (size_t i = balls.size(); i-- > 0;) {
        DropBall& b = balls[i];
        b.vx = b.vx * 0.97;
        b.vy = b.vy * 0.97 + 2;
        double ax = 0, ay = 0;
        for (size_t j = balls.size(); j-- > 0;) {
            if (j == i) continue;
            const DropBall& o = balls[j];
            if (std::sqrt((b.x - o.x) * (b.x - o.x) + (b.y - o.y) * (b.y - o.y)) >= 160) continue;
            const double qx = b.x + b.vx - o.x, qy = b.y + b.vy - o.y;
            const double d = std::sqrt(qx * qx + qy * qy);
            const double overlap = 160 - d;
            if (overlap > 0 && d > 0) {
                ax += qx * overlap * 0.5 / d;
                ay += qy * overlap * 0.5 / d;
            }
        }
        b.vx += ax;
        b.vy += ay;
        if (floor && b.y + 80 + b.vy >= H) b.vy *= -0.2;
        if (b.x - 80 + b.vx <= -320 || b.x + 80 + b.vx >= 320) b.vx *= -0.5;
        if (std::abs(b.vx) < 0.3) b.vx = 0;
        if (std::abs(b.vy) < 0.3) b.vy = 0;
        if (std::abs(b.vx) > 1) b.x += b.vx;
        if (std::abs(b.vy) > 1) b.y += b.vy;
    }
}

// Follows the real intro's big balls on a w x h screen, tick by tick from the second flash to
// the hand-over, against the drop worked out above: their start at 125 a tick, the shift to
// 1313 above the bottom edge (H), the floor that holds them until tick 384 less the offset J,
// and the walls. Stops at the first tick that differs.
void followTheDrop(int w, int hgt, double H, int J) {
    HarnessOptions o;
    o.width = w;
    o.height = hgt;
    Harness h(o);
    Main& m = *h.game;
    m.ipauze2 = J;
    runToIntroTick(h, 1);
    ASSERT_EQ(m.sceneschermhoogte, H);
    std::vector<DropBall> want;
    for (const Clip* c : m.intro.bal) want.push_back({c->x, c->y, 0, 0});
    int rem1 = 0;
    runToIntroTick(h, 276 - J);
    for (int t = 277 - J; t <= 449 - J; ++t) {
        if (t == 277 - J) {
            rem1 = static_cast<int>(H - 1313 - want[0].y);
            for (DropBall& b : want) {
                b.vx = 0;
                b.vy = 125;
            }
        }
        if (t == 360 - J)
            for (DropBall& b : want) b.y += rem1;
        if (t > 360 - J) dropStep(want, H, t < 385 - J);
        h.tick();
        ASSERT_EQ(m.pauzetel, t);
        ASSERT_TRUE(m.intro.bound());
        for (size_t i = 0; i < want.size(); ++i) {
            const Clip& c = *m.intro.bal[i];
            const DropBall& b = want[i];
            ASSERT_TRUE(std::abs(c.x - b.x) < 1e-9 && std::abs(c.y - b.y) < 1e-9 &&
                        std::abs(c.vx - b.vx) < 1e-9 && std::abs(c.vy - b.vy) < 1e-9)
                << "tick " << t << " bal" << i << ": shown (" << c.x << ", " << c.y << ") at ("
                << c.vx << ", " << c.vy << "), worked out (" << b.x << ", " << b.y << ") at ("
                << b.vx << ", " << b.vy << ")";
        }
    }
    // Every ball has left through the bottom edge by the hand-over.
    for (const DropBall& b : want) EXPECT_GT(b.y - 80, H);
}

TEST(TitleIntro, TheBigBallsFollowTheDropTickByTick) {
    struct Shape {
        int w, h;
        double H;
    };
    for (const Shape& s : {Shape{540, 960, 533}, Shape{1080, 2340, 650}}) {
        for (int J : {23, 0}) {
            SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << ", offset " << J);
            followTheDrop(s.w, s.h, s.H, J);
        }
    }
}

TEST(TitleIntro, TheSkipButtonAnswersFromTick23ButNeverUnderAFlash) {
    Harness h;
    Main& m = *h.game;
    runToIntroTick(h, 10);
    EXPECT_FALSE(h.press("skipbutton"));  // hidden
    runToIntroTick(h, 157);               // the first flash is up
    EXPECT_FALSE(h.press("skipbutton"));
    runToIntroTick(h, 166);
    EXPECT_FALSE(h.press("skipbutton"));
    EXPECT_EQ(h.screenSymbol(), "atkgame");
    h.tick();  // the flash is gone
    EXPECT_TRUE(h.press("skipbutton"));
    EXPECT_EQ(h.screenSymbol(), "tumbler");
    EXPECT_FALSE(h.ticker.has("intro_loop"));
    EXPECT_EQ(m.pauzetel, 0);
    EXPECT_EQ(h.audio.looping(), std::vector<std::string>{"sample_intro"});
}

TEST(TitleIntro, TheTeardownLeavesNothingBehind) {
    Harness h;
    runToIntroTick(h, 300);
    h.game->tearDownIntro();
    EXPECT_TRUE(h.leftovers().none());
    EXPECT_FALSE(h.game->sceneScherm);
}

// Leaving a level by its back button: the intro is built at once and its first tick is tick 0.
TEST(TitleIntro, AfterALevelsBackButtonItsFirstTickIsTick0) {
    Harness h;
    h.game->startAtLevel(2);
    h.tick(60);
    ASSERT_TRUE(h.press("buttonback"));
    ASSERT_EQ(h.screenSymbol(), "atkgame");  // the intro's handles are read below
    EXPECT_EQ(h.game->backstatus, BACK_LEVEL);
    EXPECT_TRUE(h.audio.looping().empty());
    h.tick();
    EXPECT_EQ(h.game->pauzetel, 0);
    EXPECT_EQ(h.game->intro.atkgame->currentFrame(), 2);
    EXPECT_EQ(h.game->backstatus, BACK_MENU);
    EXPECT_EQ(h.audio.looping(), std::vector<std::string>{"sample_intro"});
}

// The developer's shortcut to a level drops whatever opening screen is up, and its handles with
// it: nothing may point at the dropped splash or intro clips.
TEST(TitleIntro, JumpingToALevelDropsTheOpeningsHandles) {
    for (int ticks : {10, kIntroBuilt + 300}) {
        SCOPED_TRACE(ticks);
        Harness h;
        h.tick(ticks);
        ASSERT_TRUE(h.game->splash.bound() || h.game->intro.bound());
        h.game->startAtLevel(3);
        EXPECT_FALSE(h.game->splash.bound());
        EXPECT_FALSE(h.game->intro.bound());
        EXPECT_TRUE(h.game->introPile.balls.empty());
        EXPECT_EQ(h.screenSymbol(), "spel");
    }
}

TEST(TitleIntro, WithMusicOffNoSongStarts) {
    HarnessOptions o;
    o.stored = nlohmann::json{{"musicon", 0}};
    Harness h(o);
    runToIntroTick(h, 426);
    EXPECT_TRUE(h.audio.looping().empty());
    EXPECT_TRUE(h.audio.log().empty() ||
                std::none_of(h.audio.log().begin(), h.audio.log().end(),
                             [](const SoundEvent& e) { return e.loops > 0; }));
}

// In the background nothing advances: the counter, the flash and the balls stand still.
TEST(TitleIntro, StandsStillInTheBackground) {
    Harness h;
    Main& m = *h.game;
    runToIntroTick(h, 160);
    const double alpha = m.fadescherm->alpha;
    h.deactivate();
    EXPECT_TRUE(h.audio.looping().empty());
    h.tick(50);
    EXPECT_EQ(m.pauzetel, 160);
    EXPECT_EQ(m.fadescherm->alpha, alpha);
    h.activate();
    EXPECT_EQ(h.audio.looping(), std::vector<std::string>{"sample_intro"});
    h.tick();
    EXPECT_EQ(m.pauzetel, 161);
}

// From start-up to the level select: one song at most, one overlay at most, on every tick.
TEST(TitleIntro, OneSongAndOneOverlayAtMostAllTheWay) {
    Harness h;
    for (int t = 0; t < kIntroBuilt + 30 + 430; ++t) {
        h.tick();
        ASSERT_LE(h.audio.looping().size(), 1u) << t;
        ASSERT_LE(h.overlays(), 1) << t;
    }
    EXPECT_FALSE(h.game->intro.bound());
}

}  // namespace
}  // namespace vx
