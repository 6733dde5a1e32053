// The ball model bound to its clips: writes go through, copies stay plain data, and a ball
// clip that lacks a part is refused whole.

#include <gtest/gtest.h>

#include "catalogue/ball.h"
#include "support/little_scene.h"

namespace vx {
namespace {

using test::LittleScene;

TEST(BallModel, WritesGoThroughToTheBoundClips) {
    LittleScene f;
    Main& m = f.newScene();
    m.bal.setFrame(Part::oogbig2, 7);
    m.bal.hide(Part::b1);
    m.bal.setChildFrame(PartChild::b2_vorm, 2);
    m.bal.setChildFrame(PartChild::holbottomr_hol, 3);
    EXPECT_EQ(f.clip("bal.oogbig2").currentFrame(), 7);
    EXPECT_FALSE(f.clip("bal.b1").shown);
    EXPECT_EQ(f.clip("bal.b2.vorm.vorm").currentFrame(), 2);
    EXPECT_EQ(f.clip("bal.b2.vorm").currentFrame(), 1);  // the shape is set on the inner clip
    EXPECT_EQ(f.clip("bal.holbottomr.hol").currentFrame(), 3);
    EXPECT_EQ(f.clip("bal.holbottoml.hol").currentFrame(), 1);
    // The target ball is another ball.
    EXPECT_EQ(f.clip("spr_doosvoor.bal.oogbig2").currentFrame(), 1);
}

TEST(BallModel, ACopyNeverWritesToTheScreenAndAssigningShowsTheState) {
    LittleScene f;
    Main& m = f.newScene();
    Ball copy = m.bal;
    EXPECT_EQ(copy.view(), nullptr);
    copy.setFrame(Part::b1, 5);
    copy.hide(Part::stip1);
    EXPECT_EQ(f.clip("bal.b1").currentFrame(), 1);
    EXPECT_TRUE(f.clip("bal.stip1").shown);
    m.bal = copy;  // still bound, now showing the copy's state
    EXPECT_NE(m.bal.view(), nullptr);
    EXPECT_EQ(f.clip("bal.b1").currentFrame(), 5);
    EXPECT_FALSE(f.clip("bal.stip1").shown);
    m.bal.setFrame(Part::b1, 3);
    EXPECT_EQ(f.clip("bal.b1").currentFrame(), 3);
}

TEST(BallModel, BindingAClipWithoutAPartFailsAndLeavesTheModelUnbound) {
    LittleScene f;
    ClipPtr ball = Clip::create(f.lib, "ball");
    ball->child("riembbottom").removeFromParent();
    Ball b;
    b.setFrame(Part::b1, 4);
    try {
        b.bind(ball);
        FAIL() << "bound a ball without riembbottom";
    } catch (const LibraryError& e) {
        EXPECT_NE(std::string(e.what()).find("riembbottom"), std::string::npos) << e.what();
    }
    EXPECT_EQ(b.view(), nullptr);
    EXPECT_EQ(ball->child("b1").currentFrame(), 1);
    b.setFrame(Part::b1, 6);  // still a plain model
    EXPECT_EQ(b.frame(Part::b1), 6);
}

// A set of regions in one step is each region in turn: on a plain ball, with frames no byte
// holds, and on a bound one.
TEST(BallModel, PaintingASetOfRegionsIsPaintingEachInTurn) {
    RegionSet regions;
    for (Part p : {Part::b1, Part::oogbig4, Part::riemyband, Part::holoogbottom}) regions.add(p);
    for (const int32_t f : {3, 0, 254, 255, 300, -2}) {
        Ball many, each;
        many.setFrame(Part::riemyband, 300);  // a wide frame before, a narrow one after
        each.setFrame(Part::riemyband, 300);
        many.setFrames(regions, f);
        for (int i = 0; i < kPartCount; ++i)
            if (regions.has(static_cast<Part>(i))) each.setFrame(static_cast<Part>(i), f);
        EXPECT_TRUE(many.sameState(each)) << f;
        for (int i = 0; i < kPartCount; ++i) {
            const Part p = static_cast<Part>(i);
            EXPECT_EQ(many.frame(p), each.frame(p)) << f << " " << partName(p);
            EXPECT_EQ(many.packedFrames()[i], packFrame(each.frame(p))) << f << " " << partName(p);
        }
        each.setFrame(Part::b2, 4);
        EXPECT_FALSE(many.sameState(each)) << f;
    }
    Ball wide, other;
    wide.setFrame(Part::b1, 300);
    other.setFrame(Part::b1, 301);  // both pack as the same byte
    EXPECT_FALSE(wide.sameState(other));

    LittleScene f;
    Main& m = f.newScene();
    m.bal.setFrames(regions, 6);
    EXPECT_EQ(f.clip("bal.oogbig4").currentFrame(), 6);
    EXPECT_EQ(f.clip("bal.holoogbottom").currentFrame(), 6);
    EXPECT_EQ(f.clip("bal.b2").currentFrame(), 1);
}

TEST(BallModel, ANewSceneGivesBothBallsAFreshStateOnTheirClips) {
    LittleScene f;
    Main& m = f.newScene();
    m.bal.setFrame(Part::riembband, 8);
    m.targetBal.setChildFrame(PartChild::voetl_voet, 4);
    f.newScene();
    EXPECT_EQ(m.bal.frame(Part::riembband), 1);
    EXPECT_EQ(m.targetBal.childFrame(PartChild::voetl_voet), 1);
    EXPECT_EQ(m.bal.view(), &f.clip("bal"));
    EXPECT_EQ(m.targetBal.view(), &f.clip("spr_doosvoor.bal"));
    m.detachLevelScene();
    EXPECT_EQ(m.bal.view(), nullptr);
    EXPECT_FALSE(m.scene.bound());
}

TEST(LevelScene, AMissingChildIsNamed) {
    LittleScene f;
    ClipPtr spel = Clip::create(f.lib, "spel");
    spel->child("plat_voetghostb").removeFromParent();
    try {
        bindLevelScene(*spel);
        FAIL() << "bound a scene without plat_voetghostb";
    } catch (const LibraryError& e) {
        EXPECT_NE(std::string(e.what()).find("plat_voetghostb"), std::string::npos) << e.what();
    }
    spel = Clip::create(f.lib, "spel");
    const LevelSceneClips s = bindLevelScene(*spel);
    EXPECT_EQ(s.tool[25], &spel->child("ghostb"));
    EXPECT_EQ(s.platformOf(tool(25)), &spel->child("plat_handl"));
    EXPECT_EQ(s.verfPaint[3], &spel->child("verf3.verf"));
    EXPECT_EQ(s.digit[1], &spel->child("spr_doosvoor.digit1"));
    EXPECT_EQ(s.star[3], &spel->child("stars.star3"));
}

}  // namespace
}  // namespace vx
