// Every stored hint replayed headless through the real level loop: each level entered, the
// hint pressed, and the replay run until it hands over to the hint reset.

#include <benchmark/benchmark.h>

#include "catalogue/levels.h"  // kLevelCount
#include "catalogue/solutions.h"
#include "support/harness.h"

namespace {

using namespace vx;

// Enters level n (the whole entry) and presses the hint.
bool enterAndPressHint(test::Harness& h, int32_t n) {
    h.game->startAtLevel(n);
    for (int i = 0; i < 42; ++i) h.ticker.tick(h.stage);
    return h.press("buttonhint");
}

// Runs the replay from the hint press to its hand-over to the hint reset; returns its ticks.
long replayTicks(test::Harness& h) {
    long ticks = 0;
    while (!h.ticker.has("resetnahintLoop") && ticks < 5000) {
        h.ticker.tick(h.stage);
        ++ticks;
    }
    return ticks;
}

// Every level entered and its hint replayed, all timed; `replay_ticks` counts the replays'
// ticks only (the entries add 42 a level).
void BM_ReplayAllHints(benchmark::State& state) {
    test::Harness h;
    long total = 0;
    int levels = 0;
    for (auto _ : state) {
        total = 0;
        levels = 0;
        for (int32_t n = 1; n <= kLevelCount; ++n) {
            if (solutions[static_cast<size_t>(n - 1)].empty()) continue;
            if (!enterAndPressHint(h, n)) continue;
            total += replayTicks(h);
            ++levels;
        }
    }
    state.counters["levels"] = levels;
    state.counters["replay_ticks"] = static_cast<double>(total);
}
BENCHMARK(BM_ReplayAllHints)->Unit(benchmark::kMillisecond);

// The replays' ticks alone, through the real level loop: `ticks_per_second` is the figure to
// keep (at least 5,000,000).
void BM_HintReplayTicks(benchmark::State& state) {
    test::Harness h;
    long total = 0;
    for (auto _ : state) {
        for (int32_t n = 1; n <= kLevelCount; ++n) {
            state.PauseTiming();
            const bool pressed = enterAndPressHint(h, n);
            state.ResumeTiming();
            if (pressed) total += replayTicks(h);
        }
    }
    state.counters["ticks_per_second"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
    state.counters["replay_ticks"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HintReplayTicks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
