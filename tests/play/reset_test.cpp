// The level reset behind restart, the ball break and the hint: what comes back, what is
// silent, when play resumes, and the stored solution of every level replayed by the hint.

#include <gtest/gtest.h>

#include "catalogue/levels.h"
#include "support/game_level.h"

namespace vx::test {
namespace {

constexpr int32_t kLevel1Solve = 3, kLevel1Other = 1;

TEST(Restart, DuringADipPutsThePotBackAndTheBallInTheBox) {
    LevelPlay p(1);
    Main& g = p.g;
    p.open();
    const int beeps = p.count("snd_beep");
    ASSERT_TRUE(p.h.press(buttonFor(kLevel1Other)));
    p.h.tick(7);  // t 0 to 6: under the paint, the pot enlarged
    ASSERT_GT(g.scene.verf[kLevel1Other]->scaleX, g.xscale);
    ASSERT_TRUE(g.scene.buttonrestart->shown);

    ASSERT_TRUE(p.h.press("buttonrestart"));
    EXPECT_DOUBLE_EQ(g.scene.verf[kLevel1Other]->scaleX, g.xscale);
    EXPECT_DOUBLE_EQ(g.scene.bal->x, 6);
    EXPECT_DOUBLE_EQ(g.scene.bal->y, g.scene.spr_doos->y);
    EXPECT_DOUBLE_EQ(g.scene.spr_doos->x, 6);
    EXPECT_EQ(g.bal.frame(Part::b1), 1);
    EXPECT_EQ(g.elementsAwayArray.size(), 5u);
    EXPECT_EQ(p.count("snd_beep"), beeps);  // the reveals of a reset are silent
    EXPECT_EQ(p.count("snd_pop"), 1);
    EXPECT_FALSE(g.scene.buttonback->shown || g.scene.buttonhint->shown ||
                 g.scene.buttonrestart->shown);
    EXPECT_FALSE(p.h.press(buttonFor(kLevel1Solve)));
    EXPECT_TRUE(p.h.back());  // swallowed, nothing else
    EXPECT_TRUE(g.sceneScherm);

    p.h.tick();  // t 25: nothing yet
    EXPECT_DOUBLE_EQ(g.scene.bal->y, g.scene.spr_doos->y);
    p.h.tick(15);  // t 26 to 40: the rise
    EXPECT_DOUBLE_EQ(g.scene.bal->y, g.s1y);
    EXPECT_FALSE(p.has("levelLoop"));
    p.h.tick();  // t 41: play resumes
    EXPECT_TRUE(p.has("levelLoop"));
    EXPECT_FALSE(g.restartbezig);
    EXPECT_TRUE(g.level_action.empty());
    EXPECT_EQ(g.bal.frame(Part::b1), 1);  // the cut dip never painted
    EXPECT_TRUE(g.scene.buttonback->shown);
    EXPECT_FALSE(g.scene.buttonrestart->shown);
    EXPECT_TRUE(p.act(kLevel1Solve));
    EXPECT_TRUE(g.level_solved);
}

TEST(Restart, CutsAOneHandDipWithTheFreshBallUpright) {
    LevelPlay p(19);  // offers the left hand
    p.open();
    ASSERT_TRUE(p.act(32));  // the left hand goes on
    ASSERT_TRUE(p.g.used_handl);
    ASSERT_TRUE(p.h.press(buttonFor(1)));
    p.h.tick(8);  // under: the ball turned by the single hand
    ASSERT_NE(p.g.scene.bal->rotation, 0);
    ASSERT_TRUE(p.h.press("buttonrestart"));
    EXPECT_EQ(p.g.scene.bal->rotation, 0);
    EXPECT_FALSE(p.g.used_handl);
}

TEST(BallBreak, HidesTheBallTwentySixTicksThenRises) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        LevelPlay p(25);
        Main& g = p.g;
        g.soundon = sound;
        p.open();
        ASSERT_TRUE(p.act(28));  // burns the ball
        ASSERT_EQ(g.bal.frame(Part::b1), 11);
        ASSERT_TRUE(p.act(28));  // finds b1 burnt: the ball breaks
        EXPECT_EQ(p.count("snd_break"), sound ? 1 : 0);
        EXPECT_EQ(p.count("snd_pop"), 0);
        EXPECT_EQ(p.count("snd_boo"), 0);
        EXPECT_FALSE(g.scene.bal->shown);
        EXPECT_EQ(g.bal.frame(Part::b1), 1);
        EXPECT_FALSE(p.has("levelLoop"));
        EXPECT_TRUE(p.has("restart_Level"));
        EXPECT_FALSE(g.scene.buttonback->shown);

        p.h.tick(26);  // t 0 to 25: hidden in the box
        EXPECT_FALSE(g.scene.bal->shown);
        p.h.tick();  // t 26
        EXPECT_TRUE(g.scene.bal->shown);
        p.h.tick(14);
        EXPECT_DOUBLE_EQ(g.scene.bal->y, g.s1y);
        p.h.tick();  // t 41
        EXPECT_TRUE(p.has("levelLoop"));
        EXPECT_TRUE(g.level_action.empty());
        EXPECT_TRUE(p.act(1));
        EXPECT_EQ(g.level_action.size(), 1u);  // the first move of the new attempt
    }
}

// Presses hint and runs the replay to its hand-over. Returns false when it never came.
bool replayHint(LevelPlay& p) {
    if (!p.h.press("buttonhint")) return false;
    const size_t rowLength = solutions[static_cast<size_t>(p.g.lvl - 1)].size();
    p.until("resetnahintLoop", static_cast<int>(rowLength) * 60 + 100);
    return p.has("resetnahintLoop");
}

TEST(Hint, EveryStoredSolutionSolvesItsLevelAndHandsItBack) {
    for (int32_t n = 1; n <= kLevelCount; ++n) {
        const SolutionRow& row = solutions[static_cast<size_t>(n - 1)];
        SCOPED_TRACE(n);
        ASSERT_FALSE(row.empty());
        LevelPlay p(n);
        Main& g = p.g;
        p.open();
        const auto stars = g.starsarray;
        const int commits = p.h.commits();

        ASSERT_TRUE(replayHint(p));
        // Solved at the row's last code, with no star and no saved progress.
        EXPECT_EQ(g.solindex, static_cast<int32_t>(row.size()));
        EXPECT_FALSE(g.vraagbezig);
        EXPECT_EQ(g.lvl, n);
        EXPECT_EQ(g.starsarray, stars);
        EXPECT_EQ(p.h.commits(), commits);
        EXPECT_FALSE(p.has("solutionLoop"));
        EXPECT_FALSE(g.scene.buttonback->shown);

        p.h.tick(60);  // the solved ball stays on view
        EXPECT_FALSE(p.has("levelLoop"));
        p.h.tick();  // t 60: the hint reset
        EXPECT_TRUE(p.has("levelLoop"));
        EXPECT_FALSE(p.has("resetnahintLoop"));
        EXPECT_FALSE(g.vraagbezig);
        EXPECT_TRUE(g.elementsArray.empty());
        EXPECT_EQ(g.elementsAwayArray.size(), levelRecord(n).elements.size());
        EXPECT_TRUE(g.scene.buttonback->shown);
        EXPECT_TRUE(g.scene.buttonhint->shown);
        EXPECT_EQ(g.s1x, 6);
        EXPECT_EQ(g.s1y, -150);
        EXPECT_TRUE(g.level_action.empty());
        EXPECT_TRUE(p.h.press(buttonFor(row.front())));  // the level's buttons are wired
    }
}

TEST(Hint, DropsARunningActionAndTheReplayEarnsNothing) {
    LevelPlay p(1);
    Main& g = p.g;
    p.open();
    ASSERT_TRUE(p.act(kLevel1Other));  // a counted move before the hint
    ASSERT_TRUE(p.h.press(buttonFor(kLevel1Other)));
    p.h.tick(3);
    ASSERT_TRUE(p.h.press("buttonhint"));
    EXPECT_FALSE(g.toolgekozen);
    EXPECT_EQ(g.bal.frame(Part::b1), 1);
    EXPECT_DOUBLE_EQ(g.scene.bal->x, 6);
    EXPECT_DOUBLE_EQ(g.scene.bal->y, -150);
    EXPECT_FALSE(p.h.press(buttonFor(kLevel1Solve)));  // unwired for the replay
    EXPECT_FALSE(p.h.press("buttonback"));
    EXPECT_TRUE(p.h.back());
    EXPECT_TRUE(g.sceneScherm);

    p.h.tick(30);
    EXPECT_FALSE(g.toolgekozen);
    p.h.tick();  // the 31st tick: the first stored code starts
    EXPECT_TRUE(g.toolgekozen);
    p.until("resetnahintLoop");
    // The replay's moves come on top of the attempt's, the dropped dip's included.
    EXPECT_EQ(g.level_action.size(), 3u);
    p.h.tick(61);
    ASSERT_TRUE(p.has("levelLoop"));
    EXPECT_TRUE(g.level_action.empty());

    // The move count starts again: one dip now is par.
    ASSERT_TRUE(p.act(kLevel1Solve));
    p.until("solutionLoop");
    for (int i = 0; i < 100 && p.has("solutionLoop"); ++i) p.h.tick();
    EXPECT_EQ(g.ballstars, 3);
}

TEST(Hint, AfterTheHintResetRestartRisesToTheHintHeightAndHintRunsAgain) {
    LevelPlay p(1);
    Main& g = p.g;
    p.open();
    ASSERT_TRUE(replayHint(p));
    p.h.tick(61);
    ASSERT_TRUE(p.act(kLevel1Other));
    ASSERT_TRUE(p.h.press("buttonrestart"));
    p.h.tick(17);
    EXPECT_TRUE(p.has("levelLoop"));
    EXPECT_DOUBLE_EQ(g.scene.bal->y, -150);

    ASSERT_TRUE(replayHint(p));  // a second full replay from a fresh reset
    EXPECT_EQ(g.solindex, static_cast<int32_t>(solutions[0].size()));
}

TEST(Hint, ARowThatRunsOutHandsTheLevelBack) {
    LevelPlay p(1);
    Main& g = p.g;
    p.open();
    ASSERT_TRUE(p.h.press("buttonhint"));
    // As if every stored code had been played with the level still unsolved: at the next
    // hint step the loop finds the row used up, and the player gets a fresh level.
    g.solindex = static_cast<int32_t>(solutions[0].size());
    p.h.tick(30);
    EXPECT_TRUE(g.vraagbezig);
    p.h.tick();
    EXPECT_FALSE(g.vraagbezig);
    EXPECT_FALSE(g.toolgekozen);
    EXPECT_FALSE(p.has("levelLoop"));
    EXPECT_EQ(g.bal.frame(Part::b1), 1);
    p.h.tick(61);
    EXPECT_TRUE(p.has("levelLoop"));
    EXPECT_TRUE(g.scene.buttonhint->shown);
    EXPECT_TRUE(p.act(kLevel1Solve));
    EXPECT_TRUE(g.level_solved);
}

TEST(LevelReset, StandsStillInTheBackground) {
    LevelPlay p(1);
    p.open();
    ASSERT_TRUE(p.act(kLevel1Other));
    ASSERT_TRUE(p.h.press("buttonrestart"));
    p.h.tick(5);
    p.h.deactivate();
    p.h.tick(40);
    EXPECT_EQ(p.g.pauzetel, 30);
    p.h.activate();
    p.h.tick(12);
    EXPECT_TRUE(p.has("levelLoop"));
}

}  // namespace
}  // namespace vx::test
