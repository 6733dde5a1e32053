// The renderer's texture cache holds to its budget while every level is played: each level
// entered and its hint replayed through the real level loop, drawn as a window draws it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "platform/sdl/offscreen.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx::sdl {
namespace {

TEST(TextureCache, StaysWithinItsBudgetWhileEveryLevelIsPlayed) {
    // A small display and a tight budget (about three screenfuls), so the cache must let
    // textures go level after level.
    test::HarnessOptions options;
    options.width = 360;
    options.height = 640;
    test::Harness h(options);
    Offscreen out(h.library, 360, 640);
    ASSERT_TRUE(out.ok()) << SDL_GetError();
    Renderer& r = out.renderer();
    const size_t budget = 3u << 20;
    r.setCacheBudget(budget);
    size_t peak = 0, draws = 0;
    auto run = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            h.tick();
            if (h.ticker.ticks() % 12 != 0) continue;
            out.draw(h.stage);
            ++draws;
            peak = std::max(peak, r.cacheBytes());
            ASSERT_LE(r.cacheBytes(), budget)
                << "level " << h.game->lvl << ", tick " << h.ticker.ticks();
        }
    };
    for (int32_t n = 1; n <= kLevelCount; ++n) {
        h.game->startAtLevel(n);
        run(42);
        ASSERT_TRUE(h.press("buttonhint")) << "level " << n;
        h.release(-1e9, -1e9);
        for (int i = 0; i < 5000 && !h.ticker.has("resetnahintLoop"); ++i) run(1);
        ASSERT_TRUE(h.ticker.has("resetnahintLoop")) << "level " << n << "'s hint never ended";
    }
    EXPECT_GT(peak, budget / 2);  // the budget was under pressure, not idle
    EXPECT_GT(draws, 1000u);
}

// The interlude's burst plays with its screen, over the falling balls: every picture the
// interlude shows is made with its first frame, none while the balls drop.
TEST(TextureCache, TheInterludesPicturesAreAllMadeWithItsFirstFrame) {
    test::HarnessOptions options;
    options.width = 1080;
    options.height = 2340;
    test::Harness h(options);
    Offscreen out(h.library, 1080, 2340);
    ASSERT_TRUE(out.ok()) << SDL_GetError();
    test::dropStartUp(h);
    Main& g = *h.game;
    g.lvl = 11;
    g.initTussen99();
    g.pauzetel += 1;
    h.tick();
    out.draw(h.stage);
    const size_t first = out.renderer().rasterisations();
    EXPECT_GT(first, 20u);  // the burst's frames beside the balls, the plaque and the glow
    while (g.pauzetel + 1 < g.tussencutoff) {
        h.tick();
        out.draw(h.stage);
        ASSERT_EQ(out.renderer().rasterisations(), first) << "tick " << g.pauzetel;
    }
}

TEST(TextureCache, TheDefaultBudgetIsAFewScreenfulsOfTheOutput) {
    Library lib;
    Offscreen small(lib, 540, 960), big(lib, 1080, 2340);
    ASSERT_TRUE(small.ok() && big.ok());
    Stage stage(540, 960);
    small.draw(stage);
    big.draw(stage);
    // Two screenfuls, and never less than 8 MiB, which a small screen's level needs.
    EXPECT_EQ(small.renderer().cacheBudget(), size_t{8} << 20);
    EXPECT_EQ(big.renderer().cacheBudget(), 2u * 4 * 1080 * 2340);
}

}  // namespace
}  // namespace vx::sdl
