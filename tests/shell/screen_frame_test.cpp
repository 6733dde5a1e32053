// The screen frame: scale, scene units, edge margin, the fade overlay, build and teardown.
#include <gtest/gtest.h>

#include "support/harness.h"

namespace vx {
namespace {

using test::Harness;
using test::HarnessOptions;

// Every case goes through these options, so they all load their clips from the test library
// directory; leaving out the cut-out means a screen without one.
HarnessOptions screen(int w, int h, int cutout = 0) {
    HarnessOptions o;
    o.width = w;
    o.height = h;
    o.cutout = cutout;
    o.libraryDir = test::testLibraryDir();
    return o;
}

// The scale is the width over 600, and the half height in scene units is the pixel height over
// twice the scale, cut to a whole number: 540 x 960 gives 0.9 and 480 / 0.9 = 533.33, stored as
// 533.
TEST(ScreenFrame, ScalesCentresAndMeasuresTheScreenInSceneUnits) {
    const struct {
        int w, h;
        double scale;
        int32_t H;
    } cases[] = {
        {540, 960, 0.9, 533},         {450, 900, 0.75, 600}, {600, 800, 1, 400},
        {310, 620, 310.0 / 600, 599},  // the exact half height is 600; the reals give 599.99..
        {1440, 3200, 2.4, 666},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        Harness h(screen(c.w, c.h));
        Main& m = *h.game;
        Clip& s = m.buildScreen("test_screen", true);
        EXPECT_EQ(m.sceneScherm.get(), &s);
        EXPECT_EQ(s.parent(), m.self.get());
        EXPECT_DOUBLE_EQ(m.scalefactor, c.scale);
        EXPECT_DOUBLE_EQ(s.scaleX, c.scale);
        EXPECT_DOUBLE_EQ(s.scaleY, c.scale);
        EXPECT_DOUBLE_EQ(s.x, c.w / 2.0);
        EXPECT_DOUBLE_EQ(s.y, c.h / 2.0);
        EXPECT_EQ(m.sceneschermhoogte, c.H);
        // A point of the screen lands at (width / 2 + scale x, height / 2 + scale y).
        double px, py;
        // The panel stands at (150, 200) in the scene, so on 540 x 960 its origin lands at 270 +
        // 0.9 * 150 = 405 and 480 + 0.9 * 200 = 660.
        s.child("panel").stageTransform().apply(0, 0, px, py);
        EXPECT_NEAR(px, c.w / 2.0 + c.scale * 150, 1e-9);
        EXPECT_NEAR(py, c.h / 2.0 + c.scale * 200, 1e-9);
    }
}

TEST(ScreenFrame, AScreenThatDoesNotComputeHKeepsTheValueLeft) {
    Harness h(screen(540, 960));
    // A marker no real layout here gives: with false as its second argument, buildScreen must
    // leave it alone.
    h.game->sceneschermhoogte = 123;
    h.game->buildScreen("test_screen", false);
    EXPECT_EQ(h.game->sceneschermhoogte, 123);
}

TEST(ScreenFrame, EdgeButtonsClearTheCutOut) {
    const struct {
        // The margin is a step, not a proportion. Up to 50 pixels of cut-out the edge is 533 - 50
        // = 483; from 51 on it is 533 - 87.5 = 445.5, however deep the cut-out.
        int cutout;
        double top, bottom;
    } cases[] = {{0, -483, 483}, {50, -483, 483}, {51, -445.5, 445.5}, {120, -445.5, 445.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cutout);
        Harness h(screen(540, 960, c.cutout));
        h.game->buildScreen("test_screen", true);
        EXPECT_DOUBLE_EQ(h.game->topEdgeY(), c.top);
        EXPECT_DOUBLE_EQ(h.game->bottomEdgeY(), c.bottom);
    }
}

struct Overlay : ::testing::Test {
    // The harness must stay declared before m, which binds to the game inside it as the members
    // are initialised in order.
    Harness h{screen(540, 960)};
    Main& m = *h.game;
    int presses = 0;
    void SetUp() override {
        m.tearDownSplash();  // the screen under test is the only one up
        m.buildScreen("test_screen", true);
        h.find("knop")->addListener(TouchKind::Down, "knop", [this](TouchEvent&) { ++presses; });
        m.raiseFadeOverlay();
        // The screen's handler lowers the overlay at the head of its tick.
        h.ticker.add("screenChecker", [this] {
            if (!m.isdeactivated) m.fadeStep();
        });
    }
    // Counts the rectangles directly under the stage root, so it sees a second or leftover overlay
    // even when fadescherm no longer points to it.
    int overlaysOnStage() {
        int n = 0;
        for (const auto& c : h.stage.root().children()) n += c->isRect();
        return n;
    }
};

TEST_F(Overlay, CoversTheWholeStageAboveMainAndTakesEveryTouch) {
    ASSERT_TRUE(m.fadeisthere);
    Clip& o = *m.fadescherm;
    EXPECT_EQ(o.parent(), &h.stage.root());
    // The last child of the root lies on top, which is how the overlay gets each touch before the
    // screen does.
    EXPECT_EQ(h.stage.root().children().back().get(), &o);
    EXPECT_LT(h.stage.root().childIndex(m.self.get()), h.stage.root().childIndex(&o));
    EXPECT_EQ(o.rectW(), 540);
    EXPECT_EQ(o.rectH(), 960);
    EXPECT_EQ(o.rectColor(), 0xFFFFFFu);
    EXPECT_EQ(o.alpha, 1);

    EXPECT_FALSE(h.press("knop"));
    EXPECT_FALSE(h.pressAt(270, 480));
    h.tick(9);
    EXPECT_FALSE(h.press("knop"));  // still up, however faint
    h.tick(1);
    EXPECT_TRUE(h.press("knop"));
    EXPECT_TRUE(h.pressAt(270, 480));
    // Only the two presses after the tenth tick count; the three made under the overlay never
    // reached the listener.
    EXPECT_EQ(presses, 2);
}

TEST_F(Overlay, LowersByATenthATickAndGoesOnTheTenth) {
    for (int i = 1; i <= 9; ++i) {
        h.tick();
        ASSERT_TRUE(m.fadeisthere) << "tick " << i;
        EXPECT_NEAR(m.fadescherm->alpha, 1 - 0.1 * i, 1e-9);
    }
    // Nine subtractions of 0.1 in doubles leave slightly more than 0.1, so the ninth tick is not
    // yet the end.
    EXPECT_GT(m.fadescherm->alpha, 0.1);
    h.tick();
    EXPECT_FALSE(m.fadeisthere);
    EXPECT_FALSE(m.fadescherm);
    EXPECT_EQ(overlaysOnStage(), 0);
}

TEST_F(Overlay, StandsStillInTheBackground) {
    h.tick(3);
    h.deactivate();
    h.tick(20);
    // The ticker's handler already skips the step while deactivated, so this direct call is what
    // tests the check inside fadeStep itself.
    m.fadeStep();  // not even a direct step lowers it
    EXPECT_NEAR(m.fadescherm->alpha, 0.7, 1e-9);
    h.activate();
    h.tick();
    EXPECT_NEAR(m.fadescherm->alpha, 0.6, 1e-9);
    // Three ticks before the background, one after it and these six make the ten; the twenty in
    // between count for nothing.
    h.tick(6);
    EXPECT_FALSE(m.fadeisthere);
}

// Four ticks bring the overlay to 0.6; raising it again keeps a single rectangle and starts its
// fade over from 1.
TEST_F(Overlay, IsNeverRaisedTwice) {
    h.tick(4);
    m.raiseFadeOverlay();
    EXPECT_EQ(overlaysOnStage(), 1);
    EXPECT_EQ(m.fadescherm->alpha, 1);
}

TEST_F(Overlay, TeardownRemovesItOnlyWhenAsked) {
    m.dropScreen(false);
    EXPECT_FALSE(m.sceneScherm);
    EXPECT_TRUE(m.self->children().empty());
    EXPECT_TRUE(m.fadeisthere);  // left for the next screen's handler
    EXPECT_EQ(overlaysOnStage(), 1);

    // The overlay raised in SetUp is still up here, so dropScreen(true) has one to remove without
    // another raise.
    m.buildScreen("test_screen", true);
    m.dropScreen(true);
    EXPECT_FALSE(m.fadeisthere);
    EXPECT_FALSE(m.fadescherm);
    EXPECT_EQ(overlaysOnStage(), 0);
}

TEST(ScreenFrame, TeardownDropsTheScreensListeners) {
    Harness h(screen(540, 960));
    Main& m = *h.game;
    m.buildScreen("test_screen", true);
    // This pointer also keeps the knop reference below valid once dropScreen has let go of the
    // screen.
    ClipPtr old = m.sceneScherm;  // someone still holding the old clip
    Clip& knop = old->child("panel.knop");
    knop.addListener(TouchKind::Down, "knop", [](TouchEvent&) {});
    m.dropScreen(false);
    EXPECT_FALSE(knop.hasAnyListener(TouchKind::Down));
}

}  // namespace
}  // namespace vx
