// Element reveal and hiding: where each element shows, the beeps, and last shown first hidden.

#include <gtest/gtest.h>

#include <vector>

#include "support/game_level.h"

namespace vx::test {
namespace {

struct PotSlots {
    int level;
    std::vector<int> shownSlots;                   // pot slots shown once every element is out
    std::vector<std::pair<int, int>> paintFrames;  // slot, frame of its `verf`
    std::vector<std::string> shownClips;
};

TEST(Reveal, SpecialPotsShowInTheirOwnSlots) {
    const PotSlots rows[] = {
        // seed pot in slot 4 in this level, the watering can with its platform
        {12, {4}, {{4, 10}}, {"gieter", "plat_gieter"}},
        // the variant pot stands in slot 5 although the pot table holds it at entry 4
        {41, {1, 2, 3, 5}, {{5, 13}}, {"helm"}},
        // seed pot in slot 1, the clearing pot in slot 4
        {27, {1, 4}, {{1, 10}, {4, 9}}, {"helm", "gieter", "plat_gieter"}},
    };
    for (const PotSlots& r : rows) {
        SCOPED_TRACE(r.level);
        LevelPlay p(r.level);
        p.open();
        for (int k = 1; k <= 5; ++k) {
            const bool want =
                std::find(r.shownSlots.begin(), r.shownSlots.end(), k) != r.shownSlots.end();
            EXPECT_EQ(p.g.scene.verf[k]->shown, want) << "slot " << k;
        }
        for (auto [slot, frame] : r.paintFrames)
            EXPECT_EQ(p.g.scene.verfPaint[slot]->currentFrame(), frame) << "slot " << slot;
        for (const std::string& name : r.shownClips) EXPECT_TRUE(p.clip(name).shown) << name;
    }
}

TEST(Reveal, GhostBStandsOnTheLeftHandsPlatform) {
    LevelPlay p(1);
    p.h.tick();
    p.g.elementsArray = {34};
    p.g.revealtool();
    EXPECT_TRUE(p.clip("ghostb").shown);
    EXPECT_TRUE(p.clip("plat_handl").shown);
    p.g.devealtool();
    EXPECT_FALSE(p.clip("ghostb").shown);
    EXPECT_FALSE(p.clip("plat_handl").shown);
}

TEST(Reveal, EmptyListChangesNothingAndMakesNoSound) {
    LevelPlay p(1);
    p.open();
    const auto shown = p.g.elementsAwayArray;
    const size_t sounds = p.h.audio.played().size();
    p.g.revealtool();
    EXPECT_EQ(p.g.elementsAwayArray, shown);
    EXPECT_EQ(p.h.audio.played().size(), sounds);
}

TEST(Reveal, SilentWhileARestartRunsOrSoundIsOff) {
    for (bool restart : {true, false}) {
        LevelPlay p(1);
        p.h.tick();
        p.g.restartbezig = restart;
        p.g.soundon = restart;  // the one or the other keeps it silent
        for (int i = 0; i < 20; ++i) p.g.revealtool();
        EXPECT_EQ(p.g.elementsAwayArray.size(), 5u);
        EXPECT_EQ(p.count("snd_beep"), 0);
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(p.g.scene.verf[k]->shown);
    }
}

TEST(Hide, LastShownGoesFirstAndNothingReturnsToTheList) {
    LevelPlay p(1);
    p.open();
    const std::vector<int32_t> order = p.g.elementsAwayArray;
    ASSERT_EQ(order.size(), 5u);
    for (size_t i = order.size(); i-- > 0;) {
        const int32_t code = order[i];
        int slot = 0;
        for (int k = 1; k <= 5; ++k)
            if (p.g.verfArray[k] == code) slot = k;
        ASSERT_GT(slot, 0);
        EXPECT_TRUE(p.g.scene.verf[slot]->shown);
        p.g.devealtool();
        EXPECT_FALSE(p.g.scene.verf[slot]->shown) << "code " << code;
        EXPECT_EQ(p.g.elementsAwayArray.size(), i);
    }
    EXPECT_TRUE(p.g.elementsArray.empty());
    p.g.devealtool();  // none left: nothing happens
    EXPECT_TRUE(p.g.elementsAwayArray.empty());
}

TEST(Reveal, SameSeedSameOrder) {
    LevelPlay a(1), b(1);
    a.open();
    b.open();
    EXPECT_EQ(a.g.elementsAwayArray, b.g.elementsAwayArray);
}

}  // namespace
}  // namespace vx::test
