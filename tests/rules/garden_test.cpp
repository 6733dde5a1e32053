// The garden levels: sowing, planting and clearing dips, and the watering can.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rules_driver.h"

namespace vx {
namespace {

using enum Part;
using test::RulesDriver;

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
        RulesDriver d(lvl);
        d.growth.graslen = c.z1;
        d.growth.graslen2 = c.z2;
        d.worn.used_helm = c.helm;
        d.bal.show(zaad);  // whatever showed before: the watering pictures afresh
        d.act(36);
        EXPECT_EQ(d.growth.graslen, c.after1) << lvl;
        EXPECT_EQ(d.growth.graslen2, c.after2) << lvl;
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
    RulesDriver d(17);
    d.act(20);  // helmet on
    d.act(4);
    EXPECT_EQ(d.growth.graslen, 1);
    EXPECT_EQ(d.growth.graslen2, 0);
    EXPECT_EQ(showing(d.bal, {zaad}), (Pictures{{zaad, 2}}));
    d.act(99);
    d.act(4);
    EXPECT_EQ(d.growth.graslen2, 1);
    EXPECT_EQ(showing(d.bal, {zaad}), (Pictures{{zaad, 1}}));
    // Both zones sown: another seed dip changes nothing but still counts.
    const Ball before = d.bal;
    d.act(4);
    EXPECT_TRUE(d.bal.sameState(before));
    EXPECT_EQ(d.moves, 3);
}

TEST(Sowing, BesideGrassTheSeedPictureNamesTheSownZone) {
    RulesDriver d(35);
    d.growth.graslen = 2;
    d.act(1);
    EXPECT_EQ(d.growth.graslen2, 1);
    EXPECT_EQ(d.bal.frame(zaad), 3);

    RulesDriver e(35);
    e.growth.graslen2 = 3;
    e.act(1);
    EXPECT_EQ(e.growth.graslen, 1);
    EXPECT_EQ(e.growth.graslen2, 3);
    EXPECT_EQ(e.bal.frame(zaad), 2);
}

TEST(Sowing, Level12HasOneZone) {
    RulesDriver d(12);
    d.act(1);  // no pot there: nothing
    EXPECT_EQ(d.growth.graslen, 0);
    d.act(4);
    EXPECT_EQ(d.growth.graslen, 1);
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
        RulesDriver d(45);
        d.worn.used_helm = c.helm;
        d.worn.used_riemb = c.riemb;
        d.act(4);
        EXPECT_EQ(d.growth.graslen, c.z1);
        EXPECT_EQ(d.growth.graslen2, c.z2);
        EXPECT_EQ(d.growth.graslenb, c.zb);
        EXPECT_EQ(d.growth.graslenb2, c.zb2);
        EXPECT_EQ(showing(d.bal, {zaad, zaad2, zaadb}), c.seeds) << c.helm << c.riemb;
    }
}

TEST(Flowers, TheHelmetKeepsPatchesThreeAndFourBare) {
    RulesDriver d(73);
    d.act(20);
    d.act(2);  // white
    EXPECT_EQ(d.growth.bloemenwit1len, 1);
    EXPECT_EQ(d.growth.bloemenwit2len, 1);
    EXPECT_EQ(d.growth.bloemenwit3len, 0);
    EXPECT_EQ(d.growth.bloemenblauw1len, 0);
    EXPECT_TRUE(d.bal.shown(bloemenwit1));
    EXPECT_FALSE(d.bal.shown(bloemenwit3));
    d.act(36);  // patches 1 and 2 to stage 2
    d.act(99);
    d.act(2);
    EXPECT_EQ(d.growth.bloemenwit1len, 2);  // a flower pot never resets growth
    EXPECT_EQ(d.bal.frame(bloemenwit1), 2);
    EXPECT_EQ(d.growth.bloemenwit3len, 1);
    EXPECT_EQ(d.growth.bloemenwit4len, 1);
    EXPECT_EQ(showing(d.bal, {bloemenwit3, bloemenwit4}),
              (Pictures{{bloemenwit3, 1}, {bloemenwit4, 1}}));
    d.act(3);  // blue
    EXPECT_EQ(d.growth.bloemenblauw1len, 1);
    EXPECT_EQ(d.growth.bloemenblauw3len, 1);
}

TEST(Clearing, UnderTheHelmetZoneTwoAndTheHighPatchesStay) {
    RulesDriver d(95);
    d.act(1);   // sow both zones
    d.act(2);   // white everywhere
    d.act(3);   // blue everywhere
    d.act(36);  // zones at 2, patches at 2
    d.act(36);  // zones at 3 (whole-ball grass), patches at 3
    ASSERT_EQ(d.bal.frame(gras), 2);
    ASSERT_FALSE(d.bal.shown(gras2));
    d.act(20);
    d.act(4);
    EXPECT_EQ(d.moves, 6);  // the clearing dip under the helmet keeps the count
    EXPECT_EQ(d.growth.graslen, 0);
    EXPECT_EQ(d.growth.graslen2, 3);
    EXPECT_EQ(showing(d.bal, {zaad, gras, gras2}), (Pictures{{gras2, 2}}));
    EXPECT_EQ(d.bal.frame(gras), 2);  // hidden, its frame kept
    for (Part p : {bloemenwit1, bloemenwit2, bloemenblauw1, bloemenblauw2}) {
        EXPECT_FALSE(d.bal.shown(p));
        EXPECT_EQ(d.bal.frame(p), 1);
    }
    EXPECT_EQ(d.growth.bloemenwit1len, 0);
    EXPECT_EQ(d.growth.bloemenblauw2len, 0);
    EXPECT_EQ(d.growth.bloemenwit3len, 3);
    EXPECT_EQ(d.growth.bloemenblauw4len, 3);
    EXPECT_TRUE(d.bal.shown(bloemenblauw4));
}

TEST(Clearing, WithNothingWornEverythingGoesAndTheCountStartsOver) {
    for (int32_t lvl : {27, 95}) {
        RulesDriver d(lvl);
        d.act(1);
        d.act(36);
        d.act(36);
        d.act(36);
        if (lvl == 95) d.act(2);
        d.act(4);
        EXPECT_EQ(d.moves, 0) << lvl;
        EXPECT_EQ(d.growth.graslen, 0);
        EXPECT_EQ(d.growth.graslen2, 0);
        EXPECT_EQ(d.growth.bloemenwit1len, 0);
        EXPECT_EQ(d.growth.bloemenwit3len, 0);
        EXPECT_EQ(showing(d.bal, {zaad, gras, gras2, bloemenwit1, bloemenwit3}), Pictures{});
        EXPECT_EQ(d.bal.frame(gras), 3);  // only a later watering of zone 1 sets it again
        d.act(36);
        EXPECT_EQ(d.moves, 1) << lvl;
    }
    RulesDriver bare(27);
    EXPECT_TRUE(rules::dip(27, 4, 0, bare.worn, bare.growth, bare.plusArmed, bare.bal));
}

TEST(Watering, CoveredAndFinishedGrowthStays) {
    RulesDriver bare(62);
    const Ball before = bare.bal;
    bare.act(36);
    EXPECT_TRUE(bare.bal.sameState(before));
    EXPECT_EQ(bare.moves, 1);

    RulesDriver twelve(12);
    twelve.act(4);
    for (int i = 0; i < 5; ++i) twelve.act(36);
    EXPECT_EQ(twelve.growth.graslen, 4);
    EXPECT_EQ(showing(twelve.bal, {zaad, gras}), (Pictures{{gras, 3}}));

    // A flower watered at stage 3 is gone, and watering plants nothing.
    RulesDriver f(53);
    f.act(2);
    f.act(36);
    f.act(36);
    EXPECT_EQ(f.growth.bloemenwit1len, 3);
    EXPECT_EQ(f.bal.frame(bloemenwit1), 3);
    f.act(36);
    EXPECT_EQ(f.growth.bloemenwit1len, 0);
    EXPECT_FALSE(f.bal.shown(bloemenwit1));
    EXPECT_EQ(f.bal.frame(bloemenwit1), 1);
    f.act(36);
    EXPECT_EQ(f.growth.bloemenwit1len, 0);

    // Not a garden level: nothing.
    RulesDriver plain(5);
    plain.growth.graslen = 1;
    plain.act(36);
    EXPECT_EQ(plain.growth.graslen, 1);
}

TEST(Watering, Level45ZonesUnderTheHelmetAndStrapB) {
    RulesDriver d(45);
    d.act(4);  // all four zones at seed
    d.worn.used_riemb = true;
    d.act(36);
    EXPECT_EQ(d.growth.graslen, 2);
    EXPECT_EQ(d.growth.graslen2, 2);
    EXPECT_EQ(d.growth.graslenb, 1);
    EXPECT_EQ(d.growth.graslenb2, 1);
    EXPECT_EQ(showing(d.bal, {zaad, zaad2, zaadb, gras, gras2, grasb, grasb2}),
              (Pictures{{zaadb, 1}, {gras, 7}, {gras2, 4}}));
    d.worn.used_riemb = false;
    d.worn.used_helm = true;
    d.act(36);  // zone b grows, zone b2 keeps its seed
    EXPECT_EQ(d.growth.graslen, 3);
    EXPECT_EQ(d.growth.graslen2, 2);
    EXPECT_EQ(d.growth.graslenb, 2);
    EXPECT_EQ(d.growth.graslenb2, 1);
    EXPECT_EQ(showing(d.bal, {zaad, zaad2, zaadb, gras, gras2, grasb, grasb2}),
              (Pictures{{zaadb, 3}, {gras, 8}, {gras2, 4}, {grasb, 1}}));
}

}  // namespace
}  // namespace vx
