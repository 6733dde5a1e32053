// The plus pot with its mix table, and the variant pot.

#include <gtest/gtest.h>

#include <array>

#include "catalogue/level_setup.h"
#include "rules/dip_steps.h"
#include "rules/rule_play.h"

namespace vx::rule_play {
namespace {

// Levels 31 and 61: colours 2, 3, 6, 1 in slots 1 to 4, the plus pot in slot 5.
PlayState plusLevel(int32_t lvl) {
    PlayState d = startState(lvl);
    EXPECT_EQ(d.verfArray, (std::array<int32_t, 6>{0, 2, 3, 6, 1, 8}));
    return d;
}

TEST(PlusPot, Level31MixesUnderTheToolsWornAtTheMixingDip) {
    PlayState d = plusLevel(31);
    play(d, 4);  // colour 1
    play(d, 5);  // plus
    EXPECT_TRUE(d.is_doneverfplus);
    EXPECT_EQ(d.bal.frame(b1), 2);  // the plus pot paints nothing
    play(d, 2);                     // colour 3 mixes with colour 1: colour 5
    EXPECT_FALSE(d.is_doneverfplus);
    EXPECT_EQ(d.bal.frame(b1), 6);
    EXPECT_EQ(d.bal.frame(b2), 6);
    play(d, 20);  // helmet on
    play(d, 1);   // colour 2, plain: the pot is not armed
    EXPECT_EQ(d.bal.frame(b1), 3);
    EXPECT_EQ(d.bal.frame(b2), 6);
    play(d, 5);
    play(d, 2);  // colour 2 mixed with 3: colour 4
    EXPECT_EQ(d.bal.frame(b1), 5);
    EXPECT_EQ(d.bal.frame(b2), 6);
}

TEST(PlusPot, Level61MixesEveryUncoveredRegion) {
    PlayState d = plusLevel(61);
    play(d, 4);
    play(d, 5);
    play(d, 1);  // colour 2 into colour 1: the mixed colour
    for (Part p : {b1, b2, riembband, riembband2}) EXPECT_EQ(d.bal.frame(p), 9) << partName(p);
}

TEST(PlusPot, ArmingTwiceMixesOnceAndAToolPutOnLaterStillDisarms) {
    PlayState d = plusLevel(31);
    play(d, 5);
    play(d, 5);
    play(d, 20);  // helmet on while armed
    play(d, 4);   // mixing dip in colour 1: b1 1 -> 2, b2 covered
    EXPECT_EQ(d.bal.frame(b1), 2);
    EXPECT_EQ(d.bal.frame(b2), 1);
    EXPECT_FALSE(d.is_doneverfplus);
    play(d, 2);  // plain again: colour 3 over colour 1 is frame 4, not the mix's 6
    EXPECT_EQ(d.bal.frame(b1), 4);
}

TEST(PlusPot, ASetUpDisarms) {
    PlayState d = plusLevel(31);
    play(d, 5);
    ASSERT_TRUE(d.is_doneverfplus);
    LevelElements elements;
    LayerState layers;
    layers.is_doneverfplus = d.is_doneverfplus;
    BoxState box;
    Ball target;
    setupLevelModel({31, elements, d, d, d, layers, box, d.bal, target});
    EXPECT_FALSE(layers.is_doneverfplus);
    d.is_doneverfplus = layers.is_doneverfplus;
    play(d, 1);
    EXPECT_EQ(d.bal.frame(b1), 3);
}

TEST(MixTable, ReadsAsColours) {
    using rules::detail::mixed;
    // Colour 6 wins over every frame these levels show.
    for (int32_t f : {1, 2, 3, 4, 5, 6, 7, 9}) EXPECT_EQ(mixed(f, 6), 7) << f;
    // Unpainted takes the dip's colour, a colour meets itself unchanged.
    for (int32_t e : {1, 2, 3}) {
        EXPECT_EQ(mixed(1, e), e + 1);
        EXPECT_EQ(mixed(e + 1, e), e + 1);
    }
    EXPECT_EQ(mixed(2, 2), 9);  // 1 and 2: the mixed colour
    EXPECT_EQ(mixed(3, 1), 9);
    EXPECT_EQ(mixed(2, 3), 6);  // 1 and 3: colour 5
    EXPECT_EQ(mixed(4, 2), 5);  // 2 and 3: colour 4
    EXPECT_EQ(mixed(5, 1), 7);  // colour 4 with 1 or 3: colour 6; with 2 it stays
    EXPECT_EQ(mixed(5, 3), 7);
    EXPECT_EQ(mixed(5, 2), 5);
    EXPECT_EQ(mixed(6, 1), 2);  // colour 5 with 1: colour 1
    EXPECT_EQ(mixed(6, 2), 7);
    EXPECT_EQ(mixed(9, 3), 7);
    EXPECT_EQ(mixed(9, 2), 9);
    // No entry: the frame stays.
    for (int32_t f : {8, 10, 14, 22}) EXPECT_EQ(mixed(f, 1), f) << f;
    for (int32_t e : {4, 5, 7, 0}) EXPECT_EQ(mixed(3, e), 3) << e;
}

TEST(VariantPot, FramesOneEightAndTwentyUpGoToEight) {
    PlayState d = startState(41);
    play(d, 2);  // colour 6: frame 7 on every region of the row
    EXPECT_EQ(d.bal.frame(oog), 7);
    play(d, 5);
    EXPECT_EQ(d.bal.frame(oog), 27);
    play(d, 5);
    EXPECT_EQ(d.bal.frame(oog), 8);
    play(d, 5);
    EXPECT_EQ(d.bal.frame(oog), 8);
    play(d, 1);  // a plain dip after the variant: colour 1
    EXPECT_EQ(d.bal.frame(oog), 2);

    PlayState fresh = startState(41);
    play(fresh, 5);
    EXPECT_EQ(fresh.bal.frame(b1), 8);  // unpainted
}

TEST(VariantPot, CoveredRegionsKeepTheirFrames) {
    PlayState d = startState(71);
    play(d, 1);   // colour 1 everywhere: frame 2
    play(d, 23);  // small glasses on
    play(d, 5);
    for (Part p : {b1, b2, oog, oog2}) EXPECT_EQ(d.bal.frame(p), 22) << partName(p);
    EXPECT_EQ(d.bal.frame(oogmini), 2);
    EXPECT_EQ(d.bal.frame(oogmini2), 2);
}

}  // namespace
}  // namespace vx::rule_play
