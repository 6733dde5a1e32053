// The end screen drawn by the software renderer for a player who earned every star: the share
// reads 100 in the banner's gold under the completion banner, and the screen stands complete.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/offscreen.h"
#include "shell/screen_table.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx {
namespace {

int channel(uint32_t rgb, int i) { return static_cast<int>((rgb >> (8 * i)) & 0xFF); }
bool yellow(uint32_t rgb) {
    return channel(rgb, 2) > 200 && channel(rgb, 1) > 170 && channel(rgb, 0) < 120;
}

TEST(EndScreenRender, AFullRecordShowsAHundredPercent) {
    test::Harness h;
    test::dropStartUp(h);
    Main& g = *h.game;
    for (int lv = 1; lv <= 100; ++lv) g.starsarray[static_cast<size_t>(lv)] = 3;
    g.backstatus = BACK_END;
    g.initEindscherm();
    h.tick(400);  // past the last control's cue
    ASSERT_EQ(h.find("porsent")->text, "STARS: 100%");

    sdl::Offscreen out(h.library, h.options.width, h.options.height);
    ASSERT_TRUE(out.ok());
    out.draw(h.stage);
    // VELMORIX_SHOTS=DIR keeps the screen as a PNG to look at (docs/screenshots/end-screen.png).
    if (const char* dir = std::getenv("VELMORIX_SHOTS")) {
        std::string why;
        out.savePng(std::string(dir) + "/end-screen.png", why);
    }
    // The share's letters, in their gold, across the line the text stands on.
    double cx = 0, cy = 0;
    h.find("porsent")->stageTransform().apply(0, 0, cx, cy);
    int ink = 0;
    for (int dx = -150; dx <= 150; ++dx)
        for (int dy = -8; dy <= 8; dy += 4)
            ink += yellow(out.pixel(static_cast<int>(cx) + dx, static_cast<int>(cy) + dy)) ? 1 : 0;
    EXPECT_GT(ink, 150);
}

}  // namespace
}  // namespace vx
