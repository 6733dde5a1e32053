// Levels played by hand with their stored moves, to the solved box and beyond.

#include <gtest/gtest.h>

#include "support/game_level.h"

namespace vx::test {
namespace {

// Opens level n and presses its stored moves one by one; false when a press was not taken.
bool playStoredMoves(LevelPlay& p, int32_t n) {
    p.open();
    for (int32_t code : solutions[static_cast<size_t>(n - 1)])
        if (!p.act(code)) return false;
    return p.g.level_solved;
}

TEST(PlayedLevels, WithFeetOnTheBallStopsEightUnitsHigherInTheBox) {
    LevelPlay p(44);
    ASSERT_TRUE(playStoredMoves(p, 44));
    ASSERT_TRUE(p.g.used_voetl);
    p.until("solutionLoop");
    while (p.g.sol_tel <= 40) p.h.tick();
    EXPECT_DOUBLE_EQ(p.g.scene.bal->y, p.g.scene.spr_doos->y - 8);
    while (p.has("solutionLoop")) p.h.tick();
    EXPECT_EQ(p.g.ballstars, 3);  // the stored moves are par
}

TEST(PlayedLevels, TheLastLevelStoresLevel101AndNextLeavesTheScene) {
    HarnessOptions o;
    o.stored = nlohmann::json{{"sohigh", 100}};
    LevelPlay p(100, o);
    ASSERT_TRUE(playStoredMoves(p, 100));
    p.until("solutionLoop");
    while (p.has("solutionLoop")) p.h.tick();
    EXPECT_EQ(p.g.lvl, 101);
    EXPECT_EQ(p.g.hoogste, 101);
    EXPECT_EQ(p.h.record().committed()["sohigh"], 101);
    EXPECT_EQ(p.h.record().committed()["starsarray"][100], p.g.ballstars);

    ClipPtr scene = p.g.sceneScherm;
    ASSERT_TRUE(p.h.press("buttonnext"));
    p.h.tick(26);
    EXPECT_EQ(scene->parent(), nullptr);  // the interlude follows
    EXPECT_NE(p.g.sceneScherm, scene);
}

}  // namespace
}  // namespace vx::test
