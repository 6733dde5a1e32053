// The ball rules as a level solver calls them: one dip plus one acceptance test in level 79,
// the level with the most regions and conditions, on a plain unbound ball. The figure to keep:
// BM_DipAndPassingTestLevel79, a dip and a test that passes (every condition read), at most
// 15 ns.

#include <benchmark/benchmark.h>

#include "catalogue/actions.h"
#include "catalogue/solutions.h"
#include "rules/acceptance.h"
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

// Level 79 played to its solve by its stored hint row: every condition of its record holds.
actions::PlayState solved79() {
    actions::PlayState s = actions::startState(79);
    for (const int32_t code : solutions[78]) actions::act(s, code);
    return s;
}

void BM_DipLevel79(benchmark::State& state) {
    Ball bal;
    WornFlags worn;
    worn.used_handlb = true;
    worn.used_beanie = true;
    GrowthState growth;
    bool plusArmed = false;
    int32_t colour = 1;
    for (auto _ : state) {
        rules::dip(79, 1, colour, worn, growth, plusArmed, bal);
        benchmark::DoNotOptimize(bal);
        colour = colour == 7 ? 1 : colour + 1;
    }
}
BENCHMARK(BM_DipLevel79);

// One dip, and the acceptance test of a ball that passes.
void BM_DipAndPassingTestLevel79(benchmark::State& state) {
    const actions::PlayState done = solved79();
    if (!rules::accepted(79, done, done, done.bal)) state.SkipWithError("the hint row fails");
    Ball bal;
    WornFlags worn;
    worn.used_handlb = true;
    worn.used_beanie = true;
    GrowthState growth;
    bool plusArmed = false;
    int32_t colour = 1;
    for (auto _ : state) {
        rules::dip(79, 1, colour, worn, growth, plusArmed, bal);
        bool solved = rules::accepted(79, done, done, done.bal);
        benchmark::DoNotOptimize(bal);
        benchmark::DoNotOptimize(solved);
        colour = colour == 7 ? 1 : colour + 1;
    }
}
BENCHMARK(BM_DipAndPassingTestLevel79);

// The passing test read condition by condition, as the record is written: the packed test's
// gain.
void BM_TestLevel79PassingByConditions(benchmark::State& state) {
    const actions::PlayState done = solved79();
    for (auto _ : state) {
        bool solved = rules::acceptedByConditions(79, done, done, done.bal);
        benchmark::DoNotOptimize(solved);
    }
}
BENCHMARK(BM_TestLevel79PassingByConditions);

}  // namespace

BENCHMARK_MAIN();
