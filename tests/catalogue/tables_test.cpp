// The catalogue's constant tables: part names, element codes and pots, the tool table, the
// level records and the stored solutions.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/ball.h"
#include "catalogue/elements.h"
#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "catalogue/tools.h"

namespace vx {
namespace {

// Walks the enum by index below kPartCount and checks that partName and partByName undo each
// other. The set catches two parts sharing one name, which would make the lookup by name
// ambiguous.
TEST(PartNames, EveryPartRoundTripsAndNamesAreUnique) {
    std::set<std::string_view> seen;
    for (int i = 0; i < kPartCount; ++i) {
        const Part p = static_cast<Part>(i);
        const std::string_view n = partName(p);
        ASSERT_FALSE(n.empty());
        EXPECT_TRUE(seen.insert(n).second) << n;
        EXPECT_EQ(partByName(n), p) << n;
    }
    // The lookup must match whole names: "voet" is only the start of voetl and voetr and the name
    // of their child clip, so it finds no part.
    EXPECT_EQ(partByName("voet"), std::nullopt);
    EXPECT_EQ(partByName("bal"), std::nullopt);
    EXPECT_EQ(partByName(""), std::nullopt);
}

// The group's enum value is the index into counts, so this test depends on the order of PartGroup,
// and a fifth group would need a larger array. The four sizes add up to 83, which must equal
// kPartCount.
TEST(PartNames, GroupsHaveTheirSizes) {
    int counts[4] = {};
    for (int i = 0; i < kPartCount; ++i) ++counts[static_cast<int>(groupOf(static_cast<Part>(i)))];
    EXPECT_EQ(counts[0], 46);
    EXPECT_EQ(counts[1], 15);
    EXPECT_EQ(counts[2], 21);
    EXPECT_EQ(counts[3], 1);
    // The sizes alone would still pass if two parts swapped groups, so one known member of three
    // groups is pinned as well.
    EXPECT_EQ(groupOf(Part::holoogbottom), PartGroup::Paintable);
    EXPECT_EQ(groupOf(Part::zaad), PartGroup::Growth);
    EXPECT_EQ(groupOf(Part::beanie), PartGroup::Worn);
}

TEST(PartNames, ChildPathsStartAtTheirParent) {
    const std::pair<PartChild, const char*> cases[] = {
        {PartChild::voetl_voet, "voetl.voet"},
        {PartChild::voetr_voet, "voetr.voet"},
        {PartChild::b2_vorm, "b2.vorm.vorm"},
        {PartChild::oogbig2_oog, "oogbig2.oog"},
        {PartChild::holbottoml_hol, "holbottoml.hol"},
        {PartChild::holbottomr_hol, "holbottomr.hol"},
    };
    for (auto [c, path] : cases) {
        EXPECT_EQ(childPath(c), path);
        const std::string parent(partName(childParent(c)));
        // rfind with position 0 can only match at the start, so it works as a prefix test. The
        // added dot stops a parent whose name is merely a shorter beginning of the right one from
        // passing.
        EXPECT_EQ(std::string(path).rfind(parent + ".", 0), 0u) << path;
    }
}

// In these cases painting ignores the old frame and gives the colour plus one: colour 3 over frame
// 14 gives 4. Burning adds ten, so 4 becomes 14, and frame 9 is the last that can burn.
TEST(ColourFrames, PaintBurnVariant) {
    EXPECT_EQ(colour::paint(14, 3), 4);  // a burnt region takes the plain colour frame
    EXPECT_EQ(colour::paint(24, 1), 2);
    EXPECT_TRUE(colour::canBurn(9));
    EXPECT_FALSE(colour::canBurn(10));
    EXPECT_EQ(colour::burn(4), 14);
    // Frames 2, 7 and 14 move up by twenty, while 1, 8, 20 and 22 all end on frame 8, so applying
    // the variant to 2 twice gives 22 and then 8.
    const std::pair<int, int> variants[] = {{1, 8},   {8, 8},  {2, 22}, {7, 27},
                                            {14, 34}, {22, 8}, {20, 8}};
    for (auto [f, v] : variants) EXPECT_EQ(colour::variant(f), v) << f;
}

// The samples sit on both sides of each range's edge: pots are 1 to 8 and 101 to 105, tools 10 to
// 34. Code 9 is neither.
TEST(Elements, CodesAndActions) {
    for (int32_t e : {1, 7, 8, 101, 105}) EXPECT_TRUE(isPotCode(e)) << e;
    for (int32_t e : {0, 9, 10, 34, 100, 106}) EXPECT_FALSE(isPotCode(e)) << e;
    EXPECT_TRUE(isToolElement(10));
    EXPECT_TRUE(isToolElement(34));
    EXPECT_FALSE(isToolElement(9));
    EXPECT_FALSE(isToolElement(35));
    // Actions 28, 30 and 36 are tools 9, 11 and 17, which have no worn flag. Action 29 between
    // them puts on the feet and costs no move, so the counted actions are not one unbroken range.
    for (int32_t a : {1, 5, 28, 30, 36}) EXPECT_TRUE(isCountedMove(a)) << a;
    for (int32_t a : {0, 6, 20, 29, 37, 44, 99}) EXPECT_FALSE(isCountedMove(a)) << a;
    EXPECT_EQ(potClipName(3), "verf3");
    EXPECT_EQ(potButtonName(5), "verfbutton5");
    // Slots run from 1 to 5; a number outside them gives an empty name.
    EXPECT_EQ(potClipName(0), "");
    EXPECT_EQ(potClipName(6), "");
}

// The slot depends on both code and level: 101 shows in slot 4 on level 12 but in slot 1 on level
// 27. The frame depends on the code alone. Code 8 is a pot but not a special one, so both answers
// are 0, which is free to mean "none" because slots start at 1.
TEST(Elements, SpecialPotsShowInTheirFixedSlot) {
    struct Case {
        int32_t lvl, code;
        int slot;
        int32_t frame;
    };
    const Case cases[] = {
        {12, 101, 4, 10}, {17, 101, 4, 10}, {45, 101, 4, 10}, {27, 101, 1, 10}, {95, 101, 1, 10},
        {35, 102, 2, 11}, {35, 103, 3, 12}, {27, 104, 4, 9},  {41, 105, 5, 13}, {31, 8, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(specialPotSlot(c.code, c.lvl), c.slot) << c.lvl << " " << c.code;
        EXPECT_EQ(specialPotFrame(c.code), c.frame) << c.code;
    }
    EXPECT_EQ(kGardenLevels.size(), 10u);
    EXPECT_TRUE(isGardenLevel(95));
    EXPECT_FALSE(isGardenLevel(44));
}

TEST(Elements, PotSlotsShownFollowTheList) {
    struct Case {
        int32_t lvl;
        std::vector<int32_t> list;
        std::string slots;  // shown slots 1-5 as digits
    };
    const Case cases[] = {
        {1, {2, 4, 3, 1, 5}, "12345"},
        {12, {101, 26}, "4"},                        // the seed pot's slot, not its position
        {27, {101, 104, 10, 26}, "14"},              // the clearing pot is second but shows in 4
        {41, {1, 6, 3, 105, 10, 13, 14}, "1235"},    // the variant pot is fourth, shows in 5
        {44, {2, 3, 7, 6, 13, 14, 19, 20}, "1234"},  // entry 5 is a tool code
        {25, {1, 2, 3, 11, 18}, "123"},
        {31, {1, 2, 3, 4, 8, 10}, "12345"},  // the plus pot in slot 5
        {95, {101, 102, 103, 104, 10, 26}, "1234"},
    };
    for (const Case& c : cases) {
        const auto shown = potSlotsShown(c.lvl, c.list);
        std::string got;
        // Slots are read in ascending order, so the string does not depend on the order of the
        // list. On level 27, 101 gives slot 1, 104 gives slot 4 and the tool codes 10 and 26 add
        // nothing, which makes "14".
        for (int k = 1; k <= 5; ++k)
            if (shown[static_cast<size_t>(k)]) got += static_cast<char>('0' + k);
        EXPECT_EQ(got, c.slots) << "level " << c.lvl;
        // Index 0 is no slot. It is also what specialPotSlot answers for an ordinary pot, so it
        // must not be marked as shown.
        EXPECT_FALSE(shown[0]);
    }
}

// One tool has three numbers: button n, action n + 19 and element n + 9, so the feet are button
// 10, action 29 and element 19. Comparing addresses proves that both lookups return the table's
// own row.
TEST(ToolTable, LookupsByEachNumbering) {
    for (int n = 1; n <= kToolCount; ++n) {
        ASSERT_EQ(toolByAction(n + 19), &tool(n));
        ASSERT_EQ(toolByElement(n + 9), &tool(n));
        EXPECT_EQ(tool(n).buttonName(), "toolbutton" + std::to_string(n));
    }
    for (int32_t a : {1, 5, 19, 45, 99}) EXPECT_EQ(toolByAction(a), nullptr) << a;
    for (int32_t e : {1, 8, 9, 35, 101}) EXPECT_EQ(toolByElement(e), nullptr) << e;
}

TEST(ToolTable, ScenePiecesOfTellingElements) {
    struct Case {
        int32_t element;
        const char* clip;
        const char* platform;
        ToolKind kind;
    };
    // The kind cannot be told from the platform: flamer, beanie and brilmini all stand without
    // one, yet flamer is an Effect and the other two are Instant.
    const Case cases[] = {
        {34, "ghostb", "plat_handl", ToolKind::Animated},  // ghost b borrows the left hand's
        {19, "voetl", "plat_voetl", ToolKind::Animated},
        {18, "flamer", "", ToolKind::Effect},
        {27, "beanie", "", ToolKind::Instant},
        {13, "brilmini", "", ToolKind::Instant},
        {20, "hammer", "plat_hammer", ToolKind::Effect},
        {26, "gieter", "plat_gieter", ToolKind::Effect},
        {30, "ghosttopb", "plat_ghostb", ToolKind::Animated},
        {31, "ghostbottomb", "plat_voetghostb", ToolKind::Animated},
    };
    for (const Case& c : cases) {
        const ToolRow* t = toolByElement(c.element);
        // This has to be an ASSERT, because the row is dereferenced right after it.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->name, c.clip);
        EXPECT_EQ(platformName(t->platform), c.platform) << c.clip;
        EXPECT_EQ(t->kind, c.kind) << c.clip;
    }
    // Twelve platforms, each named once.
    std::set<std::string_view> plats;
    // Fifteen tools have a platform and three platforms serve two tools each, so the set keeps
    // twelve names.
    for (const ToolRow& t : kTools)
        if (t.platform != ToolPlatform::None) plats.insert(platformName(t.platform));
    EXPECT_EQ(plats.size(), 12u);
}

TEST(ToolTable, WornAndPresenceFlagsPointAtTheirFields) {
    WornFlags w;
    // The row holds a pointer to member, so writing through it and then reading the named field
    // shows that the row points at the right flag.
    w.*(tool(10).worn) = true;
    EXPECT_TRUE(w.used_voetl);
    ToolPresence p;
    p.*(tool(16).presence) = true;
    p.*(tool(16).presence2) = true;
    EXPECT_TRUE(p.level_met_voet);
    EXPECT_TRUE(p.level_met_voetghost);
    EXPECT_EQ(tool(13).presence, tool(14).presence);  // both hands share level_met_hand
    EXPECT_EQ(tool(23).presence, tool(24).presence);
    // These rows hold a null member pointer, so code that goes through the table must test
    // presence before using it; the same goes for worn below.
    EXPECT_EQ(tool(9).presence, nullptr);
    EXPECT_EQ(tool(22).presence, nullptr);
    for (int n : {9, 11, 17}) EXPECT_EQ(tool(n).worn, nullptr);
    // Every worn flag is used by exactly one tool.
    std::vector<bool WornFlags::*> flags;
    // Pointers to members can be compared for equality but have no order, so a vector searched in
    // full is used instead of a set. Of the 25 tools three are not worn, which leaves 22 flags.
    for (const ToolRow& t : kTools) {
        if (!t.worn) continue;
        for (auto f : flags) EXPECT_NE(f, t.worn) << t.name;
        flags.push_back(t.worn);
    }
    EXPECT_EQ(flags.size(), 22u);
}

TEST(ToolTable, Refusals) {
    struct Case {
        int button;
        int wornButton;
        bool refused;
    };
    // Refusal is not symmetric: 1 is refused over 2, but 2 goes on over 1, and likewise 21 is
    // refused over 18 but not the other way round.
    const Case cases[] = {
        {1, 2, true},   {1, 3, true},    {1, 4, false},  {2, 3, true},   {3, 2, true},
        {2, 1, false},  {4, 1, true},    {5, 1, true},   {6, 1, true},   {7, 1, true},
        {8, 1, true},   {15, 1, true},   {19, 1, true},  {21, 18, true}, {25, 18, true},
        {21, 1, false}, {18, 21, false}, {10, 1, false}, {16, 1, false},
    };
    for (const Case& c : cases) {
        // Fresh flags for each case, so that only one tool is worn when the button is asked about.
        WornFlags w;
        w.*(tool(c.wornButton).worn) = true;
        EXPECT_EQ(isRefused(tool(c.button), w), c.refused) << c.button << " over " << c.wornButton;
    }
    EXPECT_FALSE(isRefused(tool(1), WornFlags{}));
}

TEST(LevelRecords, LookupCoversOneToHundredOnly) {
    EXPECT_EQ(findLevelRecord(0), nullptr);
    EXPECT_EQ(findLevelRecord(101), nullptr);
    for (int32_t l = 1; l <= 100; ++l) ASSERT_NE(findLevelRecord(l), nullptr) << l;
    // The two lookups differ outside 1 to 100: findLevelRecord returns null, while levelRecord
    // throws.
    EXPECT_THROW(levelRecord(101), std::out_of_range);
    EXPECT_EQ(levelRecord(44).footColour, 4);
}

// The form every designed level keeps. Levels whose design is not in yet have no elements.
TEST(LevelRecords, EveryDesignedLevelKeepsTheForm) {
    for (int32_t l = 1; l <= 100; ++l) {
        const LevelRecord& r = levelRecord(l);
        if (r.elements.empty()) continue;
        SCOPED_TRACE("level " + std::to_string(l));
        EXPECT_GE(r.par, 1);
        EXPECT_LE(r.par, 17);
        EXPECT_TRUE(r.label == 1 || r.label == 2);
        // Fatal on failure, since elements[0] is read just below.
        ASSERT_GE(r.elements.size(), 2u);
        EXPECT_LE(r.elements.size(), 10u);
        EXPECT_TRUE(isPotCode(r.elements[0]));
        int pots = 0, tools = 0, effects = 0;
        bool toolSeen = false;
        std::set<int32_t> codes;
        for (int32_t e : r.elements) {
            EXPECT_TRUE(codes.insert(e).second) << "twice: " << e;
            if (isPotCode(e)) {
                // An ordinary pot's place in the list decides its slot, so the pots have to come
                // before the first tool.
                EXPECT_FALSE(toolSeen) << "pot after a tool: " << e;
                ++pots;
            } else {
                const ToolRow* t = toolByElement(e);
                ASSERT_NE(t, nullptr) << "not an element: " << e;
                toolSeen = true;
                ++tools;
                if (t->kind == ToolKind::Effect) ++effects;
            }
        }
        EXPECT_LE(pots, 5);
        EXPECT_LE(tools, 5);
        EXPECT_LE(effects, 1);
        // Checked in both directions: a garden level must offer the seed, and a level that offers
        // the seed must be a garden level.
        EXPECT_EQ(isGardenLevel(l), codes.count(element::kSeed) == 1);
        // Starting ball: paintable regions, b1 always; target regions come from it.
        EXPECT_TRUE(r.startHas(Part::b1));
        for (Part p : r.start) EXPECT_EQ(groupOf(p), PartGroup::Paintable) << partName(p);
        ASSERT_NE(r.targetEntry(Part::b1), nullptr);
        for (const TargetPart& t : r.target) {
            // Growths and worn parts may be in the target without being in the start, but a
            // paintable region must already be there. It also needs a frame, because the set-up
            // leaves the target ball's old frame in place when the record gives none.
            if (groupOf(t.part) == PartGroup::Paintable) {
                EXPECT_TRUE(r.startHas(t.part)) << partName(t.part);
                EXPECT_NE(t.frame, kNoFrame) << partName(t.part);
            }
            EXPECT_NE(groupOf(t.part), PartGroup::Display);
        }
    }
}

TEST(Solutions, TellingRowsCountTheirPar) {
    for (int32_t l : {1, 4, 12, 44, 100}) {
        // Rows are stored from index 0, so level l is row l - 1. A row may be longer than the par,
        // since moves such as putting on the feet are not counted.
        const SolutionRow& row = solutions[static_cast<size_t>(l - 1)];
        int counted = 0;
        for (int32_t a : row) counted += isCountedMove(a) ? 1 : 0;
        EXPECT_EQ(counted, levelRecord(l).par) << "level " << l;
    }
    // The level counts from 1 and the position from 0, so this is the second code of level 4:
    // action 23, tool 4. Any level or position outside the table gives 0, which is no action.
    EXPECT_EQ(solutionCode(4, 1), 23);
    EXPECT_EQ(solutionCode(1, 1), 0);  // past the row's end
    EXPECT_EQ(solutionCode(0, 0), 0);
    EXPECT_EQ(solutionCode(101, 0), 0);
    EXPECT_EQ(solutionCode(1, -1), 0);
}

}  // namespace
}  // namespace vx
