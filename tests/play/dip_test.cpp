// The dip seen from the player's side: how deep the ball goes and how it turns under the tools
// it wears, which parts stay above the paint, and how the ball looks again after the paint.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "support/little_scene.h"

namespace vx::test {
namespace {

// One row of the depth table. wear writes the fields of Main directly instead of going through
// putOn, so a row can combine worn tools freely, without a put-on order.
struct DepthCase {
    const char* name;
    std::function<void(Main&)> wear;
    // A smaller value leaves the ball higher: 26 for the spider is the deepest row, -90 for the
    // bare ball the shallowest.
    double dy;        // ball y - tooly while under
    double rotation;  // ball rotation while under
};

// Each row dips once into slot 2, compares depth, turn and pot size while under, then runs the way
// back by hand. One hand gives -35.5 with a 45 degree turn, and its mirror turns to -45. Both
// hands together cancel the turn and hold the ball at -60.
TEST(Dip, DepthAndTurnFollowTheWornTools) {
    // A level_met_ flag says the level offers a tool, a used_ flag that it is worn. The second row
    // sets offers alone and expects the bare ball's -90, so an offer must not change the depth.
    const DepthCase cases[] = {
        {"nothing offered", [](Main&) {}, -90, 0},
        {"tools offered, none worn", [](Main& m) { m.level_met_helm = m.level_met_spin = true; },
         -90, 0},
        {"helmet", [](Main& m) { m.level_met_helm = m.used_helm = true; }, -43, 0},
        {"spider", [](Main& m) { m.level_met_spin = m.used_spin = true; }, 26, 0},
        {"spider over helmet",
         [](Main& m) { m.level_met_spin = m.used_spin = m.level_met_helm = m.used_helm = true; },
         -43, 0},
        {"feet stage 1", [](Main& m) { m.level_met_voet = m.used_voetl = true; }, -60, 0},
        {"feet stage 2",
         [](Main& m) {
             // Each feet stage sinks the ball 15 deeper: -60, -45, -30. The stage 1 row leaves
             // voetlenl alone and so relies on the value a new scene starts with.
             m.level_met_voet = m.used_voetl = true;
             m.voetlenl = 2;
         },
         -45, 0},
        {"feet stage 3",
         [](Main& m) {
             m.level_met_voet = m.used_voetl = true;
             m.voetlenl = 3;
         },
         -30, 0},
        {"ghost feet over helmet",
         [](Main& m) {
             // The helmet alone would give -43. The expected -60 shows that worn feet decide the
             // depth before the helmet does.
             m.level_met_voet = m.level_met_voetghost = m.level_met_ghost = m.used_voetghost = true;
             m.level_met_helm = m.used_helm = true;
         },
         -60, 0},
        {"hands pair", [](Main& m) { m.level_met_handen = m.used_handen = true; }, -60, 0},
        {"left hand", [](Main& m) { m.level_met_hand = m.used_handl = true; }, -35.5, 45},
        {"right hand", [](Main& m) { m.level_met_hand = m.used_handr = true; }, -35.5, -45},
        {"both hands", [](Main& m) { m.level_met_hand = m.used_handl = m.used_handr = true; }, -60,
         0},
        {"left hand b", [](Main& m) { m.level_met_handb = m.used_handlb = true; }, -35.5, 45},
        {"both b hands", [](Main& m) { m.level_met_handb = m.used_handlb = m.used_handrb = true; },
         -60, 0},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.name);
        // wear sets flags and nothing clears them, so each row needs its own scene; a shared one
        // would carry the tools of earlier rows along.
        PlayScene s;
        c.wear(s.m);
        submerge(s.m, 2);
        EXPECT_DOUBLE_EQ(s.ball().y - s.m.tooly, c.dy);
        EXPECT_DOUBLE_EQ(s.ball().x, s.m.toolx);
        EXPECT_DOUBLE_EQ(s.ball().rotation, c.rotation);
        EXPECT_FALSE(s.shown(Part::b1));
        // The pot in use grows to 1.15 while its neighbour keeps 1.0, so the scaling follows the
        // slot passed to submerge.
        EXPECT_DOUBLE_EQ(s.clip("verf2").scaleX, 1.15);
        EXPECT_DOUBLE_EQ(s.clip("verf1").scaleX, 1.0);
        // After the paint the ball stands upright at the hover point again.
        s.m.movetotoolteller = 13;
        s.m.scaledownVerf();
        s.m.dipRestore();
        // At count 13, the first of the way back, the easing is still 0. That puts the ball
        // exactly at tooly - dipHover() rather than partway to its resting place.
        s.m.dipTrip();
        EXPECT_TRUE(s.shown(Part::b1));
        EXPECT_DOUBLE_EQ(s.clip("verf2").scaleX, 1.0);
        EXPECT_DOUBLE_EQ(s.ball().y, s.m.tooly - s.m.dipHover());
        if (s.m.level_met_hand || s.m.level_met_handb) {
            EXPECT_DOUBLE_EQ(s.ball().rotation, 0);
        }
    }
}

// Steps the counter by hand through both halves of the trip, counts 0 to 5 out and 13 to 18 back,
// between the resting place (6, -150) and the hover point (50, 103 - 180 = -77).
TEST(Dip, TripEasesOutToTheHoverPointAndBack) {
    PlayScene s;
    s.m.level_met_voet = s.m.used_voetl = true;  // stage 1: hover 180
    s.m.toolnr = 3;
    s.m.toolx = 50;
    s.m.tooly = 103;
    s.ball().x = 400;  // wherever it stood, the trip starts from the resting place
    // The share of the way covered after k of 5 steps, 1 - (1 - k/5)^2: fast at first, slow on
    // arrival. At count 2 it is 0.64, so x is 6 + 0.64 * 44 = 34.16 and y is -150 + 0.64 * 73 =
    // -103.28.
    const double e[] = {0, 0.36, 0.64, 0.84, 0.96, 1};
    for (int t = 0; t <= 5; ++t) {
        s.m.movetotoolteller = t;
        s.m.dipTrip();
        EXPECT_NEAR(s.ball().x, 6 + e[t] * (50 - 6), 1e-9) << t;
        EXPECT_NEAR(s.ball().y, -150 + e[t] * ((103 - 180) - -150), 1e-9) << t;
    }
    // The way back runs the same curve from its own start, hence e[t - 13]: count 14 covers 0.36
    // of it, which gives x = 50 - 0.36 * 44 = 34.16.
    for (int t = 13; t <= 18; ++t) {
        s.m.movetotoolteller = t;
        s.m.dipTrip();
        EXPECT_NEAR(s.ball().x, 50 + e[t - 13] * (6 - 50), 1e-9) << t;
    }
    // Height on the way back is checked at its end alone, after count 18 has brought the ball to
    // rest.
    EXPECT_DOUBLE_EQ(s.ball().y, -150);
}

TEST(Dip, SpiderOverTheHelmetSinksWithItAndComesBackAtItsWornFrame) {
    PlayScene s;
    s.m.level_met_helm = s.m.level_met_spin = true;
    putOn(s.m, 20);
    putOn(s.m, 21);
    // Frame 4 is the spider's dry frame when it sits over the helmet. It is pinned before the dip
    // because the restore must return to this frame and not to frame 1.
    ASSERT_EQ(s.frame(Part::spin), 4);
    submerge(s.m);
    EXPECT_EQ(s.frame(Part::spin), 5);
    EXPECT_TRUE(s.shown(Part::helm));  // the helmet stays above the paint
    EXPECT_FALSE(s.shown(Part::stip1));
    s.m.dipRestore();
    EXPECT_EQ(s.frame(Part::spin), 4);
    EXPECT_TRUE(s.shown(Part::stip1));
    EXPECT_TRUE(s.shown(Part::b2));
}

TEST(Dip, GlassesOnFeetAtStageTwoSinkHalfwayAndComeBackPlain) {
    PlayScene s;
    s.m.level_met_voet = s.m.level_met_bril = s.m.level_met_brilmini = s.m.level_met_hammer = true;
    putOn(s.m, 24);
    putOn(s.m, 29);
    // The stage is set after the put-ons and before submerge, whose result depends on it: here the
    // glasses sink to frame 3 but stay visible.
    s.m.voetlenl = 2;
    submerge(s.m);
    EXPECT_EQ(s.frame(Part::bril), 3);
    EXPECT_TRUE(s.shown(Part::bril));
    EXPECT_FALSE(s.shown(Part::voetl));
    EXPECT_FALSE(s.shown(Part::oogmini));
    EXPECT_TRUE(s.shown(Part::oogmini2));
    EXPECT_TRUE(s.shown(Part::riembband2));
    EXPECT_FALSE(s.shown(Part::riembband));  // only at stage 1
    s.m.dipRestore();
    EXPECT_EQ(s.frame(Part::bril), 1);
    EXPECT_TRUE(s.shown(Part::voetl));
    EXPECT_TRUE(s.shown(Part::oogmini));
    EXPECT_TRUE(s.shown(Part::riembband2));
}

// At stage 3 the body's child clip goes to frame 2 while under. The restore has to set it back to
// 1, or the dent would stay on a dry ball. The small glasses are hidden here, unlike the glasses
// at stage 2.
TEST(Dip, FeetAtStageThreeDentTheBodyUntilThePaintIsOn) {
    PlayScene s;
    s.m.level_met_voet = s.m.level_met_brilmini = true;
    putOn(s.m, 23);
    putOn(s.m, 29);
    s.m.voetlenl = 3;
    submerge(s.m);
    EXPECT_EQ(s.m.bal.childFrame(PartChild::b2_vorm), 2);
    EXPECT_FALSE(s.shown(Part::brilmini));
    s.m.dipRestore();
    EXPECT_EQ(s.m.bal.childFrame(PartChild::b2_vorm), 1);
    EXPECT_TRUE(s.shown(Part::brilmini));
    EXPECT_EQ(s.frame(Part::brilmini), 1);
}

TEST(Dip, OneHandTurnsTheBallAndShowsTheTopFlap) {
    PlayScene s;
    s.m.level_met_hand = s.m.level_met_bril = s.m.level_met_beanie = true;
    // A body frame other than 1, so that the later check on fliptop, which must show frame 4 as
    // well, cannot pass on a default frame.
    s.m.bal.setFrame(Part::b2, 4);
    putOn(s.m, 24);
    putOn(s.m, 37);
    putOn(s.m, 33);  // right hand
    submerge(s.m);
    EXPECT_DOUBLE_EQ(s.ball().rotation, -45);
    EXPECT_TRUE(s.shown(Part::fliptop));
    EXPECT_EQ(s.frame(Part::fliptop), 4);
    EXPECT_TRUE(s.shown(Part::flipr));
    EXPECT_FALSE(s.shown(Part::flipl));
    EXPECT_EQ(s.frame(Part::bril), 5);
    EXPECT_EQ(s.frame(Part::beanie), 3);
    EXPECT_TRUE(s.shown(Part::oogr));
    EXPECT_FALSE(s.shown(Part::oogl));
    s.m.dipRestore();
    EXPECT_DOUBLE_EQ(s.ball().rotation, 0);
    EXPECT_FALSE(s.shown(Part::fliptop));
    EXPECT_TRUE(s.shown(Part::flipl));
    EXPECT_EQ(s.frame(Part::bril), 1);
    EXPECT_EQ(s.frame(Part::beanie), 1);
    // The restore does not simply show every part again: this one has to stay hidden with the
    // tools worn here, while in the glasses on feet test it comes back.
    EXPECT_FALSE(s.shown(Part::oogmini));
}

TEST(Dip, BothBHandsHoldTheGhostPiecesAndTheHolesComeBackWhole) {
    PlayScene s;
    s.m.level_met_handb = s.m.level_met_ghosttopb = s.m.level_met_beanie = true;
    putOn(s.m, 41);
    putOn(s.m, 42);
    putOn(s.m, 43);
    submerge(s.m);
    // Both holes are pressed to frame 3 by the pair of hands. They are child clips with frames of
    // their own, so the restore has to reset them separately from showing holbottom2.
    EXPECT_EQ(s.m.bal.childFrame(PartChild::holbottoml_hol), 3);
    EXPECT_EQ(s.m.bal.childFrame(PartChild::holbottomr_hol), 3);
    EXPECT_FALSE(s.shown(Part::holbottom2));
    EXPECT_EQ(s.frame(Part::ghostbottom), 2);
    EXPECT_TRUE(s.shown(Part::b2));
    s.m.dipRestore();
    EXPECT_TRUE(s.shown(Part::holbottom2));
    EXPECT_EQ(s.frame(Part::ghostbottom), 1);
    // The dent of the hands does not outlive the dip.
    EXPECT_EQ(s.m.bal.childFrame(PartChild::holbottoml_hol), 1);
    EXPECT_EQ(s.m.bal.childFrame(PartChild::holbottomr_hol), 1);
}

// The ghost's frame under the paint is the feet stage plus one: 2, 3 and 4, with 1 as the dry
// frame. The eye and strap pieces drop out at different stages: oogbig3 after stage 1, oogbig4 and
// riembband2 at stage 3.
TEST(Dip, GhostOnGhostFeetSinksByTheFeetStage) {
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        PlayScene s;
        s.m.level_met_voet = s.m.level_met_voetghost = s.m.level_met_ghost = s.m.level_met_hammer =
            true;
        putOn(s.m, 35);
        putOn(s.m, 34);
        s.m.voetlenl = stage;
        submerge(s.m);
        EXPECT_EQ(s.frame(Part::ghost), stage + 1);
        EXPECT_TRUE(s.shown(Part::ghost));
        EXPECT_EQ(s.m.bal.childFrame(PartChild::oogbig2_oog), stage == 3 ? 2 : 1);
        EXPECT_EQ(s.shown(Part::riembband2), stage != 3);
        EXPECT_EQ(s.shown(Part::oogbig3), stage == 1);
        EXPECT_EQ(s.shown(Part::oogbig4), stage != 3);
        s.m.dipRestore();
        EXPECT_EQ(s.frame(Part::ghost), 1);
        EXPECT_EQ(s.m.bal.childFrame(PartChild::oogbig2_oog), 1);
        EXPECT_TRUE(s.shown(Part::oogbig3));
    }
    // Ghost feet without the ghost: the body stays above the paint.
    PlayScene s;
    // The level offers the ghost but it is not put on, so it must stay hidden even though ghost
    // feet are worn.
    s.m.level_met_voet = s.m.level_met_voetghost = s.m.level_met_ghost = true;
    putOn(s.m, 35);
    submerge(s.m);
    EXPECT_TRUE(s.shown(Part::b2));
    EXPECT_FALSE(s.shown(Part::ghost));
}

// The ball goes under with every one of `parts` hidden, and comes back out with each shown as
// its flag says.
void expectHiddenUnderAndBack(PlayScene& s, const std::vector<std::pair<Part, bool>>& parts) {
    // The flag speaks of the time after the paint. A part with a false flag is still checked while
    // under, so a row such as {riem, false} expects it hidden both times.
    submerge(s.m);
    for (const auto& p : parts) EXPECT_FALSE(s.shown(p.first)) << partName(p.first);
    s.m.dipRestore();
    for (const auto& [part, after] : parts) EXPECT_EQ(s.shown(part), after) << partName(part);
}

// riem and riemvoor are two drawings of the same strap 25. No row expects both, and both are false
// when strap b went on last and covers it.
struct StrapCase {
    std::vector<int32_t> order;  // put-on order of strap 25, strap v 26, strap b 27
    bool riem, riemvoor;         // after a dip
};

// What counts is whether 25 went on after 27: {26, 27, 25} gives the front form just as {27, 25}
// does, and strap v below them makes no difference.
TEST(Dip, StrapsShowInTheOrderTheyWentOn) {
    const StrapCase cases[] = {
        {{27, 25}, false, true},      // strap over strap b: its front form
        {{26, 25}, true, false},      // strap over strap v
        {{25, 27}, false, false},     // strap b over the strap hides it
        {{26, 27, 25}, false, true},  // strap over both
        {{25}, true, false},
    };
    for (const StrapCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.order));
        PlayScene s;
        s.m.level_met_riem = s.m.level_met_riemv = s.m.level_met_riemb = true;
        s.m.riemposb = 1;  // kept from an earlier attempt: means nothing while strap b is off
        for (int32_t code : c.order) putOn(s.m, code);
        expectHiddenUnderAndBack(s, {{Part::riem, c.riem}, {Part::riemvoor, c.riemvoor}});
    }
}

// Each piece of strap b follows the ghost piece under it: 38 brings the top, 39 the bottom, and
// with neither both stay hidden. The same answer is expected right after the put-on and again
// after a dip.
TEST(Dip, StrapBOverTheGhostPiecesShowsItsOwnPieces) {
    struct Case {
        std::vector<int32_t> ghosts;
        bool top, bottom;
    };
    const Case cases[] = {
        {{38}, true, false}, {{39}, false, true}, {{38, 39}, true, true}, {{}, false, false}};
    for (const Case& c : cases) {
        PlayScene s;
        s.m.level_met_riemb = s.m.level_met_ghosttop = s.m.level_met_ghostbottom =
            s.m.level_met_ghost = true;
        // The ghost pieces must go on before strap b, since the case is about the strap lying over
        // them.
        for (int32_t g : c.ghosts) putOn(s.m, g);
        putOn(s.m, 27);
        EXPECT_EQ(s.shown(Part::riembtop), c.top);
        EXPECT_EQ(s.shown(Part::riembbottom), c.bottom);
        expectHiddenUnderAndBack(s, {{Part::riembtop, c.top}, {Part::riembbottom, c.bottom}});
    }
}

// With 40 put on over 44, the front drawing stands in for the plain ghosttop. The restore must
// bring back that form and not the plain one.
TEST(Dip, GhostTopBOverGhostBIsDrawnInFront) {
    PlayScene s;
    s.m.level_met_ghostb = s.m.level_met_ghosttopb = s.m.level_met_beanie = true;
    putOn(s.m, 44);
    putOn(s.m, 40);
    EXPECT_TRUE(s.m.is_ghostbvoor);
    EXPECT_TRUE(s.shown(Part::ghosttopvoor));
    EXPECT_FALSE(s.shown(Part::ghosttop));
    submerge(s.m);
    EXPECT_FALSE(s.shown(Part::ghosttopvoor));
    EXPECT_FALSE(s.shown(Part::ghost));
    s.m.dipRestore();
    EXPECT_TRUE(s.shown(Part::ghosttopvoor));
    EXPECT_FALSE(s.shown(Part::ghosttop));
    EXPECT_TRUE(s.shown(Part::ghost));
    // Takes off 40, the last tool put on. The front form and its flag must go with it, while the
    // ghost of 44 below stays visible.
    takeOff(s.m);
    EXPECT_FALSE(s.shown(Part::ghosttopvoor));
    EXPECT_FALSE(s.m.is_ghostbvoor);
    EXPECT_TRUE(s.shown(Part::ghost));
}

TEST(Dip, GardenShowsWhatHasGrown) {
    PlayScene s;
    s.m.level_met_gras = true;
    s.m.lvl = 27;
    s.m.graslen = 3;
    s.m.graslen2 = 3;
    s.m.bloemenwit2len = 1;
    // Hidden by hand because its patch has not grown and the restore leaves such a patch alone; a
    // visible start would make the later check fail.
    s.m.bal.hide(Part::bloemenwit1);
    submerge(s.m, 4);
    EXPECT_FALSE(s.shown(Part::gras));
    EXPECT_FALSE(s.shown(Part::bloemenwit2));
    EXPECT_FALSE(s.shown(Part::bloemenwit1));
    s.m.dipRestore();
    EXPECT_TRUE(s.shown(Part::gras));
    EXPECT_FALSE(s.shown(Part::gras2));  // equal stages: the whole-ball grass alone
    EXPECT_FALSE(s.shown(Part::zaad));
    EXPECT_TRUE(s.shown(Part::bloemenwit2));
    EXPECT_FALSE(s.shown(Part::bloemenwit1));  // a patch at 0 stays as it was
    // Now the stages differ, 3 against 1, and the seed is expected beside the grass where equal
    // stages showed none.
    s.m.graslen2 = 1;
    submerge(s.m, 1);
    s.m.dipRestore();
    EXPECT_TRUE(s.shown(Part::gras));
    EXPECT_TRUE(s.shown(Part::zaad));
}

// Neither garden nor slot settles the sound alone: slot 4 gives the seed sound in level 12 but the
// paint sound in level 27, where slot 1 is the seed.
TEST(Dip, SinkingSoundByLevelAndPot) {
    struct Case {
        int lvl;
        bool garden;
        int slot;
        const char* sound;
    };
    const Case cases[] = {{1, false, 1, "snd_paint"},
                          {12, true, 4, "snd_zaad"},
                          {45, true, 5, "snd_zaad"},
                          {27, true, 1, "snd_zaad"},
                          {27, true, 4, "snd_paint"}};
    for (const Case& c : cases) {
        PlayScene s;
        s.m.lvl = c.lvl;
        s.m.level_met_gras = c.garden;
        submerge(s.m, c.slot);
        // Exactly one sound per dip. The assertion also ends the test before back() could be
        // called on an empty list.
        ASSERT_EQ(s.h.audio.played().size(), 1u);
        EXPECT_EQ(s.h.audio.played().back(), c.sound) << c.lvl << " slot " << c.slot;
    }
    // With sound off the dip itself must still happen, which the hidden b1 shows.
    PlayScene quiet;
    quiet.m.soundon = false;
    submerge(quiet.m);
    EXPECT_TRUE(quiet.h.audio.played().empty());
    EXPECT_FALSE(quiet.shown(Part::b1));
}

// The 1.15 multiplies the scene's own pot scale: 0.8 becomes 0.92 and 0.9 becomes 1.035. Scaling
// down must return to 0.8 and 0.9, not to 1.
TEST(Dip, PotScaleIsOnlyTouchedForAPotSlot) {
    PlayScene s;
    s.m.xscale = 0.8;
    s.m.yscale = 0.9;
    s.m.toolnr = 5;
    s.m.scaleupVerf();
    EXPECT_DOUBLE_EQ(s.clip("verf5").scaleX, 0.8 * 1.15);
    EXPECT_DOUBLE_EQ(s.clip("verf5").scaleY, 0.9 * 1.15);
    s.m.toolnr = 99;  // after a take-off a reset finds no pot to restore
    s.m.scaledownVerf();
    EXPECT_DOUBLE_EQ(s.clip("verf5").scaleX, 0.8 * 1.15);
    s.m.toolnr = 5;
    s.m.scaledownVerf();
    EXPECT_DOUBLE_EQ(s.clip("verf5").scaleY, 0.9);
}

}  // namespace
}  // namespace vx::test
