// The level loop on the game's own level scene, entered as from the level select: the buttons
// are pressed where the player sees them, through the stage's touch rules.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalogue/solutions.h"
#include "support/harness.h"

namespace vx::test {
namespace {

bool haveGameLibrary() { return std::filesystem::exists(gameLibraryDir() + "/scene.json"); }

struct GameLevel {
    Harness h;
    Main& m;
    explicit GameLevel(int level) : m(*h.game) {
        m.startAtLevel(level);
        for (int i = 0; i < 300 && !h.ticker.has("levelLoop"); ++i) h.tick();
        h.tick(12);  // the fade overlay is gone
    }
    // Presses the action's button and runs it to its test; false when the button took nothing.
    bool act(int32_t code) {
        if (!h.press(buttonFor(code))) return false;
        for (int i = 0; i < 19; ++i) {
            h.tick();
            if (!m.toolgekozen || m.level_solved) break;
        }
        return true;
    }
};

TEST(RealScene, TellingSolutionsPlayedOnTheGameScene) {
    if (!haveGameLibrary()) GTEST_SKIP() << "no game library";
    for (int level : {1, 4, 12, 44, 100}) {
        SCOPED_TRACE(level);
        GameLevel g(level);
        ASSERT_TRUE(g.h.ticker.has("levelLoop"));
        const SolutionRow& row = solutions[static_cast<size_t>(level - 1)];
        for (size_t i = 0; i < row.size(); ++i) {
            ASSERT_TRUE(g.act(row[i])) << "the button of code " << row[i] << " took no press";
            EXPECT_EQ(g.m.level_solved, i + 1 == row.size()) << "after action " << i + 1;
        }
        g.h.tick(32);
        EXPECT_TRUE(g.h.ticker.has("solutionLoop"));
    }
}

TEST(RealScene, SpiderOverTheHelmetDipsOnTheGameScene) {
    if (!haveGameLibrary()) GTEST_SKIP() << "no game library";
    GameLevel g(5);
    ASSERT_TRUE(g.act(20));
    ASSERT_TRUE(g.act(21));
    ASSERT_TRUE(g.h.press("verfbutton3"));
    g.h.tick(7);
    Clip& ball = *g.m.scene.bal;
    EXPECT_DOUBLE_EQ(ball.y, g.m.tooly - 43);
    EXPECT_EQ(ball.child("spin").currentFrame(), 5);
    EXPECT_FALSE(ball.child("b1").shown);
    g.h.tick(7);
    EXPECT_EQ(ball.child("spin").currentFrame(), 4);
    EXPECT_TRUE(ball.child("b1").shown);
}

}  // namespace
}  // namespace vx::test
