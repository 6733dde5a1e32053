// Leaving a level: next and retry slide the closed box out and bring the following level in
// on the same scene, the milestone levels hand over to the interlude, back drops the scene.

#include <gtest/gtest.h>

#include "support/game_level.h"

namespace vx::test {
namespace {

// Solves level 1 with `wrong` extra dips and runs the solved sequence to its end.
void solveLevel1(LevelPlay& p, int wrong) {
    p.open();
    for (int i = 0; i < wrong; ++i) ASSERT_TRUE(p.act(1));
    ASSERT_TRUE(p.act(3));
    p.until("solutionLoop");
    for (int i = 0; i < 100 && p.has("solutionLoop"); ++i) p.h.tick();
}

TEST(Exit, RetrySlidesOutToTheRightAndPlaysTheLevelAgain) {
    LevelPlay p(1);
    Main& g = p.g;
    solveLevel1(p, 1);  // two stars
    ASSERT_TRUE(g.scene.buttonretry->shown);
    ASSERT_EQ(g.lvl, 2);
    Clip* scene = g.sceneScherm.get();
    const int slides = p.count("snd_slide");

    ASSERT_TRUE(p.h.press("buttonretry"));
    EXPECT_EQ(g.lvl, 1);
    EXPECT_EQ(p.count("snd_slide"), slides);  // retry makes no sound
    EXPECT_FALSE(g.scene.buttonnext->shown || g.scene.buttonretry->shown || g.scene.stars->shown);
    EXPECT_FALSE(p.h.press("buttonnext"));
    p.h.tick();  // t 0: nothing moves, the cogwheel starts at 0
    EXPECT_DOUBLE_EQ(g.scene.spr_doos->x, 6);
    EXPECT_DOUBLE_EQ(g.scene.tandwiel->rotation, 0);
    p.h.tick(24);  // t 24: out to the right
    EXPECT_DOUBLE_EQ(g.scene.spr_doos->x, 506);
    EXPECT_DOUBLE_EQ(g.scene.bal->x, 506);
    EXPECT_EQ(g.scene.spr_doos->currentFrame(), 22);  // closed
    p.h.tick();                                       // t 25
    EXPECT_DOUBLE_EQ(g.scene.tandwiel->rotation, -46);
    EXPECT_TRUE(p.has("start_Level"));
    p.h.tick(41);  // the entry from t 1 to 41
    EXPECT_TRUE(p.has("levelLoop"));
    EXPECT_EQ(g.sceneScherm.get(), scene);
    EXPECT_EQ(g.lvl, 1);
    EXPECT_EQ(g.bal.frame(Part::b1), 1);
}

TEST(Exit, MilestoneLevelsHandOverToTheInterludeOnNextOnly) {
    struct Row {
        int32_t raised;  // lvl as the solved sequence leaves it
        bool retry;
        bool sameScene;
    };
    const Row rows[] = {{10, false, true},  {11, false, false},  {11, true, true},
                        {51, false, false}, {101, false, false}, {101, true, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.raised * 10 + r.retry);
        LevelPlay p(1);
        Main& g = p.g;
        p.open();
        // As the solved sequence leaves the scene: its level raised, next and retry wired.
        g.lvl = r.raised;
        g.scene.buttonnext->shown = true;
        g.scene.buttonretry->shown = r.retry;
        ClipPtr scene = g.sceneScherm;
        Clip& back = *g.scene.buttonback;
        TouchEvent e;
        r.retry ? g.onRetryClickEvent(e) : g.onNextClickEvent(e);
        p.h.tick(26);
        EXPECT_EQ(g.sceneScherm == scene, r.sameScene);
        EXPECT_EQ(scene->parent() != nullptr, r.sameScene);
        EXPECT_EQ(back.hasListener(TouchKind::Down, "onBackClickEvent"), r.sameScene);
        EXPECT_EQ(g.lvl, r.retry ? r.raised - 1 : r.raised);
    }
}

TEST(Exit, StandsStillInTheBackground) {
    LevelPlay p(1);
    solveLevel1(p, 0);
    ASSERT_TRUE(p.h.press("buttonnext"));
    p.h.tick(10);
    const double x = p.g.scene.spr_doos->x, turn = p.g.scene.tandwiel->rotation;
    p.h.deactivate();
    p.h.tick(30);
    EXPECT_DOUBLE_EQ(p.g.scene.spr_doos->x, x);
    EXPECT_DOUBLE_EQ(p.g.scene.tandwiel->rotation, turn);
    p.h.activate();
    p.h.tick(16);
    EXPECT_TRUE(p.has("start_Level"));
}

TEST(Back, DuringAnActionDropsTheSceneAtOnce) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        LevelPlay p(1);
        Main& g = p.g;
        p.open();
        ASSERT_FALSE(p.h.audio.looping().empty());  // the game song
        ASSERT_TRUE(p.h.press(buttonFor(1)));
        p.h.tick(8);
        ClipPtr scene = g.sceneScherm;
        Clip& hint = *g.scene.buttonhint;
        if (key) {
            EXPECT_TRUE(p.h.back());
        } else {
            ASSERT_TRUE(p.h.press("buttonback"));
        }
        EXPECT_EQ(p.h.screenSymbol(), "atkgame");  // the title intro, built at once
        EXPECT_EQ(scene->parent(), nullptr);
        EXPECT_FALSE(hint.hasListener(TouchKind::Down, "onHintClickEvent"));
        EXPECT_FALSE(p.has("levelLoop"));
        EXPECT_TRUE(p.h.audio.looping().empty());
        EXPECT_EQ(g.pauzetel, -1);
        p.h.tick(30);  // nothing of the level runs on; the intro counts from its tick 0
        EXPECT_EQ(g.pauzetel, 29);
        EXPECT_EQ(p.h.leftovers().handlers, std::vector<std::string>{"intro_loop"});
    }
}

TEST(Back, IsSwallowedWhileTheBackButtonIsHidden) {
    // The solved pause and the solved sequence; the entry and the hint have their own tests.
    LevelPlay p(1);
    p.open();
    ASSERT_TRUE(p.act(3));
    for (int i = 0; i < 120; i += 10) {
        EXPECT_FALSE(p.h.press("buttonback"));
        EXPECT_TRUE(p.h.back());
        EXPECT_TRUE(p.g.sceneScherm);
        EXPECT_EQ(p.g.backstatus, 2);
        p.h.tick(10);
    }
    EXPECT_TRUE(p.g.scene.buttonnext->shown);
}

}  // namespace
}  // namespace vx::test
