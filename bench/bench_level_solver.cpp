// The level solver: proving a level's fewest counted moves, for a small level, the busiest
// ones, and the whole catalogue; and the plain search that checks it, on levels it can finish.

#include <benchmark/benchmark.h>

#include "proof.h"
#include "search.h"

namespace {

void BM_SolveLevel(benchmark::State& state) {
    const auto lvl = static_cast<int32_t>(state.range(0));
    uint64_t states = 0;
    for (auto _ : state) {
        const vx::solver::SearchResult r = vx::solver::solve(lvl);
        states = r.states;
        benchmark::DoNotOptimize(r.best);
    }
    state.counters["states"] = static_cast<double>(states);
}
// 41: no bound (the variant pot); 95: a clearing pot; 87, 89: the longest solves.
BENCHMARK(BM_SolveLevel)
    ->Arg(1)
    ->Arg(41)
    ->Arg(44)
    ->Arg(82)
    ->Arg(87)
    ->Arg(89)
    ->Arg(95)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

void BM_SolveCatalogue(benchmark::State& state) {
    for (auto _ : state)
        for (int32_t lvl = 1; lvl <= 100; ++lvl)
            benchmark::DoNotOptimize(vx::solver::solve(lvl).best);
}
BENCHMARK(BM_SolveCatalogue)->Unit(benchmark::kMillisecond);

// The plain search over whole play states: its cost per state is what its budget buys.
void BM_ProveLevel(benchmark::State& state) {
    const auto lvl = static_cast<int32_t>(state.range(0));
    uint64_t states = 0;
    for (auto _ : state) {
        const vx::proof::Result r = vx::proof::fewestCountedMoves(lvl, 2'000'000);
        states = r.states;
        benchmark::DoNotOptimize(r.fewest);
    }
    state.counters["states"] = static_cast<double>(states);
    state.counters["states/s"] = benchmark::Counter(static_cast<double>(states),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ProveLevel)->Arg(21)->Arg(41)->Arg(62)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
