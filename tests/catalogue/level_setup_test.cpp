// The level set-up on a level scene and without one: what both balls show, the box, the
// digits, the pot table and pot frames, the tool flags, and what a reset leaves alone.

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "catalogue/elements.h"
#include "catalogue/level_setup.h"
#include "catalogue/levels.h"
#include "catalogue/tools.h"
#include "support/little_scene.h"

namespace vx {
namespace {

using test::LittleScene;

// The parts a ball clip shows, read from the clips themselves.
std::set<Part> shownParts(Clip& ball) {
    std::set<Part> s;
    for (int i = 0; i < kPartCount; ++i) {
        const Part p = static_cast<Part>(i);
        if (ball.child(std::string(partName(p))).shown) s.insert(p);
    }
    return s;
}

void expectEveryElementHidden(LittleScene& f) {
    for (int k = 1; k <= kPotSlotCount; ++k)
        EXPECT_FALSE(f.clip(std::string(potClipName(k))).shown) << k;
    for (const ToolRow& t : kTools) {
        EXPECT_FALSE(f.clip(std::string(t.name)).shown) << t.name;
        if (t.platform != ToolPlatform::None) {
            EXPECT_FALSE(f.clip(std::string(platformName(t.platform))).shown) << t.name;
        }
    }
    EXPECT_FALSE(f.clip("tang").shown);
}

class EveryLevel : public ::testing::TestWithParam<int32_t> {};

TEST_P(EveryLevel, BothBallsShowExactlyTheRecordAndEverythingElseIsPutAway) {
    const int32_t lvl = GetParam();
    LittleScene f;
    Main& m = f.newScene();
    // Leave traces of an earlier attempt: worn tools, shown elements, a pot frame, a label.
    m.used_helm = m.used_voetl = true;
    f.clip("helm").shown = true;
    f.clip("plat_voetl").shown = true;
    f.clip("verf2").shown = true;
    f.clip("voetl").gotoAndPlay(3);
    f.clip("spr_doosvoor.blad").gotoAndStop(2);
    m.bal.show(Part::spin);
    m.bal.setFrame(Part::spin, 4);
    m.bal.setFrame(Part::oog, 6);
    m.bal.setFrame(Part::gras, 3);
    m.bal.setChildFrame(PartChild::voetl_voet, 5);

    m.lvl = lvl;
    m.setup_Level();
    const LevelRecord& r = levelRecord(lvl);

    std::set<Part> wantBall(r.start.begin(), r.start.end());
    std::set<Part> wantTarget;
    for (const TargetPart& t : r.target) wantTarget.insert(t.part);
    EXPECT_EQ(shownParts(f.clip("bal")), wantBall);
    EXPECT_EQ(shownParts(f.clip("spr_doosvoor.bal")), wantTarget);
    for (Part p : r.start) {
        EXPECT_EQ(m.bal.frame(p), 1) << partName(p);
        EXPECT_EQ(f.clip("bal." + std::string(partName(p))).currentFrame(), 1) << partName(p);
    }
    for (const TargetPart& t : r.target) {
        if (t.frame == kNoFrame) continue;
        EXPECT_EQ(f.clip("spr_doosvoor.bal." + std::string(partName(t.part))).currentFrame(),
                  t.frame)
            << partName(t.part);
    }
    EXPECT_EQ(m.bal.frame(Part::spin), 1);
    for (Part p :
         {Part::gras, Part::gras2, Part::grasb, Part::grasb2, Part::zaad, Part::bloemenwit1})
        EXPECT_EQ(m.bal.frame(p), 1) << partName(p);
    EXPECT_EQ(f.clip("bal.voetl.voet").currentFrame(), 1);
    EXPECT_EQ(f.clip("spr_doosvoor.blad").currentFrame(), r.label);

    EXPECT_EQ(m.level_perfect, r.par);
    EXPECT_EQ(m.elementsArray, r.elements);
    EXPECT_TRUE(m.elementsAwayArray.empty());
    EXPECT_FALSE(m.used_helm);
    EXPECT_FALSE(m.used_voetl);
    expectEveryElementHidden(f);
    EXPECT_EQ(f.clip("voetl").currentFrame(), 1);  // an animated tool back at rest

    for (const char* c : {"spr_doos", "spr_doosvoor", "bal"}) EXPECT_EQ(f.clip(c).x, 506) << c;
    EXPECT_EQ(f.clip("bal").y, f.clip("spr_doos").y);
    EXPECT_TRUE(f.clip("bal").shown);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, 101));

TEST(LevelSetup, TellingRowsFillFlagsAndPotTable) {
    struct Case {
        int32_t lvl;
        std::vector<int32_t> verf;  // slots 1.. as far as filled
        std::vector<bool ToolPresence::*> flags;
    };
    const Case cases[] = {
        {1, {2, 4, 3, 1, 5}, {}},
        {4, {5, 3, 7, 6, 2}, {&ToolPresence::level_met_brilmini, &ToolPresence::level_met_bril}},
        {12, {101, 26}, {&ToolPresence::level_met_gras}},
        {44,
         {2, 3, 7, 6, 13},
         {&ToolPresence::level_met_brilmini, &ToolPresence::level_met_bril,
          &ToolPresence::level_met_voet, &ToolPresence::level_met_hammer}},
        {100,
         {3, 7, 6, 2, 1},
         {&ToolPresence::level_met_beanie, &ToolPresence::level_met_ghosttopb,
          &ToolPresence::level_met_ghostb}},
    };
    for (const Case& c : cases) {
        LittleScene f;
        Main& m = f.newScene();
        m.lvl = c.lvl;
        m.setup_Level();
        SCOPED_TRACE("level " + std::to_string(c.lvl));
        for (size_t k = 0; k < 5; ++k)
            EXPECT_EQ(potTableEntry(m.verfArray, static_cast<int>(k + 1)),
                      k < c.verf.size() ? c.verf[k] : 0);
        ToolPresence want;
        for (auto fl : c.flags) want.*fl = true;
        const ToolPresence& got = m;
        EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0);
    }
}

// The frame requests of the pot table: a colour code shows its pot frame; a code outside the
// 13 pot frames is dropped and the child keeps the frame the reset gave it.
TEST(LevelSetup, PotFramesOfSlotsThatHoldNoPotAreHarmless) {
    struct Case {
        int32_t lvl;
        std::vector<int32_t> list;
        std::array<int, 5> frames;
    };
    const Case cases[] = {
        {12, {101, 26}, {1, 2, 3, 4, 5}},
        {27, {101, 104, 10, 26}, {1, 2, 10, 4, 5}},
        {41, {1, 6, 3, 105, 10, 13, 14}, {1, 6, 3, 4, 10}},
        {44, {2, 3, 7, 6, 13, 14, 19, 20}, {2, 3, 7, 6, 13}},
        {1, {2, 4, 3, 1, 5}, {2, 4, 3, 1, 5}},
    };
    for (const Case& c : cases) {
        LittleScene f;
        Main& m = f.newScene();
        m.lvl = c.lvl;
        m.setup_Level();
        EXPECT_EQ(m.elementsArray, c.list) << "level " << c.lvl;
        m.elementsArray = c.list;
        for (int k = 1; k <= 5; ++k) f.clip("verf" + std::to_string(k) + ".verf").gotoAndStop(k);
        m.zet_level_tools();
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(f.clip("verf" + std::to_string(k) + ".verf").currentFrame(),
                      c.frames[static_cast<size_t>(k - 1)])
                << "level " << c.lvl << " slot " << k;
            EXPECT_FALSE(f.clip("verf" + std::to_string(k)).shown);
        }
        EXPECT_EQ(potTableEntry(m.verfArray, 1), c.list[0]);
    }
}

TEST(LevelSetup, ToolFlagsFeetStageAndGrowthCounters) {
    LevelElements e;
    WornFlags w;
    ToolPresence p;
    GrowthState g;
    auto run = [&](int32_t lvl, std::vector<int32_t> list) {
        e.elementsArray = std::move(list);
        zetLevelToolsModel(lvl, e, w, p, g);
    };
    g.voetlenl = 3;
    g.graslen = 2;
    g.bloemenwit3len = 2;
    w.used_beanie = true;
    run(25, {1, 2, 3, 11, 18});  // spider and flame thrower: the flame thrower has no flag
    EXPECT_TRUE(p.level_met_spin);
    EXPECT_FALSE(w.used_beanie);
    EXPECT_EQ(g.voetlenl, 3);  // no feet here: the stage is left alone
    EXPECT_EQ(g.graslen, 2);   // nor is this a garden
    EXPECT_EQ(g.bloemenwit3len, 0);
    ToolPresence onlySpin;
    onlySpin.level_met_spin = true;
    EXPECT_EQ(std::memcmp(&p, &onlySpin, sizeof p), 0);

    run(14, {1, 2, 3, 4, 5, 21});  // both hands: their own flag, not the single hands'
    EXPECT_TRUE(p.level_met_handen);
    EXPECT_FALSE(p.level_met_hand);
    EXPECT_FALSE(p.level_met_spin);

    run(26, {1, 2, 3, 4, 5, 13, 24, 25});  // ghost feet set both feet flags and reset the stage
    EXPECT_TRUE(p.level_met_voet);
    EXPECT_TRUE(p.level_met_voetghost);
    EXPECT_EQ(g.voetlenl, 1);

    run(12, {101, 26});
    EXPECT_TRUE(p.level_met_gras);
    EXPECT_EQ(g.graslen, 0);

    // Past the last level nothing at all changes.
    w.used_riem = true;
    g.bloemenblauw1len = 3;
    const std::vector<int32_t> verfBefore = e.verfArray;
    run(101, {2, 4});
    EXPECT_TRUE(w.used_riem);
    EXPECT_TRUE(p.level_met_gras);
    EXPECT_EQ(g.bloemenblauw1len, 3);
    EXPECT_EQ(e.verfArray, verfBefore);

    // A tool code standing first would not count (the first entry is always a pot).
    run(50, {13, 1, 2});
    EXPECT_FALSE(p.level_met_brilmini);
}

TEST(LevelSetup, DigitsOfTheLevelNumber) {
    struct Case {
        int32_t lvl;
        int d1, d2, d3;
        bool show2, show3;
    };
    const Case cases[] = {
        {7, 7, 10, 10, false, false}, {9, 9, 10, 10, false, false}, {10, 10, 1, 10, true, false},
        {44, 4, 4, 10, true, false},  {100, 10, 10, 1, true, true}, {101, 1, 10, 1, true, true},
    };
    LittleScene f;
    Main& m = f.newScene();
    for (const Case& c : cases) {
        m.lvl = c.lvl;
        m.setup_Level();
        SCOPED_TRACE("level " + std::to_string(c.lvl));
        EXPECT_EQ(f.clip("spr_doosvoor.digit1").currentFrame(), c.d1);
        EXPECT_TRUE(f.clip("spr_doosvoor.digit1").shown);
        EXPECT_EQ(f.clip("spr_doosvoor.digit2").shown, c.show2);
        EXPECT_EQ(f.clip("spr_doosvoor.digit3").shown, c.show3);
        if (c.show2) {
            EXPECT_EQ(f.clip("spr_doosvoor.digit2").currentFrame(), c.d2);
        }
        if (c.show3) {
            EXPECT_EQ(f.clip("spr_doosvoor.digit3").currentFrame(), c.d3);
        }
        EXPECT_EQ(m.thedigit1, c.d1);
        EXPECT_EQ(m.thedigit2, c.d2);
        EXPECT_EQ(m.thedigit3, c.d3);
    }
}

TEST(LevelSetup, AfterTheLastLevelNothingOfARecordIsApplied) {
    LittleScene f;
    Main& m = f.newScene();
    m.lvl = 100;
    m.setup_Level();
    // Play: every element revealed, tools on, the ball painted and moved.
    m.elementsArray.clear();
    m.elementsAwayArray = {3, 7};
    m.used_beanie = true;
    m.bal.setFrame(Part::b2, 5);
    f.clip("bal").x = 6;
    f.clip("bal").shown = false;
    const ToolPresence presenceBefore = m;
    const std::vector<int32_t> verfBefore = m.verfArray;

    m.lvl = 101;
    m.setup_Level();
    EXPECT_EQ(m.level_perfect, 1);
    EXPECT_TRUE(m.elementsArray.empty());
    EXPECT_TRUE(m.elementsAwayArray.empty());
    EXPECT_TRUE(m.used_beanie);  // worn flags are the tool flags' to clear, and they stay
    EXPECT_EQ(std::memcmp(&presenceBefore, static_cast<ToolPresence*>(&m), sizeof presenceBefore),
              0);
    EXPECT_EQ(m.verfArray, verfBefore);
    EXPECT_TRUE(m.bal.shown(Part::b1));
    EXPECT_TRUE(m.bal.shown(Part::b2));
    EXPECT_EQ(m.bal.frame(Part::b2), 5);
    EXPECT_FALSE(m.bal.shown(Part::oogbig));
    EXPECT_EQ(shownParts(f.clip("spr_doosvoor.bal")), (std::set<Part>{Part::b1, Part::b2}));
    EXPECT_TRUE(f.clip("bal").shown);
    EXPECT_EQ(f.clip("bal").x, 506);
}

TEST(LevelSetup, FramesCarryOverOnOneSceneAndANewSceneStartsFresh) {
    LittleScene f;
    Main& m = f.newScene();
    m.lvl = 44;
    m.setup_Level();
    m.bal.setFrame(Part::oog2, 5);  // painted during level 44
    m.bal.setFrame(Part::b2, 7);

    m.lvl = 100;
    m.setup_Level();
    // The target's feet are hidden but keep level 44's frames; so do their colour children.
    EXPECT_FALSE(m.targetBal.shown(Part::voetl));
    EXPECT_EQ(f.clip("spr_doosvoor.bal.voetl").currentFrame(), 3);
    EXPECT_EQ(f.clip("spr_doosvoor.bal.voetr.voet").currentFrame(), 4);
    // A region outside the starting ball keeps its paint, hidden; a start region is back at 1.
    EXPECT_FALSE(m.bal.shown(Part::oog2));
    EXPECT_EQ(m.bal.frame(Part::oog2), 5);
    EXPECT_EQ(m.bal.frame(Part::b2), 1);

    m.lvl = 4;  // no b2 in this level: hidden with its painted frame
    m.bal.setFrame(Part::b2, 6);
    m.bal.setChildFrame(PartChild::b2_vorm, 2);
    m.setup_Level();
    EXPECT_FALSE(m.bal.shown(Part::b2));
    EXPECT_EQ(m.bal.frame(Part::b2), 6);
    EXPECT_EQ(m.bal.childFrame(PartChild::b2_vorm), 2);  // left alone without b2
    m.lvl = 44;
    m.setup_Level();
    EXPECT_EQ(f.clip("bal.b2.vorm.vorm").currentFrame(), 1);  // b2 shown: its shape at rest

    f.newScene();
    m.lvl = 100;
    m.setup_Level();
    EXPECT_EQ(f.clip("spr_doosvoor.bal.voetl").currentFrame(), 1);
    EXPECT_EQ(f.clip("spr_doosvoor.bal.voetl.voet").currentFrame(), 1);
    EXPECT_EQ(m.bal.frame(Part::oog2), 1);
}

TEST(LevelSetup, AResetLeavesTheAttemptAlone) {
    LittleScene f(-150.7);
    Main& m = f.newScene();
    m.lvl = 44;
    m.setup_Level();
    EXPECT_EQ(m.s1y, -150);  // the ball's resting y, truncated toward zero
    // Mid-attempt: strap worn (as far as these fields go), an action running, moves made.
    m.used_riem = true;
    m.bal.show(Part::riem);
    m.riempos = 2;
    m.ghostpos = 1;
    m.toolstack1 = 25;
    m.toolnr = 25;
    m.toolgekozen = true;
    m.level_action = {1, 2};
    m.s1x = 6;
    m.solindex = 3;
    m.voetlenl = 3;
    f.clip("bal").y = -90;

    m.setup_Level();
    EXPECT_FALSE(m.used_riem);
    EXPECT_FALSE(m.bal.shown(Part::riem));
    EXPECT_EQ(m.voetlenl, 1);  // a level with feet starts at stage 1
    EXPECT_EQ(m.riempos, 2);
    EXPECT_EQ(m.ghostpos, 1);
    EXPECT_EQ(m.toolstack1, 25);
    EXPECT_EQ(m.toolnr, 25);
    EXPECT_TRUE(m.toolgekozen);
    EXPECT_EQ(m.level_action, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(m.s1x, 6);
    EXPECT_EQ(m.solindex, 3);
    EXPECT_EQ(m.s1y, -150);  // taken only while 0
}

TEST(LevelSetup, RunsWithoutAScene) {
    LittleScene f;
    Main& m = f.m;
    ASSERT_FALSE(m.scene.bound());
    m.lvl = 44;
    m.setup_Level();
    EXPECT_TRUE(m.level_met_voet);
    EXPECT_EQ(m.verfArray, (std::vector<int32_t>{0, 2, 3, 7, 6, 13}));
    EXPECT_TRUE(m.bal.shown(Part::oogmini2));
    EXPECT_EQ(m.targetBal.frame(Part::voetl), 3);
    EXPECT_EQ(m.s1y, 0);  // no ball clip to take it from

    // The same set-up on the scene leaves the models in the same state.
    LittleScene g;
    Main& n = g.newScene();
    n.lvl = 44;
    n.setup_Level();
    EXPECT_TRUE(m.bal.sameState(n.bal));
    EXPECT_TRUE(m.targetBal.sameState(n.targetBal));

    // And on bare families, as the level solver runs it.
    LevelElements e;
    WornFlags w;
    ToolPresence p;
    GrowthState gr;
    LayerState l;
    BoxState b;
    Ball ball, target;
    setupLevelModel({44, e, w, p, gr, l, b, ball, target});
    EXPECT_TRUE(ball.sameState(n.bal));
    EXPECT_TRUE(target.sameState(n.targetBal));
    EXPECT_EQ(e.verfArray, n.verfArray);
    EXPECT_EQ(b.thedigit1, 4);
}

}  // namespace
}  // namespace vx
