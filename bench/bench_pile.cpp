// One tick of the falling-ball pile: the title intro's ten balls and the milestone
// interlude's hundred, in the middle of their drop (the busiest ticks: balls overlap).
#include <benchmark/benchmark.h>

#include <vector>

#include "game/pile.h"

namespace {

using vx::PileBall;
using vx::PileRules;

// n balls in rows of four above a 540 x 960 screen, dropped for `ticks` ticks.
std::vector<PileBall> pileAfter(int n, int ticks, PileRules& r) {
    std::vector<PileBall> balls;
    for (int i = 0; i < n; ++i)
        balls.push_back(
            {-240.0 + 160 * (i % 4) + (i / 4 % 2) * 40, -780.0 - 170 * (i / 4), 0, 125});
    for (int t = 0; t < ticks; ++t) vx::stepPile(balls, r);
    return balls;
}

void BM_PileTick(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PileRules r;
    r.bottom = 533;
    r.left = n > 10 ? -300 : -320;
    r.right = -r.left;
    r.parkBelow = n > 10;
    const std::vector<PileBall> start = pileAfter(n, 12, r);
    std::vector<PileBall> balls = start;
    int t = 0;
    for (auto _ : state) {
        vx::stepPile(balls, r);
        benchmark::DoNotOptimize(balls.data());
        if (++t == 20) {  // stay in the crowded part of the drop
            state.PauseTiming();
            balls = start;
            t = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PileTick)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
