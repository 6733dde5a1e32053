// The level catalogue and its hint rows hold together: every row solves its level at its last
// code and not before, the big rows fill the tool stack, and copying a hint earns three stars.

#include <gtest/gtest.h>

#include "catalogue/level_setup.h"
#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "rules/actions.h"
#include "support/game_level.h"

namespace vx {
namespace {

int32_t wornCount(actions::PlayState& s) {
    int32_t n = 0;
    for (int32_t* slot : actions::toolSlots(s)) n += *slot != 0;
    return n;
}

TEST(Catalogue, EveryRowSolvesOnlyAtItsLastCodeWithParMoves) {
    for (int32_t lvl = 1; lvl <= kLevelCount; ++lvl) {
        SCOPED_TRACE(lvl);
        const SolutionRow& row = solutions[static_cast<size_t>(lvl - 1)];
        ASSERT_FALSE(row.empty());
        actions::PlayState s = actions::startState(lvl);
        for (size_t i = 0; i < row.size(); ++i) {
            ASSERT_EQ(actions::act(s, row[i]), actions::Outcome::Done) << "code " << i + 1;
            // Played without its last code the row leaves the level unsolved.
            ASSERT_EQ(actions::accepted(s), i + 1 == row.size()) << "after code " << i + 1;
        }
        EXPECT_EQ(s.counted, levelRecord(lvl).par);
    }
}

TEST(Catalogue, TheLongestRowsWearFiveToolsAtOnce) {
    for (int32_t lvl : {82, 93}) {
        actions::PlayState s = actions::startState(lvl);
        int32_t most = 0;
        for (int32_t code : solutions[static_cast<size_t>(lvl - 1)]) {
            actions::act(s, code);
            most = std::max(most, wornCount(s));
        }
        EXPECT_EQ(most, 5) << "level " << lvl;
        EXPECT_EQ(wornCount(s), 0) << "level " << lvl;
    }
}

TEST(Catalogue, ASecondSetUpFindsTheWholeElementList) {
    for (int32_t lvl : {1, 12, 79, 100}) {
        LevelElements e;
        WornFlags w;
        ToolPresence t;
        GrowthState g;
        LayerState l;
        BoxState b;
        Ball bal, target;
        const LevelSetupState s{lvl, e, w, t, g, l, b, bal, target};
        setupLevelModel(s);
        e.elementsArray.clear();  // the reveals of the first attempt took every entry
        setupLevelModel(s);
        EXPECT_EQ(e.elementsArray, levelRecord(lvl).elements) << "level " << lvl;
    }
}

TEST(Catalogue, CopyingTheHintOfLevel46EarnsThreeStars) {
    test::LevelPlay p(46);
    p.open();
    for (int32_t code : solutions[45]) ASSERT_TRUE(p.act(code)) << code;
    p.until("solutionLoop");
    p.h.tick(80);
    EXPECT_EQ(p.g.level_perfect, 3);
    EXPECT_EQ(p.g.ballstars, 3);
    EXPECT_EQ(p.g.starsarray[46], 3);
}

// The same tool functions act on the game object itself, where the level loop calls them.
TEST(Catalogue, ToolFunctionsActOnTheGameObject) {
    test::LevelPlay p(44);
    p.open();
    Main& g = p.g;
    EXPECT_EQ(actions::putOn(g, 29), actions::PutOn::Worn);
    EXPECT_TRUE(g.used_voetl);
    EXPECT_TRUE(actions::hammerBlow(g));
    EXPECT_EQ(g.voetlenl, 2);
    EXPECT_EQ(actions::putOn(g, 29), actions::PutOn::AlreadyWorn);
    EXPECT_EQ(actions::takeOff(g), 29);
    EXPECT_FALSE(g.used_voetl);
    EXPECT_EQ(g.voetlenl, 1);
    EXPECT_EQ(g.bal.childFrame(PartChild::voetl_voet), 1);
    EXPECT_EQ(actions::last_tool(g), 0);
}

}  // namespace
}  // namespace vx
