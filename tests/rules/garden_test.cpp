// The garden levels: sowing, planting and clearing dips, and the watering can.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/rule_play.h"
#include "rules/rules.h"

namespace vx::rule_play {
namespace {

// The pictures among `parts` that show, each with its frame.
std::vector<std::pair<Part, int32_t>> showing(const Ball& bal, std::initializer_list<Part> parts) {
    std::vector<std::pair<Part, int32_t>> out;
    for (Part p : parts)
        if (bal.shown(p)) out.emplace_back(p, bal.frame(p));
    return out;
}
using Pictures = std::vector<std::pair<Part, int32_t>>;

struct WaterCase {
    int32_t z1, z2;
    bool helm;
    int32_t after1, after2;
    Pictures shown;
};

class TwoZoneWatering : public ::testing::TestWithParam<WaterCase> {};

TEST_P(TwoZoneWatering, GrowsAndPictures) {
    const WaterCase& c = GetParam();
    for (int32_t lvl : {17, 27, 95}) {
        PlayState d = startState(lvl);
        d.graslen = c.z1;
        d.graslen2 = c.z2;
        d.used_helm = c.helm;
        d.bal.show(zaad);  // whatever showed before: the watering pictures afresh
        play(d, 36);
        EXPECT_EQ(d.graslen, c.after1) << lvl;
        EXPECT_EQ(d.graslen2, c.after2) << lvl;
        EXPECT_EQ(showing(d.bal, {zaad, gras, gras2}), c.shown) << lvl;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, TwoZoneWatering,
                         ::testing::Values(WaterCase{1, 1, false, 2, 2, {{gras, 1}}},
                                           WaterCase{1, 0, false, 2, 0, {{gras, 4}}},
                                           WaterCase{0, 2, false, 0, 3, {{gras2, 2}}},
                                           WaterCase{2, 1, false, 3, 2, {{gras, 5}, {gras2, 1}}},
                                           WaterCase{3, 3, false, 4, 4, {{gras, 3}}},
                                           WaterCase{1, 1, true, 2, 1, {{zaad, 3}, {gras, 4}}},
                                           WaterCase{1, 2, true, 2, 2, {{gras, 1}}},
                                           WaterCase{2, 4, true, 3, 4, {{gras, 5}, {gras2, 3}}},
                                           WaterCase{0, 1, true, 0, 1, {{zaad, 3}}},
                                           WaterCase{0, 0, true, 0, 0, {}},
                                           WaterCase{0, 0, false, 0, 0, {}}));

TEST(Sowing, TwoZonesUnderAndWithoutTheHelmet) {
    PlayState d = startState(17);
    play(d, 20);  // helmet on
    play(d, 4);
    EXPECT_EQ(d.graslen, 1);
    EXPECT_EQ(d.graslen2, 0);
    EXPECT_EQ(showing(d.bal, {zaad}), (Pictures{{zaad, 2}}));
    play(d, 99);
    play(d, 4);
    EXPECT_EQ(d.graslen2, 1);
    EXPECT_EQ(showing(d.bal, {zaad}), (Pictures{{zaad, 1}}));
    // Both zones sown: another seed dip changes nothing but still counts.
    const Ball before = d.bal;
    play(d, 4);
    EXPECT_TRUE(d.bal.sameState(before));
    EXPECT_EQ(d.counted, 3);
}

TEST(Sowing, BesideGrassTheSeedPictureNamesTheSownZone) {
    PlayState d = startState(35);
    d.graslen = 2;
    play(d, 1);
    EXPECT_EQ(d.graslen2, 1);
    EXPECT_EQ(d.bal.frame(zaad), 3);

    PlayState e = startState(35);
    e.graslen2 = 3;
    play(e, 1);
    EXPECT_EQ(e.graslen, 1);
    EXPECT_EQ(e.graslen2, 3);
    EXPECT_EQ(e.bal.frame(zaad), 2);
}

TEST(Sowing, Level12HasOneZone) {
    PlayState d = startState(12);
    EXPECT_EQ(actions::act(d, 1), test::Outcome::NotOffered);  // no pot there
    EXPECT_EQ(d.graslen, 0);
    play(d, 4);
    EXPECT_EQ(d.graslen, 1);
    EXPECT_EQ(showing(d.bal, {zaad}), (Pictures{{zaad, 1}}));
}

TEST(Sowing, Level45FourZones) {
    struct Case {
        bool helm, riemb;
        int32_t z1, z2, zb, zb2;
        Pictures seeds;
    };
    const Case cases[] = {
        {true, true, 1, 0, 0, 0, {{zaad, 4}}},
        {false, false, 1, 1, 1, 1, {{zaad, 4}, {zaad2, 1}, {zaadb, 1}}},
        {true, false, 1, 0, 1, 0, {{zaad, 4}, {zaadb, 2}}},
        {false, true, 1, 1, 0, 0, {{zaad, 4}, {zaad2, 1}}},
    };
    for (const Case& c : cases) {
        PlayState d = startState(45);
        // Strap b first: the helmet refuses it over itself, not under.
        if (c.riemb) play(d, 27);
        if (c.helm) play(d, 20);
        play(d, 4);
        EXPECT_EQ(d.graslen, c.z1);
        EXPECT_EQ(d.graslen2, c.z2);
        EXPECT_EQ(d.graslenb, c.zb);
        EXPECT_EQ(d.graslenb2, c.zb2);
        EXPECT_EQ(showing(d.bal, {zaad, zaad2, zaadb}), c.seeds) << c.helm << c.riemb;
    }
}

TEST(Flowers, TheHelmetKeepsPatchesThreeAndFourBare) {
    PlayState d = startState(73);
    play(d, 20);
    play(d, 2);  // white
    EXPECT_EQ(d.bloemenwit1len, 1);
    EXPECT_EQ(d.bloemenwit2len, 1);
    EXPECT_EQ(d.bloemenwit3len, 0);
    EXPECT_EQ(d.bloemenblauw1len, 0);
    EXPECT_TRUE(d.bal.shown(bloemenwit1));
    EXPECT_FALSE(d.bal.shown(bloemenwit3));
    play(d, 36);  // patches 1 and 2 to stage 2
    play(d, 99);
    play(d, 2);
    EXPECT_EQ(d.bloemenwit1len, 2);  // a flower pot never resets growth
    EXPECT_EQ(d.bal.frame(bloemenwit1), 2);
    EXPECT_EQ(d.bloemenwit3len, 1);
    EXPECT_EQ(d.bloemenwit4len, 1);
    EXPECT_EQ(showing(d.bal, {bloemenwit3, bloemenwit4}),
              (Pictures{{bloemenwit3, 1}, {bloemenwit4, 1}}));
    play(d, 3);  // blue
    EXPECT_EQ(d.bloemenblauw1len, 1);
    EXPECT_EQ(d.bloemenblauw3len, 1);
}

TEST(Clearing, UnderTheHelmetZoneTwoAndTheHighPatchesStay) {
    PlayState d = startState(95);
    play(d, 1);   // sow both zones
    play(d, 2);   // white everywhere
    play(d, 3);   // blue everywhere
    play(d, 36);  // zones at 2, patches at 2
    play(d, 36);  // zones at 3 (whole-ball grass), patches at 3
    ASSERT_EQ(d.bal.frame(gras), 2);
    ASSERT_FALSE(d.bal.shown(gras2));
    play(d, 20);
    play(d, 4);
    EXPECT_EQ(d.counted, 6);  // the clearing dip under the helmet keeps the count
    EXPECT_EQ(d.graslen, 0);
    EXPECT_EQ(d.graslen2, 3);
    EXPECT_EQ(showing(d.bal, {zaad, gras, gras2}), (Pictures{{gras2, 2}}));
    EXPECT_EQ(d.bal.frame(gras), 2);  // hidden, its frame kept
    for (Part p : {bloemenwit1, bloemenwit2, bloemenblauw1, bloemenblauw2}) {
        EXPECT_FALSE(d.bal.shown(p));
        EXPECT_EQ(d.bal.frame(p), 1);
    }
    EXPECT_EQ(d.bloemenwit1len, 0);
    EXPECT_EQ(d.bloemenblauw2len, 0);
    EXPECT_EQ(d.bloemenwit3len, 3);
    EXPECT_EQ(d.bloemenblauw4len, 3);
    EXPECT_TRUE(d.bal.shown(bloemenblauw4));
}

TEST(Clearing, WithNothingWornEverythingGoesAndTheCountStartsOver) {
    for (int32_t lvl : {27, 95}) {
        PlayState d = startState(lvl);
        play(d, 1);
        play(d, 36);
        play(d, 36);
        play(d, 36);
        if (lvl == 95) play(d, 2);
        play(d, 4);
        EXPECT_EQ(d.counted, 0) << lvl;
        EXPECT_EQ(d.graslen, 0);
        EXPECT_EQ(d.graslen2, 0);
        EXPECT_EQ(d.bloemenwit1len, 0);
        EXPECT_EQ(d.bloemenwit3len, 0);
        EXPECT_EQ(showing(d.bal, {zaad, gras, gras2, bloemenwit1, bloemenwit3}), Pictures{});
        EXPECT_EQ(d.bal.frame(gras), 3);  // only a later watering of zone 1 sets it again
        play(d, 36);
        EXPECT_EQ(d.counted, 1) << lvl;
    }
    PlayState bare = startState(27);
    EXPECT_TRUE(rules::dip(27, 4, 0, bare, bare, bare.is_doneverfplus, bare.bal));
}

// A slot-4 dip driven straight into the rules in the six levels whose dispatch row has the
// clearing pot there: every one clears the grass (and, with nothing worn, the
// count), but only level 95 clears the flower patches (clearing step 4). No player reaches
// slot 4 in 35, 53, 62, 73 and 83, which wire no pot button 4; the solver and the tests do.
struct ClearingCase {
    int32_t lvl;
    bool helm;
    bool flowersLow;   // patches 1 and 2 cleared
    bool flowersHigh;  // patches 3 and 4 cleared
};

void PrintTo(const ClearingCase& c, std::ostream* os) {
    *os << "level " << c.lvl << (c.helm ? ", helmet worn" : ", nothing worn");
}

class FlowerLevelClearing : public ::testing::TestWithParam<ClearingCase> {};

TEST_P(FlowerLevelClearing, OnlyLevel95ClearsTheFlowers) {
    const ClearingCase& c = GetParam();
    PlayState d = startState(c.lvl);
    d.used_helm = c.helm;
    d.graslen = 3;
    d.graslen2 = 3;
    d.bal.setFrame(gras, 2);
    d.bal.show(gras);
    struct Patch {
        Part part;
        int32_t GrowthState::*len;
        bool low;
    };
    const Patch patches[] = {
        {bloemenwit1, &GrowthState::bloemenwit1len, true},
        {bloemenwit2, &GrowthState::bloemenwit2len, true},
        {bloemenwit3, &GrowthState::bloemenwit3len, false},
        {bloemenwit4, &GrowthState::bloemenwit4len, false},
        {bloemenblauw1, &GrowthState::bloemenblauw1len, true},
        {bloemenblauw2, &GrowthState::bloemenblauw2len, true},
        {bloemenblauw3, &GrowthState::bloemenblauw3len, false},
        {bloemenblauw4, &GrowthState::bloemenblauw4len, false},
    };
    for (const Patch& p : patches) {
        d.*p.len = 2;
        d.bal.setFrame(p.part, 2);
        d.bal.show(p.part);
    }

    const bool emptied = rules::dip(c.lvl, 4, d.verfArray[4], d, d, d.is_doneverfplus, d.bal);

    // The grass and the count go as the clearing's steps 1 to 3 say, in all six levels.
    EXPECT_EQ(emptied, !c.helm);
    EXPECT_EQ(d.graslen, 0);
    EXPECT_EQ(d.graslen2, c.helm ? 3 : 0);
    EXPECT_EQ(showing(d.bal, {zaad, gras, gras2}), c.helm ? (Pictures{{gras2, 2}}) : Pictures{});
    // The flowers go only where step 4 says.
    for (const Patch& p : patches) {
        SCOPED_TRACE(static_cast<int>(p.part));
        const bool cleared = p.low ? c.flowersLow : c.flowersHigh;
        EXPECT_EQ(d.*p.len, cleared ? 0 : 2);
        EXPECT_EQ(d.bal.shown(p.part), !cleared);
        EXPECT_EQ(d.bal.frame(p.part), cleared ? 1 : 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SlotFour, FlowerLevelClearing,
    ::testing::Values(ClearingCase{35, false, false, false}, ClearingCase{35, true, false, false},
                      ClearingCase{53, false, false, false}, ClearingCase{53, true, false, false},
                      ClearingCase{62, false, false, false}, ClearingCase{62, true, false, false},
                      ClearingCase{73, false, false, false}, ClearingCase{73, true, false, false},
                      ClearingCase{83, false, false, false}, ClearingCase{83, true, false, false},
                      ClearingCase{95, false, true, true}, ClearingCase{95, true, true, false}),
    [](const ::testing::TestParamInfo<ClearingCase>& i) {
        return "Level" + std::to_string(i.param.lvl) + (i.param.helm ? "Helmet" : "Bare");
    });

TEST(Watering, CoveredAndFinishedGrowthStays) {
    PlayState bare = startState(62);
    const Ball before = bare.bal;
    play(bare, 36);
    EXPECT_TRUE(bare.bal.sameState(before));
    EXPECT_EQ(bare.counted, 1);

    PlayState twelve = startState(12);
    play(twelve, 4);
    for (int i = 0; i < 5; ++i) play(twelve, 36);
    EXPECT_EQ(twelve.graslen, 4);
    EXPECT_EQ(showing(twelve.bal, {zaad, gras}), (Pictures{{gras, 3}}));

    // A flower watered at stage 3 is gone, and watering plants nothing.
    PlayState f = startState(53);
    play(f, 2);
    play(f, 36);
    play(f, 36);
    EXPECT_EQ(f.bloemenwit1len, 3);
    EXPECT_EQ(f.bal.frame(bloemenwit1), 3);
    play(f, 36);
    EXPECT_EQ(f.bloemenwit1len, 0);
    EXPECT_FALSE(f.bal.shown(bloemenwit1));
    EXPECT_EQ(f.bal.frame(bloemenwit1), 1);
    play(f, 36);
    EXPECT_EQ(f.bloemenwit1len, 0);

    // Not a garden level: nothing.
    PlayState plain = startState(5);
    plain.graslen = 1;
    rules::water(5, plain, plain, plain.bal);
    EXPECT_EQ(plain.graslen, 1);
}

TEST(Watering, Level45ZonesUnderTheHelmetAndStrapB) {
    PlayState d = startState(45);
    play(d, 4);  // all four zones at seed
    play(d, 27);
    play(d, 36);
    EXPECT_EQ(d.graslen, 2);
    EXPECT_EQ(d.graslen2, 2);
    EXPECT_EQ(d.graslenb, 1);
    EXPECT_EQ(d.graslenb2, 1);
    EXPECT_EQ(showing(d.bal, {zaad, zaad2, zaadb, gras, gras2, grasb, grasb2}),
              (Pictures{{zaadb, 1}, {gras, 7}, {gras2, 4}}));
    play(d, 99);
    play(d, 20);
    play(d, 36);  // zone b grows, zone b2 keeps its seed
    EXPECT_EQ(d.graslen, 3);
    EXPECT_EQ(d.graslen2, 2);
    EXPECT_EQ(d.graslenb, 2);
    EXPECT_EQ(d.graslenb2, 1);
    EXPECT_EQ(showing(d.bal, {zaad, zaad2, zaadb, gras, gras2, grasb, grasb2}),
              (Pictures{{zaadb, 3}, {gras, 8}, {gras2, 4}, {grasb, 1}}));
}

}  // namespace
}  // namespace vx::rule_play
