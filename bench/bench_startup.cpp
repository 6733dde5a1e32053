// Start-up to the first tick: the library loaded, Main built and started on the headless
// platform, one tick run. And the cost of a stored record read alone.
#include <benchmark/benchmark.h>

#include "support/harness.h"

namespace {

void StartUpToFirstTick(benchmark::State& state) {
    for (auto _ : state) {
        vx::test::Harness h;
        h.tick();
        benchmark::DoNotOptimize(h.game->hoogste);
    }
}
BENCHMARK(StartUpToFirstTick)->Unit(benchmark::kMicrosecond);

void StoreReadOfAFullRecord(benchmark::State& state) {
    std::vector<int> stars(106, 3);
    vx::test::HarnessOptions o;
    o.stored =
        nlohmann::json{{"sohigh", 101}, {"starsarray", stars}, {"musicon", 1}, {"soundon", 0}};
    vx::test::Harness h(o);
    for (auto _ : state) {
        h.game->readStore();
        benchmark::DoNotOptimize(h.game->starsarray.data());
    }
}
BENCHMARK(StoreReadOfAFullRecord);

}  // namespace

BENCHMARK_MAIN();
