// The level's sequences tick by tick: how long the solved sequence runs for
// each star count, when the elements leave, the draw behind the reveal order, a silent entry,
// what the hint keeps hidden, the clearing pot's fresh count, and the cogwheel on a second exit.

#include <gtest/gtest.h>

#include <vector>

#include "catalogue/levels.h"
#include "support/game_level.h"

namespace vx::test {
namespace {

// Opens level n and presses its stored moves; false when a press was not taken or the last
// one did not solve the level.
bool playStoredMoves(LevelPlay& p, int32_t n) {
    for (int32_t code : solutions[static_cast<size_t>(n - 1)])
        if (!p.act(code)) return false;
    return p.g.level_solved;
}

TEST(Solved, RunsItsTicksByTheStarsEarned) {
    // Level 1, par 1: `wrong` dips in the other pot before the solving one. Ticks are counted
    // from the solved sequence's first tick (its t 0) as 1.
    struct Row {
        int wrong;
        int ticks;               // how many ticks the sequence runs
        int retryTick;           // the tick that shows retry (0: never)
        std::vector<int> beeps;  // the ticks that light a star with a beep
    };
    const Row rows[] = {
        {0, 89, 0, {71, 77, 83}},
        {1, 82, 77, {71, 77}},
        {2, 82, 77, {71, 77}},
        {3, 76, 71, {71}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.wrong);
        LevelPlay p(1);
        p.open();
        for (int i = 0; i < r.wrong; ++i) ASSERT_TRUE(p.act(1));
        ASSERT_TRUE(p.act(3));
        p.until("solutionLoop");
        int ticks = 0, retryAt = 0, nextAt = 0;
        std::vector<int> beeps;
        while (p.has("solutionLoop") && ticks < 200) {
            const int before = p.count("snd_beep");
            p.h.tick();
            ++ticks;
            if (p.count("snd_beep") != before) beeps.push_back(ticks);
            if (!retryAt && p.g.scene.buttonretry->shown) retryAt = ticks;
            if (!nextAt && p.g.scene.buttonnext->shown) nextAt = ticks;
        }
        EXPECT_EQ(ticks, r.ticks);
        EXPECT_EQ(nextAt, r.ticks);  // next shows on the sequence's last tick
        EXPECT_EQ(retryAt, r.retryTick);
        EXPECT_EQ(beeps, r.beeps);
        EXPECT_TRUE(p.h.press("buttonnext"));
    }
}

TEST(Solved, ElementsLeaveEveryFourTicksFromTick24) {
    // Levels with 2, 4, 5 and 10 elements, solved with their stored moves.
    for (int level : {12, 27, 1, 79}) {
        SCOPED_TRACE(level);
        LevelPlay p(level);
        p.open();
        ASSERT_TRUE(playStoredMoves(p, level));
        p.until("solutionLoop");
        const size_t n = p.g.elementsAwayArray.size();
        ASSERT_EQ(n, levelRecord(level).elements.size());
        std::vector<int32_t> hidAt, expected;
        for (size_t i = 0; i < n; ++i) expected.push_back(24 + 4 * static_cast<int32_t>(i));
        while (p.has("solutionLoop")) {
            const int32_t t = p.g.sol_tel;
            const size_t shown = p.g.elementsAwayArray.size();
            p.h.tick();
            if (p.g.elementsAwayArray.size() != shown) hidAt.push_back(t);
        }
        EXPECT_EQ(hidAt, expected);
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(p.g.scene.verf[k]->shown) << "slot " << k;
    }
}

TEST(Reveal, EachDrawTakesTheEntryAtFloorOfRTimesTheEntriesLeft) {
    LevelPlay p(79);  // ten elements
    p.h.tick();       // the entry's t 0: nothing drawn yet
    std::vector<int32_t> left = p.g.elementsArray;
    ASSERT_EQ(left.size(), 10u);
    Random twin = p.h.random;  // the same generator in the same state
    std::vector<int32_t> expected;
    while (!left.empty()) {
        const auto i = static_cast<size_t>(twin.random() * static_cast<double>(left.size()));
        expected.push_back(left[i]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    p.open();
    EXPECT_EQ(p.g.elementsAwayArray, expected);
}

TEST(LevelEntry, SlideBeforeTheFirstBeepAndSilentWithSoundOff) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        LevelPlay p(1);
        p.g.soundon = sound;
        p.h.audio.clearLog();
        p.open();
        const std::vector<std::string> played = p.h.audio.played();
        if (sound) {
            ASSERT_GE(played.size(), 2u);
            EXPECT_EQ(played[0], "snd_slide");
            EXPECT_EQ(played[1], "snd_beep");
        } else {
            EXPECT_TRUE(played.empty());
            EXPECT_EQ(p.g.elementsAwayArray.size(), 5u);  // shown all the same
        }
    }
}

TEST(Hint, KeepsBackHintAndRestartHiddenThroughTheWholeReplay) {
    LevelPlay p(2);  // four stored codes, a worn tool among them
    Main& g = p.g;
    p.open();
    ASSERT_TRUE(p.act(1));  // an action first: the restart button shows
    ASSERT_TRUE(g.scene.buttonrestart->shown);
    ASSERT_TRUE(p.h.press("buttonhint"));
    int ticks = 0;
    bool pressedMidway = false;
    while (!p.has("resetnahintLoop") && ticks < 1000) {
        p.h.tick();
        ++ticks;
        ASSERT_FALSE(g.scene.buttonrestart->shown) << "tick " << ticks;
        ASSERT_FALSE(g.scene.buttonback->shown) << "tick " << ticks;
        ASSERT_FALSE(g.scene.buttonhint->shown) << "tick " << ticks;
        if (ticks == 40) {
            pressedMidway = true;
            EXPECT_FALSE(p.h.press(buttonFor(3)));  // the action buttons stay unwired
            EXPECT_FALSE(p.h.press("buttonrestart"));
        }
    }
    EXPECT_TRUE(pressedMidway);
    ASSERT_TRUE(p.has("resetnahintLoop"));
    p.h.tick(61);
    EXPECT_TRUE(g.scene.buttonback->shown);
    EXPECT_TRUE(g.scene.buttonhint->shown);
    EXPECT_FALSE(g.scene.buttonrestart->shown);  // until the player's first action
}

TEST(Solved, AClearingDipCountsOnlyTheMovesAfterIt) {
    // Level 27: a seed dip, then the clearing pot with nothing worn, then the stored moves
    // (par). Without the emptied count the two early dips would cost a star.
    LevelPlay p(27);
    p.open();
    ASSERT_TRUE(p.act(1));
    ASSERT_EQ(p.g.level_action.size(), 1u);
    ASSERT_TRUE(p.act(4));
    EXPECT_TRUE(p.g.level_action.empty());
    ASSERT_TRUE(playStoredMoves(p, 27));
    p.until("solutionLoop");
    while (p.has("solutionLoop")) p.h.tick();
    EXPECT_EQ(p.g.ballstars, 3);
}

TEST(Exit, EverySecondExitTurnsTheCogwheelFromZeroAgain) {
    LevelPlay p(1);
    Main& g = p.g;
    p.open();
    ASSERT_TRUE(p.act(3));
    p.until("solutionLoop");
    while (p.has("solutionLoop")) p.h.tick();
    ASSERT_TRUE(p.h.press("buttonnext"));
    p.h.tick(26);
    ASSERT_DOUBLE_EQ(g.scene.tandwiel->rotation, 46);

    p.until("levelLoop");
    ASSERT_EQ(g.lvl, 2);
    ASSERT_TRUE(p.act(1));  // one move over par: retry shows
    ASSERT_TRUE(playStoredMoves(p, 2));
    p.until("solutionLoop");
    while (p.has("solutionLoop")) p.h.tick();
    ASSERT_TRUE(g.scene.buttonretry->shown);
    ASSERT_TRUE(p.h.press("buttonretry"));
    p.h.tick();  // the exit's t 0: set, not added to the last exit's turn
    EXPECT_DOUBLE_EQ(g.scene.tandwiel->rotation, 0);
    p.h.tick(12);
    EXPECT_DOUBLE_EQ(g.scene.tandwiel->rotation, -Main::myEaseOut(12, 0, 46, 25));
    p.h.tick(13);
    EXPECT_DOUBLE_EQ(g.scene.tandwiel->rotation, -46);
    EXPECT_EQ(g.lvl, 2);
}

TEST(RestingPlace, StaysPutThroughEveryRiseOnAnyScreen) {
    // On some screen heights the box's y carries a fraction, and the rise's last step lands a
    // hair above the resting height; cut to an integer that would lift the resting place one
    // unit at every attempt start. H 411 is such a screen, H 400 and 533 are not.
    for (int height : {822, 800, 1066}) {
        SCOPED_TRACE(height);
        HarnessOptions o;
        o.width = 600;
        o.height = height;
        LevelPlay p(1, o);
        Main& g = p.g;
        const int32_t rest = g.s1y;  // the ball's authored height
        p.open();
        EXPECT_EQ(g.s1y, rest);
        EXPECT_EQ(g.scene.bal->y, rest);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(p.act(1));
            ASSERT_TRUE(p.h.press("buttonrestart"));
            p.until("levelLoop");
            EXPECT_EQ(g.s1y, rest) << "restart " << i;
            EXPECT_EQ(g.scene.bal->y, rest) << "restart " << i;
        }
        // The ball break's rise too.
        LevelPlay f(25, o);
        f.open();
        ASSERT_TRUE(f.act(28));
        ASSERT_TRUE(f.act(28));
        ASSERT_TRUE(f.has("restart_Level"));
        f.until("levelLoop");
        EXPECT_EQ(f.g.s1y, rest);
    }
}

}  // namespace
}  // namespace vx::test
