// The rules as the level loop calls them on the game object: the pot table, the counted moves
// and the level set-up's start state, with no level scene.

#include <gtest/gtest.h>

#include "catalogue/levels.h"
#include "rules/acceptance.h"
#include "support/harness.h"

namespace vx {
namespace {

using enum Part;

test::HarnessOptions noStart() {
    test::HarnessOptions o;
    o.callInit = false;
    return o;
}

TEST(MainRules, TheDipTakesItsColourFromThePotTable) {
    test::Harness h(noStart());
    Main& m = *h.game;
    m.lvl = 1;  // pots 2, 4, 3, 1, 5
    m.setup_Level();
    m.toolnr = 2;
    m.verfBal();
    EXPECT_EQ(m.bal.frame(b1), 5);
    EXPECT_FALSE(m.testsolution());
    m.toolnr = 3;  // colour 3, the target's
    m.verfBal();
    EXPECT_EQ(m.bal.frame(b1), 4);
    EXPECT_TRUE(m.testsolution());
    // A slot past the end of the pot table paints nothing.
    m.verfArray.resize(3);
    m.toolnr = 4;
    m.verfBal();
    EXPECT_EQ(m.bal.frame(b1), 4);
}

TEST(MainRules, AClearingDipEmptiesTheCountedMoves) {
    test::Harness h(noStart());
    Main& m = *h.game;
    m.lvl = 27;
    m.setup_Level();
    m.level_action = {1, 36, 36, 4};  // the clearing dip is recorded before it acts
    m.toolnr = 4;
    m.verfBal();
    EXPECT_TRUE(m.level_action.empty());
    m.level_action = {1, 4};
    m.used_helm = true;
    m.verfBal();
    EXPECT_EQ(m.level_action.size(), 2u);
}

TEST(MainRules, WateringGrowsTheSownZone) {
    test::Harness h(noStart());
    Main& m = *h.game;
    m.lvl = 12;
    m.setup_Level();
    m.toolnr = 4;
    m.verfBal();
    m.waterBal();
    m.waterBal();
    EXPECT_EQ(m.graslen, 3);
    EXPECT_EQ(m.bal.frame(gras), 2);
    EXPECT_TRUE(m.testsolution());
}

// Every level as the set-up leaves it fails its record; the regions a record tests stand on
// the start ball at frame 1.
TEST(MainRules, EveryLevelStartsUnsolved) {
    test::Harness h(noStart());
    Main& m = *h.game;
    for (int32_t l = 1; l <= 100; ++l) {
        m.lvl = l;
        m.setup_Level();
        EXPECT_FALSE(m.testsolution()) << "level " << l;
        const LevelRecord& r = levelRecord(l);
        if (r.elements.empty()) continue;  // not written yet
        for (const rules::Condition& c : rules::acceptanceRecord(l)) {
            if (c.kind != rules::CondKind::frame && c.kind != rules::CondKind::colour7) continue;
            if (c.subject == rules::kVoetlVoet) {
                EXPECT_EQ(m.bal.childFrame(PartChild::voetl_voet), 1) << l;
                continue;
            }
            const Part p = static_cast<Part>(c.subject);
            EXPECT_EQ(m.bal.frame(p), 1) << l << " " << partName(p);
            if (groupOf(p) == PartGroup::Paintable) {
                EXPECT_TRUE(r.startHas(p))
                    << "level " << l << " tests " << partName(p) << ", which its start ball lacks";
            }
        }
    }
}

}  // namespace
}  // namespace vx
