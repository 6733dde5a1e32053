// Putting tools on and taking them off: refusals, re-presses, the front forms and the layer
// order, and the tool stack that decides what the ball button takes off.

#include <gtest/gtest.h>

#include "support/little_scene.h"

namespace vx::test {
namespace {

TEST(ToolStack, TakesOffLastOnFirstAndKeepsNoGaps) {
    PlayScene s;
    Main& m = s.m;
    m.add_tool(20);
    m.add_tool(23);
    m.add_tool(37);
    EXPECT_EQ(m.last_tool(), 37);
    m.remove_tool(37);
    m.add_tool(25);  // slot 3 again
    EXPECT_EQ(m.toolstack3, 25);
    m.remove_tool(99);  // not on the stack: nothing
    EXPECT_EQ(m.last_tool(), 25);
    m.add_tool(26);
    m.add_tool(27);
    m.add_tool(24);  // a sixth: not kept
    EXPECT_EQ(m.toolstack5, 27);
    for (int32_t expected : {27, 26, 25, 23, 20}) {
        EXPECT_EQ(m.last_tool(), expected);
        m.remove_tool(expected);
    }
    EXPECT_EQ(m.last_tool(), 0);
}

TEST(WornTools, BallButtonTakesThemOffInReverseOrder) {
    PlayScene s;
    s.m.level_met_brilmini = s.m.level_met_bril = s.m.level_met_beanie = true;
    putOn(s.m, 23);
    putOn(s.m, 24);
    putOn(s.m, 37);
    EXPECT_FALSE(s.clip("beanie").shown);  // an instant tool leaves the scene
    takeOff(s.m);
    EXPECT_FALSE(s.m.used_beanie);
    EXPECT_FALSE(s.shown(Part::beanie));
    EXPECT_TRUE(s.clip("beanie").shown);
    takeOff(s.m);
    EXPECT_FALSE(s.m.used_bril);
    takeOff(s.m);
    EXPECT_FALSE(s.m.used_brilmini);
    EXPECT_FALSE(s.shown(Part::brilmini));
    s.h.audio.clearLog();
    takeOff(s.m);  // nothing left: nothing happens, the action just ends
    EXPECT_EQ(s.m.movetotoolteller, 18);
    EXPECT_TRUE(s.h.audio.played().empty());
}

struct RefusalCase {
    int32_t worn;  // put on first (0: nothing)
    int32_t code;
    bool refused;
};

TEST(WornTools, RefusedWhileAForbiddingToolIsWorn) {
    const RefusalCase cases[] = {
        {21, 20, true},  {22, 20, true},  {20, 21, false}, {22, 21, true}, {21, 22, true},
        {20, 23, true},  {20, 24, true},  {20, 25, true},  {20, 26, true}, {20, 27, true},
        {20, 34, true},  {20, 38, true},  {37, 40, true},  {37, 44, true}, {20, 29, false},
        {20, 37, false}, {37, 41, false}, {0, 20, false},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.worn << " then " << c.code);
        PlayScene s;
        if (c.worn) putOn(s.m, c.worn);
        const int32_t before = s.m.last_tool();
        s.m.toolnr = c.code;
        s.m.movetotoolteller = 0;
        s.m.impossibleMove = false;
        s.m.wornToolStart(c.code);
        EXPECT_EQ(s.m.impossibleMove, c.refused);
        if (c.refused) {
            EXPECT_EQ(s.m.movetotoolteller, 0);  // runs on as the shake
            EXPECT_EQ(s.m.last_tool(), before);
            EXPECT_FALSE(s.m.*(toolByAction(c.code)->worn));
        } else {
            EXPECT_EQ(s.m.last_tool(), c.code);
        }
    }
}

TEST(WornTools, SpiderOverHelmetShowsItsHelmetFrame) {
    PlayScene s;
    putOn(s.m, 20);
    EXPECT_DOUBLE_EQ(s.clip("bal.helm").scaleX, 0.57);
    putOn(s.m, 21);
    EXPECT_EQ(s.frame(Part::spin), 4);
    PlayScene garden;
    garden.m.level_met_gras = true;
    putOn(garden.m, 20);
    EXPECT_DOUBLE_EQ(garden.clip("bal.helm").scaleY, 0.61);
    PlayScene plain;
    putOn(plain.m, 21);
    EXPECT_EQ(plain.frame(Part::spin), 2);
}

TEST(WornTools, SmallGlassesOverTheGlassesOrBeanieUseTheirFrontForm) {
    struct Case {
        bool beanieLevel;
        std::vector<int32_t> order;
        bool front;
    };
    const Case cases[] = {
        {false, {24, 23}, true},
        {false, {23, 24}, false},
        {true, {37, 23}, true},
        {true, {24, 23}, false},  // with the beanie in the level only the beanie counts
    };
    for (const Case& c : cases) {
        PlayScene s;
        s.m.level_met_beanie = c.beanieLevel;
        for (int32_t code : c.order) putOn(s.m, code);
        EXPECT_EQ(s.m.is_brilminivoor, c.front);
        EXPECT_EQ(s.shown(Part::brilminivoor), c.front);
        EXPECT_EQ(s.shown(Part::brilmini), !c.front);
    }
}

TEST(WornTools, StrapLayersFollowThePutOnOrder) {
    PlayScene s;
    // Strap b, then the strap: the strap lies in front.
    putOn(s.m, 27);
    putOn(s.m, 25);
    EXPECT_TRUE(s.shown(Part::riemvoor));
    EXPECT_FALSE(s.shown(Part::riem));
    takeOff(s.m);
    EXPECT_FALSE(s.shown(Part::riemvoor));
    EXPECT_FALSE(s.shown(Part::riem));
    EXPECT_EQ(s.m.riempos, 0);

    // Strap v, the strap, strap b; then strap b off again.
    PlayScene t;
    putOn(t.m, 26);
    putOn(t.m, 25);
    EXPECT_EQ(t.m.riempos, 2);
    EXPECT_EQ(t.frame(Part::riemv), 2);
    putOn(t.m, 27);
    EXPECT_EQ(t.m.riemposb, 3);
    EXPECT_EQ(t.frame(Part::riemv), 3);
    EXPECT_FALSE(t.shown(Part::riem));
    EXPECT_FALSE(t.shown(Part::riemvoor));
    takeOff(t.m);
    EXPECT_EQ(t.frame(Part::riemv), 1);
    EXPECT_TRUE(t.shown(Part::riemvoor));  // the strap went on after strap v
    EXPECT_FALSE(t.shown(Part::riem));

    // Small glasses under the strap hide behind it and come back when it goes.
    PlayScene u;
    putOn(u.m, 23);
    putOn(u.m, 25);
    EXPECT_TRUE(u.m.is_brilminiachterriem);
    EXPECT_FALSE(u.shown(Part::brilmini));
    takeOff(u.m);
    EXPECT_FALSE(u.m.is_brilminiachterriem);
    EXPECT_TRUE(u.shown(Part::brilmini));
}

TEST(WornTools, GhostOverGlassesShowsThemThroughAndLetsGo) {
    PlayScene s;
    putOn(s.m, 23);
    putOn(s.m, 24);
    putOn(s.m, 34);
    EXPECT_EQ(s.m.ghostpos, 3);
    EXPECT_EQ(s.frame(Part::brilmini), 6);
    EXPECT_EQ(s.frame(Part::brilminivoor), 6);
    EXPECT_EQ(s.frame(Part::bril), 6);
    takeOff(s.m);
    EXPECT_EQ(s.m.ghostpos, 0);
    EXPECT_EQ(s.frame(Part::brilmini), 1);
    EXPECT_EQ(s.frame(Part::bril), 1);
    EXPECT_EQ(s.clip("ghost").currentFrame(), 1);
}

TEST(WornTools, AnimatedToolShowsAtTickEightAndRePressReplaysForGhosts) {
    PlayScene s;
    s.m.toolnr = 34;
    s.m.movetotoolteller = 0;
    s.m.wornToolStart(34);
    EXPECT_TRUE(s.m.used_ghost);
    EXPECT_EQ(s.m.last_tool(), 34);
    EXPECT_FALSE(s.shown(Part::ghost));
    EXPECT_TRUE(s.clip("ghost").playing());
    EXPECT_TRUE(s.h.audio.played().empty());
    s.m.movetotoolteller = 8;
    s.m.wornToolTick8(34);
    EXPECT_TRUE(s.shown(Part::ghost));
    EXPECT_EQ(s.m.movetotoolteller, 18);
    EXPECT_EQ(s.h.audio.played(), std::vector<std::string>{"snd_switch"});

    // Pressed again without the helmet: runs on to t 8 and plays again; nothing pushed.
    s.m.bal.hide(Part::ghost);
    s.m.movetotoolteller = 0;
    s.m.wornToolStart(34);
    EXPECT_EQ(s.m.movetotoolteller, 0);
    s.m.movetotoolteller = 8;
    s.m.wornToolTick8(34);
    EXPECT_TRUE(s.shown(Part::ghost));
    EXPECT_EQ(s.m.toolstack2, 0);
    EXPECT_EQ(s.h.audio.played().size(), 2u);

    // A plain re-press ends at once.
    putOn(s.m, 24);
    s.m.movetotoolteller = 0;
    s.m.wornToolStart(24);
    EXPECT_EQ(s.m.movetotoolteller, 18);
    EXPECT_EQ(s.m.toolstack3, 0);
}

TEST(WornTools, FeetComeOffWithTheirPaintAndStage) {
    PlayScene s;
    s.m.level_met_voet = true;
    putOn(s.m, 29);
    s.m.voetlenl = 3;
    s.m.bal.setChildFrame(PartChild::voetl_voet, 4);
    takeOff(s.m);
    EXPECT_EQ(s.m.voetlenl, 1);
    EXPECT_EQ(s.m.bal.childFrame(PartChild::voetl_voet), 1);
    EXPECT_EQ(s.m.bal.childFrame(PartChild::voetr_voet), 1);
    EXPECT_FALSE(s.shown(Part::voetl));
    EXPECT_EQ(s.clip("voetl").currentFrame(), 1);
    EXPECT_FALSE(s.clip("voetl").playing());
    putOn(s.m, 29);
    EXPECT_EQ(s.frame(Part::voetl), 1);
    EXPECT_EQ(s.frame(Part::voetr), 1);
}

}  // namespace
}  // namespace vx::test
