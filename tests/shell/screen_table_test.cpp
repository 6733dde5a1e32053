// The screen table that the back key and the music read, and the level scene's teardown on it.
#include <gtest/gtest.h>

#include <set>

#include "shell/screen_table.h"
#include "support/harness.h"

namespace vx {
namespace {

using test::Harness;

// A row the back key leaves by must name its teardown and the screen that follows: a missing
// one would be a call through a null member pointer.
TEST(ScreenTable, EveryStateHasOneRowAndEveryLeaveKnowsItsWayOut) {
    std::set<int32_t> seen;
    for (const ScreenStateRow& row : screenStates()) {
        SCOPED_TRACE(row.state);
        EXPECT_TRUE(seen.insert(row.state).second);
        if (row.back == BackKey::Leave) {
            EXPECT_NE(row.teardown, nullptr);
            EXPECT_NE(row.next, nullptr);
        }
    }
    EXPECT_EQ(seen, std::set<int32_t>(kBackStates.begin(), kBackStates.end()));
    EXPECT_EQ(screenStateRow(3), nullptr);
}

TEST(ScreenTable, LeavingAStateThatIsNotLeftChangesNothing) {
    Harness h;
    for (int32_t state :
         std::initializer_list<int32_t>{BACK_SPLASH, BACK_MENU, BACK_INTERLUDE, 3}) {
        h.game->pauzetel = 7;
        h.game->leaveScreenOfState(state);
        EXPECT_EQ(h.game->pauzetel, 7);
    }
}

// The level's back teardown (its back button and the back key): nothing of the scene stays.
TEST(LevelScene, TheBackTeardownLeavesNothingBehind) {
    Harness h;
    h.game->startAtLevel(3);
    h.tick(60);  // the entry is over, the back button shows
    ASSERT_TRUE(h.game->levelBackShown());
    ASSERT_FALSE(h.audio.looping().empty());
    h.game->tearDownLevelScene();
    EXPECT_TRUE(h.leftovers().none());
    EXPECT_FALSE(h.game->sceneScherm);
    EXPECT_FALSE(h.game->scene.bound());
    EXPECT_TRUE(h.audio.looping().empty());
    EXPECT_FALSE(h.game->levelBackShown());
}

}  // namespace
}  // namespace vx
