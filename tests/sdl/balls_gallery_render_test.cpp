// The balls gallery drawn by the software renderer: a ball that can be played and a locked one
// look apart (the open ball's white number disc against the locked ball's slate), and an
// earned star is gold where an empty one is dark.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/offscreen.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx {
namespace {

int channel(uint32_t rgb, int i) { return static_cast<int>((rgb >> (8 * i)) & 0xFF); }
int brightness(uint32_t rgb) { return channel(rgb, 0) + channel(rgb, 1) + channel(rgb, 2); }
bool gold(uint32_t rgb) {
    return channel(rgb, 2) > 200 && channel(rgb, 1) > 140 && channel(rgb, 0) < 90;
}

TEST(BallsGalleryRender, OpenAndLockedBallsAndEarnedStarsLookApart) {
    test::Harness h;
    ASSERT_TRUE(test::openBallsGallery(h, {3, 2, 3, 1, 3, 3, 2, 3, 3, 1, 2, 3}, 13));

    sdl::Offscreen out(h.library, h.options.width, h.options.height);
    ASSERT_TRUE(out.ok());
    out.draw(h.stage);
    // VELMORIX_SHOTS=DIR keeps the page as a PNG to look at.
    if (const char* dir = std::getenv("VELMORIX_SHOTS")) {
        std::string why;
        out.savePng(std::string(dir) + "/gallery.png", why);
    }
    auto at = [&](const std::string& clip, double dx = 0, double dy = 0) {
        double x = 0, y = 0;
        h.find(clip)->stageTransform().apply(dx, dy, x, y);
        return out.pixel(static_cast<int>(x), static_cast<int>(y));
    };
    // The number disc's cream (off the digits) on the open and a solved ball; slate on locked.
    for (const char* open : {"ballbutton13", "ballbutton1"}) {
        EXPECT_GT(brightness(at(open, 0, -18)), 600) << open;
    }
    for (const char* locked : {"ballbutton14", "ballbutton25"}) {
        EXPECT_LT(brightness(at(locked, 0, -18)), 250) << locked;
    }
    EXPECT_TRUE(gold(at("stars4.star1"))) << std::hex << at("stars4.star1");
    EXPECT_FALSE(gold(at("stars4.star2"))) << std::hex << at("stars4.star2");
    EXPECT_FALSE(gold(at("stars13.star1"))) << std::hex << at("stars13.star1");
}

}  // namespace
}  // namespace vx
