// The level select drawn by the software renderer in a game with 23 levels open, after three
// taps on the left arrow: level 20 stands between the arrows, in dark ink on its light plate.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/offscreen.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx {
namespace {

int brightness(uint32_t rgb) { return (rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF); }

TEST(LevelSelectRender, TheArrowsStepToLevelTwenty) {
    test::Harness h;
    Main& g = *h.game;
    g.hoogste = 23;
    g.lvl = 23;
    test::openLevelSelect(h);
    h.tick(20);  // the buttons come alive
    double ax = 0, ay = 0;
    h.find("buttonl")->stageTransform().apply(0, 0, ax, ay);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h.press("buttonl"));
        h.tick(2);
        h.release(ax, ay);
        h.tick(6);
    }
    ASSERT_EQ(h.find("contlevel.tekst")->text, "20");
    h.tick(20);

    sdl::Offscreen out(h.library, h.options.width, h.options.height);
    ASSERT_TRUE(out.ok());
    out.draw(h.stage);
    // VELMORIX_SHOTS=DIR keeps the screen (docs/screenshots/level-select-arrows.png).
    if (const char* dir = std::getenv("VELMORIX_SHOTS")) {
        std::string why;
        out.savePng(std::string(dir) + "/level-select-arrows.png", why);
    }
    // The number's ink across the middle of its plate, light plate round it.
    double cx = 0, cy = 0;
    h.find("contlevel.tekst")->stageTransform().apply(0, 0, cx, cy);
    int ink = 0, plate = 0;
    for (int dx = -30; dx <= 30; ++dx) {
        const int b = brightness(out.pixel(static_cast<int>(cx) + dx, static_cast<int>(cy)));
        ink += b < 250 ? 1 : 0;
        plate += b > 600 ? 1 : 0;
    }
    EXPECT_GT(ink, 6);
    EXPECT_GT(plate, 6);
}

}  // namespace
}  // namespace vx
