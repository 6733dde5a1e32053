// The ball rules as a level solver calls them: one dip plus one acceptance test in level 79,
// the level with the most regions and conditions, on a plain unbound ball.

#include <benchmark/benchmark.h>

#include "rules/rules.h"

namespace {

using namespace vx;

void BM_DipAndTestLevel79(benchmark::State& state) {
    Ball bal;
    WornFlags worn;
    worn.used_handlb = true;
    worn.used_beanie = true;
    GrowthState growth;
    bool plusArmed = false;
    int32_t colour = 1;
    for (auto _ : state) {
        rules::dip(79, 1, colour, worn, growth, plusArmed, bal);
        bool solved = rules::accepted(79, worn, growth, bal);
        benchmark::DoNotOptimize(solved);
        colour = colour == 7 ? 1 : colour + 1;
    }
}
BENCHMARK(BM_DipAndTestLevel79);

void BM_TestLevel79Passing(benchmark::State& state) {
    // Every condition holds, so the test reads all 20 of them.
    Ball bal;
    const int32_t frames[] = {7, 7, 7, 7, 5, 5, 7, 7, 5, 5, 7, 5, 5, 8, 5};
    const Part parts[] = {Part::b1,         Part::b2,         Part::riembband,  Part::riembband2,
                          Part::flipl,      Part::flipr,      Part::fliponderl, Part::fliponderr,
                          Part::holl,       Part::holr,       Part::holm,       Part::holbottoml,
                          Part::holbottomr, Part::holbottom2, Part::holbottomm};
    for (int i = 0; i < 15; ++i) bal.setFrame(parts[i], frames[i]);
    WornFlags worn;
    GrowthState growth;
    for (auto _ : state) {
        bool solved = rules::accepted(79, worn, growth, bal);
        benchmark::DoNotOptimize(solved);
    }
}
BENCHMARK(BM_TestLevel79Passing);

}  // namespace

BENCHMARK_MAIN();
