// The plain dip rules: which regions take the paint under which worn tools and feet stages.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "rules/cover_table.h"
#include "rules/rules.h"

namespace vx {
namespace {

using enum Part;

// The tool's table entry holds a pointer to its member of WornFlags, so the flag is set directly:
// no refusal rule runs and the stack stays out of it. Rows may therefore combine tools freely.
void wear(WornFlags& w, Tool t) { w.*tool(t).worn = true; }

// The rows are brace-initialised by position, so a field added or moved here must be matched in
// kDipCases.
struct DipCase {
    const char* what;
    int32_t lvl;
    std::vector<Tool> worn;
    // Copied into the growth state even when no feet are worn, so a row can show that the stage
    // alone covers nothing.
    int32_t stage;              // feet stage
    // Regions left out are checked too: they must stay at frame 1.
    std::vector<Part> painted;  // exactly these regions take the colour
    // The feet colour sits in child frames, apart from the regions, so it needs its own
    // expectation.
    bool feetPainted;
};

class DipCover : public ::testing::TestWithParam<DipCase> {};

TEST_P(DipCover, PaintsExactlyTheUncoveredRegions) {
    const DipCase& c = GetParam();
    WornFlags w;
    for (Tool t : c.worn) wear(w, t);
    GrowthState g;
    g.voetlenl = c.stage;
    bool plus = false;
    Ball bal;
    const int32_t colour = 3;
    // The colour is passed in directly, so the level's own pot table plays no part. Colour n shows
    // as frame n + 1: here 3 gives frame 4, while 1 means unpainted.
    rules::dip(c.lvl, 2, colour, w, g, plus, bal);
    // Walking over every part, not just the listed ones, is what catches a region painted by
    // mistake.
    for (int i = 0; i < kPartCount; ++i) {
        const Part p = static_cast<Part>(i);
        const bool expect = std::find(c.painted.begin(), c.painted.end(), p) != c.painted.end();
        EXPECT_EQ(bal.frame(p), expect ? colour + 1 : 1) << c.what << ": " << partName(p);
    }
    const int32_t feet = c.feetPainted ? colour + 1 : 1;
    EXPECT_EQ(bal.childFrame(PartChild::voetl_voet), feet) << c.what;
    EXPECT_EQ(bal.childFrame(PartChild::voetr_voet), feet) << c.what;
}

// Neighbouring rows differ in one condition to isolate its effect. With the feet worn, level 44
// paints only b1 at stage 1; stage 2 adds riembband, oog and oogmini. Level 74 at stage 3 without
// feet also paints b2, which the worn feet keep bare in level 81.
const DipCase kDipCases[] = {
    {"level 1", 1, {}, 1, {b1}, false},
    {"level 2, helmet", 2, {Tool::helm}, 1, {b1}, false},
    {"level 2, nothing", 2, {}, 1, {b1, b2}, false},
    {"level 19, left hand only", 19, {Tool::handl}, 1, {b1, flipr, riembband}, false},
    {"level 30, both hands", 30, {Tool::handl, Tool::handr}, 1, {b1}, false},
    {"level 14, both hands as one tool", 14, {Tool::handen}, 1, {b1}, false},
    {"level 43, both b hands", 43, {Tool::handlb, Tool::handrb}, 1, {b1, holbottom2}, false},
    {"level 79, both b hands and ghost bottom b",
     79,
     {Tool::handlb, Tool::handrb, Tool::ghostbottomb},
     1,
     {holbottom2},
     false},
    {"level 56, left b hand only",
     56,
     {Tool::handlb},
     1,
     {b1, flipr, fliponderr, riembband, holr, holbottomr, holbottomm, holbottom2},
     false},
    {"level 93, right b hand and beanie",
     93,
     {Tool::handrb, Tool::beanie},
     1,
     {b1, fliponderl, riembband, holbottoml, holbottomm, holbottom2},
     false},
    {"level 10, feet not worn", 10, {}, 1, {b1, b2, oogmini, riembband}, false},
    {"level 10, feet worn", 10, {Tool::voetl}, 1, {b1}, true},
    {"level 44, feet at stage 1", 44, {Tool::voetl}, 1, {b1}, true},
    {"level 44, feet at stage 2", 44, {Tool::voetl}, 2, {b1, riembband, oog, oogmini}, true},
    {"level 81, feet at stage 3",
     81,
     {Tool::voetl},
     3,
     {b1, riembband, riembband2, oog, oog2, oogmini, oogmini2},
     true},
    {"level 58, feet at stage 3 under the glasses",
     58,
     {Tool::voetl, Tool::bril},
     3,
     {b1, riembband, riembband2},
     true},
    {"level 74, stage 3 but no feet worn",
     74,
     {},
     3,
     {b1, b2, riembband, riembband2, oog, oog2, oogmini, oogmini2},
     false},
    {"level 87, ghost feet at stage 1", 87, {Tool::voetghost}, 1, {b1, oogbig}, true},
    {"level 89, ghost feet at stage 2 with the ghost",
     89,
     {Tool::voetghost, Tool::ghost},
     2,
     {oogbig, oogbig3, oogmini},
     true},
    {"level 97, ghost feet at stage 3",
     97,
     {Tool::voetghost},
     3,
     {b1, oogbig, oogbig3, oogbig4, riembband, riembband2, oogmini, oogmini2},
     true},
    {"level 26, ghost feet", 26, {Tool::voetghost}, 1, {b1, oogbig}, true},
    {"level 50, ghost and helmet",
     50,
     {Tool::ghost, Tool::helm},
     1,
     {oogmini, oogbig, oogbig3},
     false},
    {"level 70, strap and strap v", 70, {Tool::riem, Tool::riemv}, 1, {b1, riembband}, false},
    {"level 84, strap b", 84, {Tool::riemb}, 1, {b1, b2, riemvband, riemvband2}, false},
    {"level 100, ghost b", 100, {Tool::ghostb}, 1, {oogbig, oogbig2, holoog, holoogbottom}, false},
    {"level 12 is a garden: no region", 12, {}, 1, {}, false},
};
// Each row runs as a separate test named by its index, so a row inserted in the middle renumbers
// those after it; the text in `what` identifies a row reliably.
INSTANTIATE_TEST_SUITE_P(Rows, DipCover, ::testing::ValuesIn(kDipCases));

TEST(Dip, NewFrameNeverDependsOnTheOldOne) {
    // Level 25 after a flame: the dots and b1 burnt.
    Ball bal;
    // A flame adds 10 to a region's frame, so 11 is an unpainted region (frame 1) after burning.
    for (Part p : {b1, stip1, stip2}) bal.setFrame(p, 11);
    WornFlags w;
    GrowthState g;
    bool plus = false;
    // In level 25 this flag covers both dots but leaves b1 open, so one dip shows a repainted and
    // an untouched burnt region.
    w.used_spin = true;
    rules::dip(25, 1, 7, w, g, plus, bal);  // colour 7 paints frame 8
    EXPECT_EQ(bal.frame(b1), 8);
    EXPECT_EQ(bal.frame(stip1), 11);  // covered: stays burnt
    EXPECT_EQ(bal.frame(stip2), 11);
    w.used_spin = false;
    // Now uncovered, the dots go from 11 and b1 from 8 to the same frame 3.
    rules::dip(25, 2, 2, w, g, plus, bal);
    const Ball once = bal;
    // Repeating the dip must leave the whole ball equal to the copy, not only the three regions.
    rules::dip(25, 2, 2, w, g, plus, bal);
    for (Part p : {b1, stip1, stip2}) EXPECT_EQ(bal.frame(p), 3) << partName(p);
    EXPECT_TRUE(bal.sameState(once));
}

TEST(Dip, FeetColourNeedsTheFeetWornAndOnlyTheFeetLevelsPaintIt) {
    WornFlags w;
    GrowthState g;
    bool plus = false;
    Ball bal;
    w.used_voetl = true;  // worn flag set in a level without feet: no feet colour
    rules::dip(1, 1, 4, w, g, plus, bal);
    EXPECT_EQ(bal.childFrame(PartChild::voetl_voet), 1);
    // Cleared so that the next dip sees the ghost feet alone.
    w.used_voetl = false;
    w.used_voetghost = true;  // the ghost feet are not the feet of level 21
    rules::dip(21, 1, 4, w, g, plus, bal);
    EXPECT_EQ(bal.childFrame(PartChild::voetl_voet), 1);
}

TEST(Dip, NoRulesOutsideTheLevelsOrPotSlots) {
    WornFlags w;
    GrowthState g;
    bool plus = false;
    Ball bal;
    // A true result would tell the caller to empty the move count, so a level without rules must
    // give false.
    for (int32_t lvl : {0, 101, -5}) EXPECT_FALSE(rules::dip(lvl, 1, 3, w, g, plus, bal));
    // Pot slots run from 1 to 5; 0 and 6 are the nearest values outside.
    rules::dip(1, 0, 3, w, g, plus, bal);
    rules::dip(1, 6, 3, w, g, plus, bal);
    rules::dip(1, 1, 0, w, g, plus, bal);   // an empty slot paints nothing
    rules::dip(1, 1, 26, w, g, plus, bal);  // nor does a tool's code
    // One comparison with a fresh ball covers all the calls above, including those with a bad
    // level.
    EXPECT_TRUE(bal.sameState(Ball{}));
}

TEST(CoverTable, GroupsAndKinds) {
    const auto table = rules::coverTable();
    ASSERT_EQ(table.size(), 43u);
    int garden = 0, levels = 0;
    for (const rules::CoverRow& r : table) {
        garden += r.kind == rules::DipKind::garden;
        levels += static_cast<int>(r.levels().size());
        // Addresses are compared, so coverTable must give a view of the same storage coverRow
        // points into, not a copy. A level listed in two rows would fail for one of them.
        for (int32_t l : r.levels()) EXPECT_EQ(rules::coverRow(l), &r) << "level " << l;
    }
    EXPECT_EQ(garden, 5);
    EXPECT_EQ(levels, 100);
    EXPECT_EQ(rules::coverRow(0), nullptr);
    EXPECT_EQ(rules::coverRow(101), nullptr);
    EXPECT_EQ(rules::coverRow(31)->kind, rules::DipKind::plus);
    EXPECT_EQ(rules::coverRow(61)->kind, rules::DipKind::plus);
    EXPECT_EQ(rules::coverRow(41)->kind, rules::DipKind::variant);
    EXPECT_EQ(rules::coverRow(71)->kind, rules::DipKind::variant);
}

}  // namespace
}  // namespace vx
