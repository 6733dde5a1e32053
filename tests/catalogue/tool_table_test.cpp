// The tool table against the rest of the catalogue: the flag each element code sets, the worn
// parts seen from the ball's side, shared platforms, how many levels offer each tool, and the
// totals of the level button sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "catalogue/buttons.h"
#include "catalogue/elements.h"
#include "catalogue/level_setup.h"
#include "catalogue/levels.h"
#include "catalogue/tools.h"

namespace vx {
namespace {

using Flag = bool ToolPresence::*;

// Each element code on its own after one colour pot: exactly its flags, and the pot table.
TEST(ToolTable, EachElementCodeSetsItsOwnFlags) {
    const std::map<int32_t, std::vector<Flag>> want = {
        {10, {&ToolPresence::level_met_helm}},
        {11, {&ToolPresence::level_met_spin}},
        {12, {&ToolPresence::level_met_spinb}},
        {13, {&ToolPresence::level_met_brilmini}},
        {14, {&ToolPresence::level_met_bril}},
        {15, {&ToolPresence::level_met_riem}},
        {16, {&ToolPresence::level_met_riemv}},
        {17, {&ToolPresence::level_met_riemb}},
        {18, {}},
        {19, {&ToolPresence::level_met_voet}},
        {20, {&ToolPresence::level_met_hammer}},
        {21, {&ToolPresence::level_met_handen}},
        {22, {&ToolPresence::level_met_hand}},
        {23, {&ToolPresence::level_met_hand}},
        {24, {&ToolPresence::level_met_ghost}},
        {25, {&ToolPresence::level_met_voet, &ToolPresence::level_met_voetghost}},
        {26, {&ToolPresence::level_met_gras}},
        {27, {&ToolPresence::level_met_beanie}},
        {28, {&ToolPresence::level_met_ghosttop}},
        {29, {&ToolPresence::level_met_ghostbottom}},
        {30, {&ToolPresence::level_met_ghosttopb}},
        {31, {}},
        {32, {&ToolPresence::level_met_handb}},
        {33, {&ToolPresence::level_met_handb}},
        {34, {&ToolPresence::level_met_ghostb}},
        // Pots set no flag.
        {2, {}},
        {8, {}},
        {101, {}},
        {102, {}},
        {103, {}},
        {104, {}},
        {105, {}},
    };
    for (const auto& [code, flags] : want) {
        SCOPED_TRACE("element " + std::to_string(code));
        LevelElements e;
        WornFlags w;
        ToolPresence p;
        GrowthState g;
        // Every flag raised beforehand: the derivation clears what the list does not offer.
        std::memset(static_cast<void*>(&p), 1, sizeof p);
        std::memset(static_cast<void*>(&w), 1, sizeof w);
        g.voetlenl = 3;
        e.elementsArray = {1, code};
        zetLevelToolsModel(50, e, w, p, g);
        ToolPresence expected;
        for (Flag fl : flags) expected.*fl = true;
        EXPECT_EQ(std::memcmp(&p, &expected, sizeof p), 0);
        const WornFlags none{};
        EXPECT_EQ(std::memcmp(&w, &none, sizeof w), 0);
        EXPECT_EQ(g.voetlenl, p.level_met_voet ? 1 : 3);
        EXPECT_EQ(e.verfArray, (std::vector<int32_t>{0, 1, code}));
    }
}

// The worn parts as the ball names them: which tool buttons show each one while worn, as the
// plain part, its front variant or strap b's extra pieces.
TEST(ToolTable, EveryWornPartBelongsToItsTools) {
    const std::map<Part, std::set<int>> want = {
        {Part::helm, {1}},           {Part::spin, {2}},
        {Part::spinb, {3}},          {Part::brilmini, {4}},
        {Part::brilminivoor, {4}},   {Part::bril, {5}},
        {Part::riem, {6}},           {Part::riemvoor, {6}},
        {Part::riemv, {7}},          {Part::riemb, {8}},
        {Part::riembtop, {8}},       {Part::riembbottom, {8}},
        {Part::voetl, {10, 16}},     {Part::voetr, {10, 16}},
        {Part::handl, {12, 13, 23}}, {Part::handr, {12, 14, 24}},
        {Part::ghost, {15, 25}},     {Part::ghosttop, {19, 21}},
        {Part::ghosttopvoor, {21}},  {Part::ghostbottom, {20, 22}},
        {Part::beanie, {18}},
    };
    std::map<Part, std::set<int>> got;
    for (const ToolRow& t : kTools) {
        EXPECT_EQ(t.wornParts.empty(), !t.isWorn()) << t.name;
        for (Part p : t.wornParts) got[p].insert(t.button);
        for (Part p : t.extraParts) got[p].insert(t.button);
        if (t.frontVariant) got[*t.frontVariant].insert(t.button);
    }
    EXPECT_EQ(got, want);
    for (const auto& [p, tools] : got) EXPECT_EQ(groupOf(p), PartGroup::Worn) << partName(p);
    // The front variants stand for the tool's first worn part.
    for (int n : {4, 6, 21}) EXPECT_TRUE(tool(n).frontVariant.has_value()) << n;
    EXPECT_EQ(tool(4).wornParts[0], Part::brilmini);
    EXPECT_EQ(tool(6).wornParts[0], Part::riem);
    EXPECT_EQ(tool(21).wornParts[0], Part::ghosttop);
}

// Three platforms are shared, and no level offers two tools that share a platform or a worn
// part; each tool is offered by as many levels as the table says.
TEST(ToolTable, SharedPiecesAndTheLevelsThatOfferEachTool) {
    std::map<ToolPlatform, std::set<int>> byPlatform;
    for (const ToolRow& t : kTools)
        if (t.platform != ToolPlatform::None) byPlatform[t.platform].insert(t.button);
    for (const auto& [plat, tools] : byPlatform) {
        std::set<int> want{*tools.begin()};
        if (plat == ToolPlatform::plat_ghost) want = {15, 19};
        if (plat == ToolPlatform::plat_voetghost) want = {16, 20};
        if (plat == ToolPlatform::plat_handl) want = {13, 25};
        EXPECT_EQ(tools, want) << platformName(plat);
    }
    std::set<int> withoutPlatform;
    for (const ToolRow& t : kTools)
        if (t.platform == ToolPlatform::None) withoutPlatform.insert(t.button);
    EXPECT_EQ(withoutPlatform, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 18}));

    const int kOffered[kToolCount + 1] = {0,  39, 9,  3, 39, 16, 13, 13, 17, 2,  8, 9, 1,
                                          13, 13, 10, 6, 10, 23, 4,  2,  16, 11, 9, 9, 7};
    int offered[kToolCount + 1] = {};
    int wornCount[6] = {};
    for (int32_t lvl = 1; lvl <= kLevelCount; ++lvl) {
        SCOPED_TRACE("level " + std::to_string(lvl));
        std::set<ToolPlatform> plats;
        std::set<Part> parts;
        int worn = 0;
        for (int32_t e : levelRecord(lvl).elements) {
            const ToolRow* t = toolByElement(e);
            if (!t) continue;
            ++offered[t->button];
            worn += t->isWorn() ? 1 : 0;
            if (t->platform != ToolPlatform::None) {
                EXPECT_TRUE(plats.insert(t->platform).second) << t->name;
            }
            for (Part p : t->wornParts) EXPECT_TRUE(parts.insert(p).second) << t->name;
        }
        ASSERT_LE(worn, 5);
        ++wornCount[worn];
        // Tools that always come together.
        const std::vector<int32_t>& list = levelRecord(lvl).elements;
        auto offers = [&list](int button) {
            return std::find(list.begin(), list.end(), button + 9) != list.end();
        };
        EXPECT_EQ(offers(13), offers(14));
        EXPECT_EQ(offers(23), offers(24));
        for (int b : {21, 22, 23, 24, 25}) EXPECT_TRUE(!offers(b) || offers(18)) << "b tool " << b;
        EXPECT_TRUE(!(offers(22) || offers(25)) || offers(21));
        EXPECT_TRUE(!offers(16) || offers(15));
        EXPECT_TRUE(!offers(20) || offers(19));
        EXPECT_TRUE(!offers(11) || offers(10) || offers(16));
    }
    for (int n = 1; n <= kToolCount; ++n) EXPECT_EQ(offered[n], kOffered[n]) << tool(n).name;
    const int kWornCount[6] = {4, 10, 24, 29, 29, 4};
    for (int w = 0; w <= 5; ++w) EXPECT_EQ(wornCount[w], kWornCount[w]) << w << " worn tools";
}

// The totals of the hundred button sets.
TEST(ButtonSets, Totals) {
    int perPot[kPotSlotCount + 1] = {};
    int byToolCount[6] = {};
    std::map<int, std::set<int32_t>> levelsOfButton;
    int ballButtons = 0;
    for (int32_t lvl = 1; lvl <= kLevelCount; ++lvl) {
        const ButtonSet s = buttonSet(lvl);
        int tools = 0;
        for (int k = 1; k <= kPotSlotCount; ++k) perPot[k] += s.pot[static_cast<size_t>(k)] ? 1 : 0;
        for (int n = 1; n <= kToolCount; ++n) {
            if (!s.tool[static_cast<size_t>(n)]) continue;
            ++tools;
            levelsOfButton[n].insert(lvl);
        }
        ASSERT_LE(tools, 5) << lvl;
        ++byToolCount[tools];
        ballButtons += s.ball ? 1 : 0;
    }
    const int kPerPot[kPotSlotCount + 1] = {0, 97, 96, 94, 91, 79};
    for (int k = 1; k <= kPotSlotCount; ++k) EXPECT_EQ(perPot[k], kPerPot[k]) << "pot button " << k;
    const int kByToolCount[6] = {1, 6, 28, 24, 37, 4};
    for (int t = 0; t <= 5; ++t) EXPECT_EQ(byToolCount[t], kByToolCount[t]) << t << " tool buttons";
    EXPECT_EQ(ballButtons, 98);
    EXPECT_EQ(levelsOfButton.size(), static_cast<size_t>(kToolCount));
    EXPECT_EQ(levelsOfButton[12], (std::set<int32_t>{14}));
    EXPECT_EQ(levelsOfButton[20], (std::set<int32_t>{77, 92}));
    EXPECT_EQ(levelsOfButton[9], (std::set<int32_t>{25, 54}));
}

}  // namespace
}  // namespace vx
