// The level solver: proving a level's fewest counted moves, for a small level, the
// busiest ones, and the whole catalogue.

#include <benchmark/benchmark.h>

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
BENCHMARK(BM_SolveLevel)
    ->Arg(1)
    ->Arg(44)
    ->Arg(82)
    ->Arg(87)
    ->Arg(89)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

void BM_SolveCatalogue(benchmark::State& state) {
    for (auto _ : state)
        for (int32_t lvl = 1; lvl <= 100; ++lvl)
            benchmark::DoNotOptimize(vx::solver::solve(lvl).best);
}
BENCHMARK(BM_SolveCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
