// The milestone interlude drawn by the software renderer: the count stands on its plaque, dark
// on cream, over every ball that falls past it, and the dropped balls lie on the bottom edge
// while the floor holds them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/sdl/offscreen.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx {
namespace {

int channel(uint32_t rgb, int i) { return static_cast<int>((rgb >> (8 * i)) & 0xFF); }
int brightness(uint32_t rgb) { return channel(rgb, 0) + channel(rgb, 1) + channel(rgb, 2); }

// The interlude after `level` as the level's exit opens it, its counter at 361.
void openInterlude(test::Harness& h, int32_t level) {
    test::dropStartUp(h);
    Main& g = *h.game;
    g.lvl = level + 1;
    g.initTussen99();
    g.pauzetel += 1;
}

void keep(sdl::Offscreen& out, const char* name) {
    // VELMORIX_SHOTS=DIR keeps the screen as a PNG to look at.
    if (const char* dir = std::getenv("VELMORIX_SHOTS")) {
        std::string why;
        out.savePng(std::string(dir) + "/" + name, why);
    }
}

TEST(InterludeRender, TheCountStaysReadableWhileTheBallsFallPast) {
    test::Harness h;
    openInterlude(h, 100);
    Main& g = *h.game;
    sdl::Offscreen out(h.library, h.options.width, h.options.height);
    ASSERT_TRUE(out.ok());
    // The plaque in stage pixels, a margin in from its rounded corners.
    const Clip& count = *g.tussen.tekst;
    double cx = 0, cy = 0;
    count.stageTransform().apply(0, 0, cx, cy);
    const double k = g.scalefactor;
    h.tick(8);  // the overlay goes on the 10th tick
    for (int tick = 12; tick <= 200; tick += 4) {
        h.tick(4);
        out.draw(h.stage);
        if (tick == 120) keep(out, "interlude-100.png");
        int ink = 0, cream = 0, other = 0;
        for (double dy = -60; dy <= 60; dy += 6)
            for (double dx = -190; dx <= 190; dx += 6) {
                const int b = brightness(
                    out.pixel(static_cast<int>(cx + dx * k), static_cast<int>(cy + dy * k)));
                (b < 200 ? ink : b > 650 ? cream : other)++;
            }
        const int all = ink + cream + other;
        SCOPED_TRACE(tick);
        EXPECT_GT(ink, all / 8);    // the digits
        EXPECT_GT(cream, all / 2);  // round them, the plaque and no ball
        EXPECT_LT(other, all / 5);  // the digits' soft edges only
    }
}

TEST(InterludeRender, TheFirstTenLieOnTheBottomEdge) {
    test::Harness h;
    openInterlude(h, 10);
    h.tick(30);  // tick 391: the floor still holds them
    sdl::Offscreen out(h.library, h.options.width, h.options.height);
    ASSERT_TRUE(out.ok());
    out.draw(h.stage);
    keep(out, "interlude-10.png");
    Main& g = *h.game;
    const uint32_t stageColour = out.pixel(2, 2);
    for (size_t i = 0; i < 10; ++i) {
        double x = 0, y = 0;
        g.tussen.bal[i]->stageTransform().apply(0, 0, x, y);
        ASSERT_LT(y, h.options.height) << i;
        EXPECT_NE(out.pixel(static_cast<int>(x), static_cast<int>(y)), stageColour) << i;
    }
    // The lowest ball's bottom on the bottom edge, within the floor's small rebound.
    double lowest = 0;
    for (size_t i = 0; i < 10; ++i) lowest = std::max(lowest, g.tussen.bal[i]->y);
    EXPECT_NEAR(lowest + pile::kRadius, g.sceneschermhoogte, 3);
}

}  // namespace
}  // namespace vx
