// The balls gallery drawn by the software renderer: a ball that can be played and a locked one
// look apart (the open ball's white number disc against the locked ball's slate), an earned
// star is gold where an empty one is not, and a locked number and an empty star read against
// their ground (relative-luminance contrast of at least 4.5:1 and 3:1).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/sdl/offscreen.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx {
namespace {

int channel(uint32_t rgb, int i) { return static_cast<int>((rgb >> (8 * i)) & 0xFF); }
int brightness(uint32_t rgb) { return channel(rgb, 0) + channel(rgb, 1) + channel(rgb, 2); }
// Relative luminance, and the contrast ratio of two colours, as the accessibility guidelines
// define them.
double luminance(uint32_t rgb) {
    double l = 0;
    const double weight[3] = {0.0722, 0.7152, 0.2126};  // blue, green, red
    for (int i = 0; i < 3; ++i) {
        const double c = channel(rgb, i) / 255.0;
        l += weight[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return l;
}
double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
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
    // The lightest pixel of a locked number and of an empty star's rim, against the ground
    // just beside them.
    auto lightest = [&](const std::string& clip, double half) {
        uint32_t best = 0;
        for (double dy = -half; dy <= half; dy += 0.5)
            for (double dx = -half; dx <= half; dx += 0.5)
                if (luminance(at(clip, dx, dy)) > luminance(best)) best = at(clip, dx, dy);
        return best;
    };
    EXPECT_GE(contrast(lightest("levelsb14", 10), at("ballbutton14", 0, -22)), 4.5);
    EXPECT_GE(contrast(lightest("stars13.star1", 15), at("stars13.star1", 0, 20)), 3.0);
    EXPECT_TRUE(gold(at("stars4.star1"))) << std::hex << at("stars4.star1");
    EXPECT_FALSE(gold(at("stars4.star2"))) << std::hex << at("stars4.star2");
    EXPECT_FALSE(gold(at("stars13.star1"))) << std::hex << at("stars13.star1");
}

}  // namespace
}  // namespace vx
