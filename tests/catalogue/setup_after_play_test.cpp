// The level set-up inside the game's own flow: a restart in the middle of a played attempt
// takes everything worn off the ball, brings the feet back to stage 1 and the pots back to
// their colours and rewires the level's own buttons; the set-up after the last level keeps
// that level's flags.

#include <gtest/gtest.h>

#include <cstring>

#include "catalogue/buttons.h"
#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "support/game_level.h"

namespace vx::test {
namespace {

TEST(SetUpAfterPlay, RestartWithFeetHammeredPaintedAndGlassesOn) {
    LevelPlay p(44);  // colours 2, 3, 7, 6; small glasses, glasses, feet, hammer
    Main& g = p.g;
    p.open();
    ASSERT_TRUE(p.act(29));  // the feet
    ASSERT_TRUE(p.act(30));  // the hammer: stage 2
    ASSERT_TRUE(p.act(1));   // a dip on the feet
    ASSERT_TRUE(p.act(23));  // the small glasses
    ASSERT_TRUE(g.used_voetl && g.used_brilmini);
    ASSERT_EQ(g.voetlenl, 2);
    ASSERT_TRUE(g.bal.shown(Part::voetl));
    ASSERT_EQ(g.bal.frame(Part::voetl), 2);
    ASSERT_NE(g.bal.frame(Part::b1), 1);
    ASSERT_TRUE(g.scene.buttonrestart->shown);

    ASSERT_TRUE(p.h.press("buttonrestart"));
    EXPECT_FALSE(g.used_voetl);
    EXPECT_FALSE(g.used_brilmini);
    EXPECT_EQ(g.voetlenl, 1);
    for (Part worn : {Part::voetl, Part::voetr, Part::brilmini, Part::brilminivoor})
        EXPECT_FALSE(g.bal.shown(worn)) << partName(worn);
    // The feet keep their stage picture, hidden; their paint goes; the glasses' picture resets.
    EXPECT_EQ(g.bal.frame(Part::voetl), 2);
    EXPECT_EQ(g.bal.childFrame(PartChild::voetl_voet), 1);
    EXPECT_EQ(g.bal.childFrame(PartChild::voetr_voet), 1);
    EXPECT_EQ(g.bal.frame(Part::brilmini), 1);
    const LevelRecord& r = levelRecord(44);
    for (Part start : r.start) {
        EXPECT_TRUE(g.bal.shown(start)) << partName(start);
        EXPECT_EQ(g.bal.frame(start), 1) << partName(start);
    }
    EXPECT_EQ(g.level_perfect, r.par);
    // Every element is back on the scene at once: the feet on their platform at rest, the
    // four colour pots at their colours, and slot 5 (a tool code in the pot table) stays away.
    EXPECT_TRUE(g.elementsArray.empty());
    EXPECT_EQ(g.elementsAwayArray.size(), r.elements.size());
    EXPECT_TRUE(g.scene.tool[10]->shown);
    EXPECT_EQ(g.scene.tool[10]->currentFrame(), 1);
    EXPECT_TRUE(g.scene.platform[static_cast<size_t>(index(ToolPlatform::plat_voetl))]->shown);
    EXPECT_TRUE(g.scene.tool[4]->shown);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(g.scene.verf[static_cast<size_t>(k)]->shown) << k;
        EXPECT_EQ(g.scene.verfPaint[static_cast<size_t>(k)]->currentFrame(),
                  r.elements[static_cast<size_t>(k - 1)])
            << k;
    }
    EXPECT_FALSE(g.scene.verf[5]->shown);
    // Nothing answers until the rise has ended; then the level's own set is wired.
    EXPECT_FALSE(p.h.press("toolbutton10"));
    p.h.tick(20);
    EXPECT_TRUE(p.has("levelLoop"));
    EXPECT_FALSE(p.h.press("verfbutton5"));
    const ButtonSet set = buttonSet(44);
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(g.scene.toolbutton[static_cast<size_t>(n)]->shown,
                  set.tool[static_cast<size_t>(n)])
            << n;
    EXPECT_TRUE(p.act(29));
    EXPECT_TRUE(g.used_voetl);
    EXPECT_EQ(g.bal.frame(Part::voetl), 1);  // worn again at stage 1
}

// Level 100 played to its solve and left by next: the exit's set-up runs once more with level
// 101, which has no record. It keeps level 100's tool flags and pot table, writes 101 on the
// box, and the scene goes for the interlude in the same tick.
TEST(SetUpAfterPlay, TheSetUpAfterTheLastLevelKeepsItsFlags) {
    LevelPlay p(100);
    Main& g = p.g;
    p.open();
    for (int32_t code : solutions[99]) ASSERT_TRUE(p.act(code)) << code;
    p.until("solutionLoop");
    for (int i = 0; i < 100 && p.has("solutionLoop"); ++i) p.h.tick();
    ASSERT_EQ(g.lvl, 101);
    const ToolPresence presence = g;
    const std::vector<int32_t> pots = g.verfArray;
    ASSERT_TRUE(g.level_met_beanie && g.level_met_ghosttopb && g.level_met_ghostb);

    ASSERT_TRUE(p.h.press("buttonnext"));
    p.h.tick(25);  // t 0 to 24: the box slides out
    ASSERT_TRUE(g.sceneScherm);
    p.h.tick();  // t 25: the set-up, then the interlude
    EXPECT_FALSE(g.scene.bound());
    EXPECT_EQ(g.level_perfect, 1);
    EXPECT_EQ(std::memcmp(&presence, static_cast<ToolPresence*>(&g), sizeof presence), 0);
    EXPECT_EQ(g.verfArray, pots);
    EXPECT_EQ(g.thedigit3, 1);
    EXPECT_EQ(g.thedigit2, 10);
    EXPECT_EQ(g.thedigit1, 1);
}

}  // namespace
}  // namespace vx::test
