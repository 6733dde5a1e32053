// The ball rules inside real play: the level loop records a move at its tick 0 and applies the
// dip at tick 13, the redraw follows, and the set-up behind a restart starts the pots over.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/game_level.h"

namespace vx::test {
namespace {

using enum Part;

void play(LevelPlay& p, std::initializer_list<int32_t> codes) {
    for (int32_t c : codes) ASSERT_TRUE(p.act(c)) << "code " << c;
}

// Level 27 (par 8): a clearing dip with nothing worn empties the counted moves, itself
// included, so the moves before it cost no stars.
TEST(GardenPlay, AClearingDipWithNothingWornStartsTheCountOver) {
    LevelPlay p(27);
    Main& g = p.g;
    p.open();
    play(p, {1, 36, 36, 36});  // both zones grown to 4
    ASSERT_EQ(g.level_action.size(), 4u);
    play(p, {4});
    EXPECT_TRUE(g.level_action.empty());
    EXPECT_EQ(g.graslen, 0);
    EXPECT_EQ(g.graslen2, 0);
    EXPECT_FALSE(g.bal.shown(gras));
    EXPECT_EQ(g.bal.frame(gras), 3);  // hidden with its last frame

    // Zone 1 grown to 3 and cleared under the helmet keeps gras at frame 5; zone 2 then grows
    // alone to 4. The record tests the grass by frames alone: seven counted moves solve it.
    play(p, {1, 20, 36, 36, 4, 99, 36, 36});
    EXPECT_FALSE(g.level_solved);
    EXPECT_FALSE(g.bal.shown(gras));
    play(p, {36});
    EXPECT_TRUE(g.level_solved);
    EXPECT_EQ(g.graslen, 0);
    EXPECT_EQ(g.bal.frame(gras), 5);
    EXPECT_EQ(g.bal.frame(gras2), 3);
    EXPECT_EQ(g.level_action.size(), 7u);
}

// Level 95: under the helmet the clearing dip keeps every move, clears zone 1 and the low
// flower patches, and zone 2 is pictured alone once the ball is redrawn.
TEST(GardenPlay, UnderTheHelmetTheClearingDipKeepsTheMovesAndZoneTwo) {
    LevelPlay p(95);
    Main& g = p.g;
    p.open();
    play(p, {1, 36, 2, 3, 36});  // zones at 3 (whole-ball grass), every patch at 2
    ASSERT_EQ(g.level_action.size(), 5u);
    ASSERT_EQ(g.bal.frame(gras), 2);
    ASSERT_FALSE(g.bal.shown(gras2));
    play(p, {20, 4});
    EXPECT_EQ(g.level_action.size(), 6u);
    EXPECT_EQ(g.graslen, 0);
    EXPECT_EQ(g.graslen2, 3);
    EXPECT_FALSE(g.bal.shown(gras));
    EXPECT_TRUE(g.bal.shown(gras2));
    EXPECT_EQ(g.bal.frame(gras2), 2);
    EXPECT_FALSE(g.bal.shown(zaad));
    for (Part patch : {bloemenwit1, bloemenwit2, bloemenblauw1, bloemenblauw2})
        EXPECT_FALSE(g.bal.shown(patch)) << partName(patch);
    for (Part patch : {bloemenwit3, bloemenwit4, bloemenblauw3, bloemenblauw4})
        EXPECT_TRUE(g.bal.shown(patch)) << partName(patch);
    EXPECT_EQ(g.bloemenwit3len, 2);
    EXPECT_EQ(g.bloemenblauw3len, 2);
    EXPECT_EQ(g.bloemenwit1len, 0);

    // The same clearing with the helmet off: the count starts again from 0, and the watering
    // after it is the first move.
    play(p, {99, 4});
    EXPECT_TRUE(g.level_action.empty());
    EXPECT_EQ(g.graslen2, 0);
    EXPECT_EQ(g.bloemenwit3len, 0);
    play(p, {36});
    EXPECT_EQ(g.level_action.size(), 1u);
}

// Level 31: the tools worn at the mixing dip decide which regions mix, and a restart
// disarms the plus pot.
TEST(PlusPotPlay, MixesUnderTheToolsOfTheMixingDipAndARestartDisarms) {
    LevelPlay p(31);
    Main& g = p.g;
    p.open();
    play(p, {4, 5, 2});  // colour 1, plus, colour 3: colour 5 on both regions
    EXPECT_EQ(g.bal.frame(b1), 6);
    EXPECT_EQ(g.bal.frame(b2), 6);
    EXPECT_EQ(g.nieuwepluskleur, 6);  // the mixing dip's new frames, b1's and b2's
    EXPECT_EQ(g.nieuwepluskleur2, 6);
    play(p, {20, 1});  // helmet on, colour 2 plainly on b1 only
    EXPECT_EQ(g.bal.frame(b1), 3);
    EXPECT_EQ(g.bal.frame(b2), 6);
    play(p, {5, 2});  // colour 3 mixed into colour 2: colour 4
    EXPECT_EQ(g.bal.frame(b1), 5);
    EXPECT_EQ(g.bal.frame(b2), 6);
    EXPECT_EQ(g.nieuwepluskleur, 5);
    EXPECT_FALSE(g.is_doneverfplus);

    play(p, {5});
    ASSERT_TRUE(g.is_doneverfplus);
    ASSERT_TRUE(p.h.press("buttonrestart"));
    p.until("levelLoop");
    EXPECT_FALSE(g.is_doneverfplus);
    EXPECT_EQ(g.bal.frame(b1), 1);
}

// Level 61 mixes four regions: each field ends on the last region of its pair, riembband and
// riembband2, each loaded from that region's own frame.
TEST(PlusPotPlay, EachMixingFieldWorksOutItsRegionsInTurn) {
    LevelPlay p(61);
    Main& g = p.g;
    p.open();
    play(p, {20, 1, 99});  // colour 2 on b1 and riembband, under the helmet
    play(p, {27, 4, 99});  // colour 1 on b1 and b2, under strap b
    ASSERT_EQ(g.bal.frame(b1), 2);
    ASSERT_EQ(g.bal.frame(b2), 2);
    ASSERT_EQ(g.bal.frame(riembband), 3);
    ASSERT_EQ(g.bal.frame(riembband2), 1);
    play(p, {5, 2});  // colour 3 mixed in
    EXPECT_EQ(g.bal.frame(b1), 6);
    EXPECT_EQ(g.bal.frame(b2), 6);
    EXPECT_EQ(g.bal.frame(riembband), 5);
    EXPECT_EQ(g.bal.frame(riembband2), 4);
    EXPECT_EQ(g.nieuwepluskleur, 5);
    EXPECT_EQ(g.nieuwepluskleur2, 4);
}

// Level 41's pot table holds the variant pot's code in entry 4 and the helmet's in entry 5:
// the variant pot in slot 5 is known by its slot.
TEST(VariantPotPlay, TheVariantPotActsByItsSlot) {
    LevelPlay p(41);
    Main& g = p.g;
    p.open();
    ASSERT_EQ(g.verfArray[5], 10);
    play(p, {2, 5});  // colour 6, then its variant
    EXPECT_EQ(g.bal.frame(oog), 27);
    play(p, {5});
    EXPECT_EQ(g.bal.frame(oog), 8);
    play(p, {1});
    EXPECT_EQ(g.bal.frame(oog), 2);
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

using enum Part;

// The seed picture shared by two zones: 1 both at seed, 2 the first only, 3 the second only.
int32_t seedFrame(int32_t first, int32_t second) {
    if (first == 1 && second == 1) return 1;
    return first == 1 ? 2 : 3;
}

// What the garden must picture for its stages, whatever road led there: which growth parts
// show and, for those that show, their frames.
void expectGardenPictured(const Main& g, int32_t lvl, const std::string& road) {
    const Ball& b = g.bal;
    auto expectPart = [&](Part p, bool shown, int32_t frame) {
        EXPECT_EQ(b.shown(p), shown) << partName(p) << " after " << road;
        if (shown && b.shown(p)) {
            EXPECT_EQ(b.frame(p), frame) << partName(p) << " after " << road;
        }
    };
    const int32_t z1 = g.graslen, z2 = g.graslen2;
    if (lvl == 45) {
        const int32_t zb = g.graslenb, zb2 = g.graslenb2;
        expectPart(zaad, z1 == 1, 4);
        expectPart(zaad2, z2 == 1, 1);
        expectPart(zaadb, zb == 1 || zb2 == 1, seedFrame(zb, zb2));
        expectPart(gras, z1 >= 2, z1 + 5);
        expectPart(gras2, z2 >= 2, z2 + 2);
        expectPart(grasb, zb >= 2, zb - 1);
        expectPart(grasb2, zb2 >= 2, zb2 - 1);
        return;
    }
    expectPart(zaad, z1 == 1 || z2 == 1, seedFrame(z1, z2));
    expectPart(gras, z1 >= 2, z1 == z2 ? z1 - 1 : z1 + 2);
    expectPart(gras2, z2 >= 2 && z2 != z1, z2 - 1);
    const std::pair<Part, int32_t> patches[] = {
        {bloemenwit1, g.bloemenwit1len},     {bloemenwit2, g.bloemenwit2len},
        {bloemenwit3, g.bloemenwit3len},     {bloemenwit4, g.bloemenwit4len},
        {bloemenblauw1, g.bloemenblauw1len}, {bloemenblauw2, g.bloemenblauw2len},
        {bloemenblauw3, g.bloemenblauw3len}, {bloemenblauw4, g.bloemenblauw4len},
    };
    for (const auto& [patch, stage] : patches) expectPart(patch, stage > 0, stage);
}

// Long mixed roads of sowing, planting, clearing, watering and the covering tools: after
// every action the garden's pictures follow its stages, as after a dip's redraw.
TEST(GardenPlay, ThePicturesAlwaysFollowTheStages) {
    struct Garden {
        int32_t lvl;
        std::vector<int32_t> codes;  // what the level offers, take-off included
    };
    const Garden gardens[] = {
        {17, {4, 20, 99, 36, 36}},          {27, {1, 4, 20, 99, 36, 36}},
        {45, {4, 20, 27, 99, 36, 36}},      {62, {1, 2, 20, 99, 36, 36}},
        {95, {1, 2, 3, 4, 20, 99, 36, 36}},
    };
    for (const Garden& garden : gardens) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            LevelPlay p(garden.lvl);
            p.open();
            uint32_t r = seed * 2654435761u;
            std::string road = "level " + std::to_string(garden.lvl) + ":";
            for (int i = 0; i < 40 && !p.g.level_solved; ++i) {
                r = r * 1664525u + 1013904223u;
                const int32_t code = garden.codes[(r >> 16) % garden.codes.size()];
                road += " " + std::to_string(code);
                ASSERT_TRUE(p.act(code)) << road;
                expectGardenPictured(p.g, garden.lvl, road);
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

}  // namespace
}  // namespace vx::test
