// Every stored hint replayed headless through the real level loop: each level entered, the
// hint pressed, and the replay run until it hands over to the hint reset.

#include <benchmark/benchmark.h>

#include "catalogue/levels.h"  // kLevelCount
#include "catalogue/solutions.h"
#include "support/harness.h"

namespace {

using namespace vx;

// Returns the ticks the replay of level n took from the hint press to its hand-over.
long replay(test::Harness& h, int32_t n) {
    Main& g = *h.game;
    g.startAtLevel(n);
    for (int i = 0; i < 42; ++i) h.ticker.tick(h.stage);
    if (!h.press("buttonhint")) return 0;
    long ticks = 0;
    while (!h.ticker.has("resetnahintLoop") && ticks < 5000) {
        h.ticker.tick(h.stage);
        ++ticks;
    }
    return ticks;
}

void BM_ReplayAllHints(benchmark::State& state) {
    test::Harness h;
    long total = 0;
    int levels = 0;
    for (auto _ : state) {
        total = 0;
        levels = 0;
        for (int32_t n = 1; n <= kLevelCount; ++n) {
            if (solutions[static_cast<size_t>(n - 1)].empty()) continue;
            total += replay(h, n);
            ++levels;
        }
    }
    state.counters["levels"] = levels;
    state.counters["replay_ticks"] = static_cast<double>(total);
}
BENCHMARK(BM_ReplayAllHints)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
