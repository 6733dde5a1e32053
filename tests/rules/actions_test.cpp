// What each action does to the logical state of a level: tools, stack, feet, paint, garden.

#include <gtest/gtest.h>

#include "rules/actions.h"

namespace vx::actions {
namespace {

using P = Part;

PlayState play(int32_t lvl, std::initializer_list<int32_t> codes) {
    PlayState s = startState(lvl);
    for (int32_t c : codes) act(s, c);
    return s;
}

TEST(Actions, PutOnRefusalTable) {
    struct Case {
        int32_t lvl;
        std::vector<int32_t> before;  // put on first
        int32_t code;
        PutOn expected;
    };
    const std::vector<Case> cases = {
        {5, {21}, 20, PutOn::Refused},    // helmet under a worn spider
        {5, {20}, 21, PutOn::Worn},       // the spider goes on over the helmet
        {20, {21}, 22, PutOn::Refused},   // spider b while the spider is worn
        {8, {20}, 23, PutOn::Refused},    // small glasses under the helmet
        {40, {20}, 27, PutOn::Refused},   // strap b under the helmet
        {42, {20}, 34, PutOn::Refused},   // ghost under the helmet
        {100, {37}, 44, PutOn::Refused},  // ghost b under the beanie
        {100, {37}, 40, PutOn::Refused},  // ghost top b under the beanie
        {100, {44}, 37, PutOn::Worn},     // the beanie is never refused
        {4, {23}, 23, PutOn::AlreadyWorn},
    };
    for (const Case& c : cases) {
        PlayState s = startState(c.lvl);
        for (int32_t b : c.before) ASSERT_EQ(putOn(s, b), PutOn::Worn) << c.lvl;
        const int32_t top = last_tool(s);
        EXPECT_EQ(putOn(s, c.code), c.expected) << "level " << c.lvl << " code " << c.code;
        if (c.expected != PutOn::Worn) {
            EXPECT_EQ(last_tool(s), top) << "the stack is unchanged";
        }
    }
}

TEST(Actions, ToolStackIsLastInFirstOutAndHoldsFive) {
    PlayState s = startState(82);
    for (int32_t c : {42, 43, 40, 41, 37}) ASSERT_EQ(putOn(s, c), PutOn::Worn);
    add_tool(s, 20);  // a sixth code is dropped
    EXPECT_EQ(s.toolstack5, 37);
    for (int32_t c : {37, 41, 40, 43, 42}) EXPECT_EQ(takeOff(s), c);
    EXPECT_EQ(takeOff(s), 0);
    EXPECT_EQ(act(s, action::kTakeOff), Outcome::NothingWorn);
}

TEST(Actions, FeetStageRisesUnderTheHammerAndFallsWithTheFeet) {
    PlayState s = startState(44);
    act(s, action::kHammer);  // no feet worn: nothing but a counted move
    EXPECT_EQ(s.voetlenl, 1);
    EXPECT_EQ(s.counted, 1);
    act(s, 29);
    for (int i = 0; i < 3; ++i) act(s, action::kHammer);
    EXPECT_EQ(s.voetlenl, 3);
    act(s, 2);  // colour 3 reaches the feet
    EXPECT_EQ(s.bal.childFrame(PartChild::voetl_voet), 4);
    EXPECT_EQ(s.bal.childFrame(PartChild::voetr_voet), 4);
    EXPECT_EQ(takeOff(s), 29);
    EXPECT_EQ(s.voetlenl, 1);
    EXPECT_EQ(s.bal.childFrame(PartChild::voetl_voet), 1);
}

TEST(Actions, DipCoversByToolsHandsAndFeetStage) {
    // Level 19, left hand only: b1, flipr and riembband take colour 2 (slot holding 2).
    PlayState s = startState(19);
    int32_t slot = 0;
    for (int32_t k = 1; k <= 5; ++k)
        if (s.verfArray[static_cast<size_t>(k)] == 2) slot = k;
    ASSERT_NE(slot, 0);
    act(s, 32);
    act(s, slot);
    for (Part p : {P::b1, P::flipr, P::riembband}) EXPECT_EQ(s.bal.frame(p), 3) << partName(p);
    for (Part p : {P::b2, P::riembband2, P::flipl}) EXPECT_EQ(s.bal.frame(p), 1) << partName(p);

    // Level 44 with the feet worn: stage 1 paints b1 only, stage 2 adds the lower regions.
    PlayState f = play(44, {29, 1});
    EXPECT_EQ(f.bal.frame(P::b1), 3);
    for (Part p : {P::b2, P::oog, P::oogmini, P::riembband}) EXPECT_EQ(f.bal.frame(p), 1);
    act(f, action::kHammer);
    act(f, 1);
    for (Part p : {P::oog, P::oogmini, P::riembband}) EXPECT_EQ(f.bal.frame(p), 3);
    for (Part p : {P::b2, P::oog2, P::riembband2}) EXPECT_EQ(f.bal.frame(p), 1);
}

TEST(Actions, PlusPotMixesOnceAndVariantPotShifts) {
    // Level 31: slots 2, 3, 6, 1, plus. Colour 1, plus, colour 3: both regions at 6.
    PlayState s = play(31, {4, 5, 5, 2});
    EXPECT_EQ(s.bal.frame(P::b1), 6);
    EXPECT_EQ(s.bal.frame(P::b2), 6);
    act(s, 1);  // disarmed: a plain dip
    EXPECT_EQ(s.bal.frame(P::b1), 3);
    // Level 41 (slots 1, 6, 3, variant in 5): colour 6, then the variant pot twice.
    PlayState v = play(41, {2, 5});
    EXPECT_EQ(v.bal.frame(P::b1), 27);
    act(v, 5);
    EXPECT_EQ(v.bal.frame(P::b1), 8);
}

TEST(Actions, FlameBurnsAndBreaksOnABurntRegion) {
    PlayState s = play(25, {28});
    for (Part p : {P::b1, P::stip1, P::stip2}) EXPECT_EQ(s.bal.frame(p), 11);
    EXPECT_EQ(act(s, 28), Outcome::BallBreak);
    EXPECT_EQ(s.bal.frame(P::b1), 1);
    EXPECT_EQ(s.counted, 0);
    PlayState d = play(25, {1, 28, 2, 28});  // a dip between flames repaints what burns
    EXPECT_EQ(d.bal.frame(P::b1), 13);
}

TEST(Actions, ClearingDipEmptiesTheCountUnlessTheHelmetIsWorn) {
    PlayState s = play(95, {1, 36, 36, 2, 36});
    ASSERT_EQ(s.counted, 5);
    PlayState helmet = s;
    act(s, 4);
    EXPECT_EQ(s.counted, 0);
    EXPECT_EQ(s.graslen, 0);
    EXPECT_EQ(s.graslen2, 0);
    act(helmet, 20);
    act(helmet, 4);
    EXPECT_EQ(helmet.counted, 6);
    EXPECT_EQ(helmet.graslen, 0);
    EXPECT_EQ(helmet.graslen2, 4);
}

}  // namespace
}  // namespace vx::actions
