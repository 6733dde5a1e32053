// Screenshots of hint replays are the same to the byte whether the display tree's per-tick
// walks pass over still clips or visit every clip: a garden level with the watering can, a
// flame thrower level, a feet and hammer level and the level with the most elements.

#include <gtest/gtest.h>

#include <string>

#include "catalogue/levels.h"
#include "platform/sdl/offscreen.h"
#include "support/harness.h"

namespace vx {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// The first pixel where the two last drawn frames differ, or -1.
long firstDifference(const sdl::Offscreen& a, const sdl::Offscreen& b) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return static_cast<long>(y) * kWidth + x;
    return -1;
}

TEST(StillClipsRender, HintReplayScreenshotsMatchTheFullWalkToTheByte) {
    for (const int32_t n : {12, 25, 32, 79}) {
        SCOPED_TRACE("level " + std::to_string(n));
        test::Harness skipping, everyClip;
        everyClip.stage.walkEveryClip = true;
        sdl::Offscreen shotA(skipping.library, kWidth, kHeight);
        sdl::Offscreen shotB(everyClip.library, kWidth, kHeight);
        ASSERT_TRUE(shotA.ok() && shotB.ok()) << SDL_GetError();
        skipping.game->startAtLevel(n);
        everyClip.game->startAtLevel(n);
        int shots = 0;
        for (int t = 0; t < 42; ++t) {
            skipping.tick();
            everyClip.tick();
        }
        ASSERT_TRUE(skipping.press("buttonhint"));
        ASSERT_TRUE(everyClip.press("buttonhint"));
        for (int t = 0; t < 5000 && !skipping.ticker.has("resetnahintLoop"); ++t) {
            skipping.tick();
            everyClip.tick();
            // Every third tick while a tool's animation plays, and one in each 31-tick wait.
            const bool animating = skipping.stage.root().advancingBelow() > 0;
            if (!(animating && t % 3 == 0) && t % 31 != 7) continue;
            shotA.draw(skipping.stage);
            shotB.draw(everyClip.stage);
            ++shots;
            ASSERT_EQ(firstDifference(shotA, shotB), -1) << "replay tick " << t;
        }
        EXPECT_GE(shots, 5);
    }
}

}  // namespace
}  // namespace vx
