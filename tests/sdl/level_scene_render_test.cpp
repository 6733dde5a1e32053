// The level scene of the telling levels drawn by the software renderer once the entry has
// shown every element: a region painted by hand shows its palette colour on the ball, the
// target ball shows its goal, at a small display and at a tall phone with a cut-out.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "catalogue/buttons.h"
#include "catalogue/levels.h"
#include "platform/palette.h"
#include "platform/sdl/offscreen.h"
#include "support/harness.h"

namespace vx {
namespace {

struct Display {
    int w, h, cutout;
};

struct Paint {
    Part part;
    int32_t frame;
};

struct LevelCase {
    int32_t lvl;
    std::vector<Paint> paint;  // set by hand on the ball after the entry
    Paint goal;                // a target region and the frame its record gives it (0: none)
};

const LevelCase kCases[] = {
    {1, {{Part::b1, 3}}, {Part::b1, 4}},
    {4, {{Part::b1, 3}, {Part::oog, 5}}, {Part::b1, 3}},
    {12, {{Part::b1, 6}}, {Part::b1, 0}},  // the goal's grass covers the whole target
    {44, {{Part::b2, 5}, {Part::riembband, 2}}, {Part::b1, 4}},
    {100, {{Part::oogbig, 6}, {Part::hol, 9}}, {Part::b2, 3}},
};

int channel(uint32_t rgb, int i) { return static_cast<int>((rgb >> (16 - 8 * i)) & 0xFF); }
bool near(uint32_t a, uint32_t b, int tol = 6) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(channel(a, i) - channel(b, i)) > tol) return false;
    return true;
}

// Pixels of colour `rgb` in the disc of radius r around (cx, cy).
int count(const sdl::Offscreen& out, double cx, double cy, double r, uint32_t rgb, int w, int h) {
    int n = 0;
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) continue;
            if (near(out.pixel(x, y), rgb)) ++n;
        }
    return n;
}

void centre(const Clip& c, double& x, double& y) { c.stageTransform().apply(0, 0, x, y); }

class LevelSceneRender : public ::testing::TestWithParam<Display> {};

TEST_P(LevelSceneRender, PaintedRegionsAndTheGoalShowTheirPaletteColours) {
    const Display d = GetParam();
    for (const LevelCase& c : kCases) {
        SCOPED_TRACE("level " + std::to_string(c.lvl) + " at " + std::to_string(d.w) + "x" +
                     std::to_string(d.h));
        test::HarnessOptions o;
        o.width = d.w;
        o.height = d.h;
        o.cutout = d.cutout;
        test::Harness h(o);
        Main& m = *h.game;
        m.startAtLevel(c.lvl);
        h.tick(60);  // the entry is over: every element is out and the buttons are wired
        ASSERT_TRUE(m.scene.bound());

        // Every element of the level is shown.
        const ButtonSet set = buttonSet(c.lvl);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(m.scene.verf[static_cast<size_t>(k)]->shown, set.pot[static_cast<size_t>(k)])
                << k;
        for (const ToolRow& t : kTools) {
            EXPECT_EQ(m.scene.tool[static_cast<size_t>(t.button)]->shown,
                      set.tool[static_cast<size_t>(t.button)])
                << t.name;
        }

        sdl::Offscreen out(h.library, d.w, d.h);
        ASSERT_TRUE(out.ok()) << SDL_GetError();
        const double s = m.scene.spel->stageTransform().a;  // pixels per scene unit
        double bx = 0, by = 0, tx = 0, ty = 0;
        centre(*m.scene.bal, bx, by);
        centre(*m.scene.targetBal, tx, ty);
        const double r = 90 * s;
        const double tr = 90 * s * m.scene.targetBal->scaleX * m.scene.spr_doosvoor->scaleX;
        const int area = static_cast<int>(3.14159 * r * r);

        out.draw(h.stage);
        // VELMORIX_SHOTS=DIR keeps each scene as a PNG to look at.
        if (const char* dir = std::getenv("VELMORIX_SHOTS")) {
            std::string why;
            out.savePng(std::string(dir) + "/level" + std::to_string(c.lvl) + "-" +
                            std::to_string(d.w) + ".png",
                        why);
        }
        std::vector<int> before;
        for (const Paint& p : c.paint)
            before.push_back(count(out, bx, by, r, palette::framePaint(p.frame).rgb, d.w, d.h));
        // The goal's colour is on the target ball.
        if (c.goal.frame != 0) {
            EXPECT_GT(count(out, tx, ty, tr, palette::framePaint(c.goal.frame).rgb, d.w, d.h),
                      area / 400)
                << "target " << partName(c.goal.part);
        }

        for (const Paint& p : c.paint) m.bal.setFrame(p.part, p.frame);
        out.draw(h.stage);
        for (size_t i = 0; i < c.paint.size(); ++i) {
            const Paint& p = c.paint[i];
            const int after = count(out, bx, by, r, palette::framePaint(p.frame).rgb, d.w, d.h);
            EXPECT_GT(after, before[i] + area / 300) << partName(p.part) << " at frame " << p.frame;
        }

        // The top edge buttons sit below the cut-out.
        double kx = 0, ky = 0;
        centre(*m.scene.buttonback, kx, ky);
        EXPECT_GT(ky, d.cutout);
        EXPECT_LT(by + r, d.h);
    }
}

// A tool waits on its plinth looking as it will on the ball: the feet wait in the unpainted
// shoes they put on the ball, never in a colour the ball then does not show.
TEST(ToolLookRender, TheFeetWaitInTheShoesTheyPutOnTheBall) {
    test::Harness h;
    Main& m = *h.game;
    m.startAtLevel(10);
    h.tick(60);
    sdl::Offscreen out(h.library, h.options.width, h.options.height);
    ASSERT_TRUE(out.ok());
    const double s = m.scene.spel->stageTransform().a;
    const Clip& feet = *m.scene.tool[10];
    ASSERT_TRUE(feet.shown);
    double fx = 0, fy = 0;
    feet.stageTransform().apply(0, -10, fx, fy);  // the middle of the picture on its plinth
    out.draw(h.stage);
    const int w = h.options.width, ht = h.options.height, r = static_cast<int>(34 * s);
    const int waiting = count(out, fx, fy, r, palette::kUnpainted, w, ht);
    EXPECT_GT(waiting, r * r / 4);
    EXPECT_EQ(count(out, fx, fy, r, palette::kColours[4], w, ht), 0);  // no orange

    ASSERT_TRUE(h.press("toolbutton10"));
    h.tick(30);
    ASSERT_TRUE(m.used_voetl);
    out.draw(h.stage);
    double bx = 0, by = 0;
    centre(*m.scene.bal, bx, by);
    // The worn shoes stand out from under the ball on both sides, unpainted as they waited.
    for (int side : {-1, 1}) {
        const int worn =
            count(out, bx + side * 108 * s, by + 95 * s, r * 0.7, palette::kUnpainted, w, ht);
        EXPECT_GT(worn, r * r / 10) << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, LevelSceneRender,
                         ::testing::Values(Display{600, 800, 0}, Display{1080, 2340, 120}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace vx
