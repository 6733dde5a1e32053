// The level set-up: on the state and ball models alone (what the level solver pays per start)
// against the full set-up on a level scene, and one wiring and unwiring of a button set.

#include <benchmark/benchmark.h>

#include "catalogue/level_setup.h"
#include "support/little_scene.h"

namespace {

using namespace vx;

void BM_SetupModelOnly(benchmark::State& state) {
    LevelElements e;
    WornFlags w;
    ToolPresence p;
    GrowthState g;
    LayerState l;
    BoxState b;
    Ball ball, target;
    const auto lvl = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        setupLevelModel({lvl, e, w, p, g, l, b, ball, target});
        benchmark::DoNotOptimize(ball);
    }
}
BENCHMARK(BM_SetupModelOnly)->Arg(1)->Arg(44)->Arg(100);

void BM_SetupOnScene(benchmark::State& state) {
    test::LittleScene f;
    Main& m = f.newScene();
    m.lvl = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        m.setup_Level();
        benchmark::DoNotOptimize(m.verfArray);
    }
}
BENCHMARK(BM_SetupOnScene)->Arg(1)->Arg(44)->Arg(100);

void BM_WireAndUnwireButtons(benchmark::State& state) {
    test::LittleScene f;
    Main& m = f.newScene();
    m.lvl = 100;
    m.setup_Level();
    for (auto _ : state) {
        m.setup_buttons();
        m.remove_buttons();
    }
}
BENCHMARK(BM_WireAndUnwireButtons);

}  // namespace

BENCHMARK_MAIN();
