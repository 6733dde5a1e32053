// The level scene's entry: the box slides in and opens, the elements appear with their beeps,
// the ball rises and the attempt opens at tick 41; layout by screen height and target scale.

#include <gtest/gtest.h>

#include "support/game_level.h"

namespace vx::test {
namespace {

// Steps the level entry through the headless game, where t 0 is the first call to tick and t n the
// one after n more. Elements move from elementsArray to elementsAwayArray as they appear, sounds
// are counted by name, and the swap of start_Level for levelLoop marks the end of the entry. That
// swap falls on t 41, after 42 ticks, for the levels stepped here with five or with ten elements.
// The scene tests then check the layout by screen height and the target ball's scale by level.
TEST(LevelEntry, RunsItsTicksFromTheLevelSelect) {
    LevelPlay p(1);
    Main& g = p.g;
    Clip& box = *g.scene.spr_doos;

    p.h.tick();  // t 0
    EXPECT_DOUBLE_EQ(box.x, 506);
    EXPECT_EQ(box.currentFrame(), 27);
    EXPECT_EQ(g.scene.spr_doosvoor->currentFrame(), 27);
    EXPECT_TRUE(g.elementsAwayArray.empty());

    p.h.tick(3);  // t 3: nothing shown yet
    EXPECT_EQ(p.count("snd_slide"), 0);
    EXPECT_TRUE(g.elementsAwayArray.empty());
    p.h.tick();  // t 4, the fifth tick: the slide sound and the first beeping reveal
    EXPECT_EQ(p.count("snd_slide"), 1);
    EXPECT_EQ(p.count("snd_beep"), 1);
    EXPECT_EQ(g.elementsAwayArray.size(), 1u);

    // By t 24 the box has covered its 500 units, from 506 to 6, and the ball must arrive with it
    // on the same x and y.
    p.h.tick(20);  // t 24: the box is in
    EXPECT_DOUBLE_EQ(box.x, 6);
    EXPECT_DOUBLE_EQ(g.scene.bal->x, 6);
    EXPECT_DOUBLE_EQ(g.scene.bal->y, box.y);
    p.h.tick(2);  // t 26: open, the ball starts to rise
    EXPECT_EQ(box.currentFrame(), 1);
    EXPECT_LT(g.scene.bal->y, box.y);

    p.h.tick(14);  // t 40: the ball rests, every element of level 1 shown with a beep each
    EXPECT_DOUBLE_EQ(g.scene.bal->y, g.s1y);
    EXPECT_EQ(g.elementsAwayArray.size(), 5u);
    EXPECT_TRUE(g.elementsArray.empty());
    EXPECT_EQ(p.count("snd_beep"), 5);
    // One tick before play opens the buttons are still dead, so a press cannot start an action on
    // a scene that is still coming in.
    EXPECT_FALSE(g.scene.buttonback->shown);
    EXPECT_FALSE(p.h.press("verfbutton1"));

    p.h.tick();  // t 41: the attempt opens
    EXPECT_TRUE(p.has("levelLoop"));
    EXPECT_FALSE(p.has("start_Level"));
    EXPECT_TRUE(g.scene.buttonback->shown);
    EXPECT_TRUE(g.scene.buttonhint->shown);
    EXPECT_FALSE(g.scene.buttonrestart->shown);
    EXPECT_EQ(g.s1x, 6);
    EXPECT_DOUBLE_EQ(g.xscale, g.scene.verf[1]->scaleX);
    EXPECT_EQ(box.currentFrame(), 1);
    EXPECT_TRUE(p.h.press("verfbutton1"));
}

TEST(LevelEntry, NothingAnswersBeforeTheAttemptOpens) {
    LevelPlay p(1);
    p.h.tick(20);
    EXPECT_FALSE(p.h.press("buttonback"));
    EXPECT_FALSE(p.h.press("buttonhint"));
    EXPECT_TRUE(p.h.back());  // swallowed: the back button is hidden
    EXPECT_EQ(p.g.backstatus, 2);
    // 20 + 22 ticks end on t 41, so the refused presses and the back key have neither delayed the
    // entry nor cut it short.
    p.h.tick(22);
    EXPECT_TRUE(p.has("levelLoop"));
}

TEST(LevelEntry, TwoElementLevelBeepsTwiceAndTheOtherRevealsAreSilent) {
    LevelPlay p(12);
    p.open();
    EXPECT_EQ(p.count("snd_beep"), 2);
    EXPECT_EQ(p.g.elementsAwayArray.size(), 2u);
}

TEST(LevelEntry, TenElementLevelsShowTheLastOneTickBeforePlayOpens) {
    for (int level : {79, 82, 88, 93}) {
        SCOPED_TRACE(level);
        LevelPlay p(level);
        // The tick counts below hold for ten elements, so a change in the level data stops the
        // test here.
        ASSERT_EQ(levelRecord(level).elements.size(), 10u);
        p.h.tick(40);  // t 0 to 39
        // The first reveal comes at t 4 and the tenth at t 40, four ticks apart on average. At
        // that pace an eleventh would fall on t 44, after play has opened.
        EXPECT_EQ(p.g.elementsAwayArray.size(), 9u);
        p.h.tick();  // t 40
        EXPECT_EQ(p.g.elementsAwayArray.size(), 10u);
        EXPECT_FALSE(p.has("levelLoop"));
        p.h.tick();
        EXPECT_TRUE(p.has("levelLoop"));
    }
}

TEST(LevelEntry, StandsStillInTheBackground) {
    LevelPlay p(1);
    p.h.tick(10);
    const double x = p.g.scene.spr_doos->x;
    // fadescherm may be null, so alpha falls back to 0 and the later comparison runs only if the
    // clip exists then.
    const double alpha = p.g.fadescherm ? p.g.fadescherm->alpha : 0;
    p.h.deactivate();
    p.h.tick(30);
    EXPECT_DOUBLE_EQ(p.g.scene.spr_doos->x, x);
    EXPECT_EQ(p.g.pauzetel, 10);
    if (p.g.fadescherm) {
        EXPECT_DOUBLE_EQ(p.g.fadescherm->alpha, alpha);
    }
    p.h.activate();
    // t 0 to 9 ran before the pause, so 32 more ticks reach t 41 as long as the 30 background
    // ticks did not count.
    p.h.tick(32);
    EXPECT_TRUE(p.has("levelLoop"));
}

TEST(LevelScene, BoxAndButtonsFollowTheScreenHeight) {
    HarnessOptions tall;
    tall.width = 600;
    tall.height = 1000;  // H 500
    HarnessOptions plain;
    plain.width = 600;
    plain.height = 800;  // H 400: the authored layout
    LevelPlay a(1, tall), b(1, plain);
    EXPECT_EQ(a.g.sceneschermhoogte, 500);
    EXPECT_EQ(b.g.sceneschermhoogte, 400);
    // A half height larger by 100 moves the box down by just 40, while the restart button below
    // follows the edge in full, from 350 to 450.
    EXPECT_DOUBLE_EQ(a.g.scene.spr_doos->y - b.g.scene.spr_doos->y, 40);
    for (LevelPlay* p : {&a, &b}) {
        const double boxY = p->g.scene.spr_doos->y;
        EXPECT_DOUBLE_EQ(p->g.scene.spr_doosvoor->y, boxY);
        EXPECT_DOUBLE_EQ(p->g.scene.bal->y, boxY);
        EXPECT_DOUBLE_EQ(p->g.scene.buttonnext->y, boxY - 125);
        EXPECT_DOUBLE_EQ(p->g.scene.stars->y, boxY - 230);
        EXPECT_DOUBLE_EQ(p->g.scene.buttonretry->y, boxY - 165);
        EXPECT_DOUBLE_EQ(p->g.scene.buttonback->y, -p->g.sceneschermhoogte + 50);
        EXPECT_DOUBLE_EQ(p->g.scene.buttonrestart->y, p->g.sceneschermhoogte - 50);
        EXPECT_EQ(p->g.scene.bulb->currentFrame(), 2);
    }
}

TEST(LevelScene, TargetBallScaleFollowsTheLevelAndIsUndoneForTheNext) {
    struct Row {
        int level;
        double factor, dy;
    };
    const Row rows[] = {{10, 0.6, -12.5}, {21, 0.6, -12.5}, {58, 0.6, -12.5},
                        {44, 0.75, -8.5}, {81, 0.75, -8.5}, {68, 0.55, 0},
                        {26, 0.85, -6},   {1, 1, 0},        {59, 1, 0}};
    LevelPlay p(58);
    Main& g = p.g;
    Clip& target = *g.scene.targetBal;
    // The rows share one scene, so a factor multiplied onto the previous level's scale would show:
    // level 21 after level 10 would give 0.36 instead of 0.6. The closing rows with factor 1 check
    // that scale and offset return to the originals.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        g.lvl = r.level;
        g.setup_Level();
        g.setup_scaling_op_doos();
        EXPECT_DOUBLE_EQ(target.scaleX, g.origdoosscalex * r.factor);
        EXPECT_DOUBLE_EQ(target.scaleY, g.origdoosscaley * r.factor);
        EXPECT_DOUBLE_EQ(target.y, g.origdoosbaly + r.dy);
    }
}

}  // namespace
}  // namespace vx::test
