// The ball rules as a level solver calls them: one dip plus one acceptance test in level 79,
// the level with the most regions and conditions, on a plain unbound ball. The figure to keep:
// BM_DipAndPassingTestLevel79, a dip and a test that passes (every condition read), at most
// 15 ns.

#include <benchmark/benchmark.h>

#include "catalogue/solutions.h"
#include "rules/acceptance.h"
#include "rules/actions.h"
#include "rules/rules.h"

namespace {

using namespace vx;

// Level 79's ball as the benchmarks dip it: the left b hand and the beanie worn, so a dip
// paints some regions and keeps others; each dip takes the next colour.
struct Level79Dips {
    Ball bal;
    WornFlags worn;
    GrowthState growth;
    bool plusArmed = false;
    int32_t colour = 1;

    Level79Dips() {
        worn.used_handlb = true;
        worn.used_beanie = true;
    }
    void dip() {
        rules::dip(79, 1, colour, worn, growth, plusArmed, bal);
        colour = colour == 7 ? 1 : colour + 1;
    }
};

// Level 79 played to its solve by its stored hint row: every condition of its record holds,
// so a test reads all of them.
actions::PlayState solved79(benchmark::State& state) {
    actions::PlayState s = actions::startState(79);
    for (const int32_t code : solutions[78]) actions::act(s, code);
    if (!rules::accepted(79, s, s, s.bal)) state.SkipWithError("the hint row fails");
    return s;
}

void BM_DipLevel79(benchmark::State& state) {
    Level79Dips d;
    for (auto _ : state) {
        d.dip();
        benchmark::DoNotOptimize(d.bal);
    }
}
BENCHMARK(BM_DipLevel79);

// A dip, then the test of the ball just dipped (it fails early).
void BM_DipAndTestLevel79(benchmark::State& state) {
    Level79Dips d;
    for (auto _ : state) {
        d.dip();
        bool solved = rules::accepted(79, d.worn, d.growth, d.bal);
        benchmark::DoNotOptimize(solved);
    }
}
BENCHMARK(BM_DipAndTestLevel79);

void BM_TestLevel79Passing(benchmark::State& state) {
    const actions::PlayState done = solved79(state);
    for (auto _ : state) {
        bool solved = rules::accepted(79, done, done, done.bal);
        benchmark::DoNotOptimize(solved);
    }
}
BENCHMARK(BM_TestLevel79Passing);

// One dip, and the acceptance test of a ball that passes.
void BM_DipAndPassingTestLevel79(benchmark::State& state) {
    const actions::PlayState done = solved79(state);
    Level79Dips d;
    for (auto _ : state) {
        d.dip();
        bool solved = rules::accepted(79, done, done, done.bal);
        benchmark::DoNotOptimize(d.bal);
        benchmark::DoNotOptimize(solved);
    }
}
BENCHMARK(BM_DipAndPassingTestLevel79);

// The passing test read condition by condition, as the record is written: the packed test's
// gain.
void BM_TestLevel79PassingByConditions(benchmark::State& state) {
    const actions::PlayState done = solved79(state);
    for (auto _ : state) {
        bool solved = rules::acceptedByConditions(79, done, done, done.bal);
        benchmark::DoNotOptimize(solved);
    }
}
BENCHMARK(BM_TestLevel79PassingByConditions);

}  // namespace

BENCHMARK_MAIN();
