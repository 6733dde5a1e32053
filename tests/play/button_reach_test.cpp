// Every drawn button of the level scene takes a tap anywhere on its face, on every screen
// shape: on short screens the retry and next buttons reach up over the pots' press areas, and
// with a deep cut-out the corner buttons come down over the top tools' ones.

#include <gtest/gtest.h>

#include "support/button_face.h"

namespace vx::test {
namespace {

const ScreenShape kScreens[] = {
    {"540x960", 540, 960, 0},
    {"600x800", 600, 800, 0},
    {"768x1024", 768, 1024, 0},
    {"600x800 with a 60 pixel cut-out", 600, 800, 60},
};

// Ticks until the action started by a press has run its course.
void finishAction(Harness& h) {
    for (int i = 0; i < 60 && h.game->toolgekozen && !h.game->level_solved; ++i) h.tick();
}

// Level 24 offers tools at both top corners, under the back and hint buttons.
TEST(ButtonReach, CornerButtonsTakeEveryTapOnTheirFaceWhileALevelIsPlayed) {
    for (const ScreenShape& s : kScreens) {
        SCOPED_TRACE(s.name);
        Harness h(optionsFor(s));
        h.game->startAtLevel(24);
        h.tick(42);
        ASSERT_TRUE(h.find("toolbutton15")->shownOnStage());  // the ghost, top left
        ASSERT_TRUE(h.find("toolbutton5")->shownOnStage());   // the glasses, top right
        ASSERT_TRUE(h.press("verfbutton1"));                  // the first action shows restart
        finishAction(h);
        for (const char* b : {"buttonback", "buttonhint", "buttonrestart"})
            expectEveryTapReaches(h, b);
    }
}

// Level 1 solved in four dips instead of one: one star, so retry shows beside next.
void solveWithOneStar(Harness& h) {
    h.game->startAtLevel(1);
    h.tick(42);
    for (const char* pot : {"verfbutton1", "verfbutton2", "verfbutton4", "verfbutton3"}) {
        ASSERT_TRUE(h.press(pot)) << pot;
        finishAction(h);
    }
    ASSERT_TRUE(h.game->level_solved);
    for (int i = 0; i < 200 && !h.find("buttonnext")->hasAnyListener(TouchKind::Down); ++i)
        h.tick();
}

TEST(ButtonReach, NextAndRetryTakeEveryTapOnTheirFaceAfterASolve) {
    for (const ScreenShape& s : kScreens) {
        SCOPED_TRACE(s.name);
        Harness h(optionsFor(s));
        solveWithOneStar(h);
        for (const char* b : {"buttonnext", "buttonretry"}) expectEveryTapReaches(h, b);
    }
}

// A real tap at the top of each button's face does what the button does: where a press area
// used to lie over it, the tap went nowhere (retry) or put a tool on the ball (back).
TEST(ButtonReach, ATapAtTheTopOfAButtonRunsIt) {
    const ScreenShape& shortScreen = kScreens[1];
    const ScreenShape& cutScreen = kScreens[3];
    for (const bool retry : {true, false}) {
        Harness h(optionsFor(shortScreen));
        solveWithOneStar(h);
        const StagePoint top = faceOf(*h.find(retry ? "buttonretry" : "buttonnext"))[13];
        ASSERT_TRUE(h.pressAt(top.x, top.y));
        EXPECT_TRUE(h.ticker.has("end_Level"));
        EXPECT_EQ(h.game->doretry, retry);
    }
    Harness h(optionsFor(cutScreen));
    h.game->startAtLevel(24);
    h.tick(42);
    const StagePoint bottom = faceOf(*h.find("buttonback"))[5];  // the lower half, over the ghost
    ASSERT_TRUE(h.pressAt(bottom.x, bottom.y));
    EXPECT_EQ(h.screenSymbol(), "atkgame");  // the level is left for the title intro
    EXPECT_FALSE(h.game->used_ghost);
}

}  // namespace
}  // namespace vx::test
