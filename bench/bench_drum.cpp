// One tick of the level select's drum: the cogwheel, the ten balls' step and the turn, on a
// heaped drum (the balls touching each other and the wall, as they do from the first second
// on), which is when the push loop does the most work; and one tick of the whole screen.

#include <benchmark/benchmark.h>

#include <string>

#include "game/drum_model.h"
#include "shell/screen_table.h"
#include "support/harness.h"
#include "support/screens.h"

namespace {

using namespace vx;

DrumModel heapedDrum(const DrumState& k) {
    const double start[kDrumBallCount][2] = {{-112, -104}, {0, -108}, {112, -104}, {-165, 2},
                                             {-55, -2},    {55, 2},   {165, -2},   {-110, 106},
                                             {2, 108},     {112, 104}};
    DrumModel d;
    for (int i = 0; i < kDrumBallCount; ++i)
        d.balls[static_cast<size_t>(i)] = {start[i][0], start[i][1], 0, 0};
    for (int t = 0; t < 60; ++t) drumTick(d, k);
    return d;
}

void BM_DrumTick(benchmark::State& state) {
    const DrumState k;
    const DrumModel heaped = heapedDrum(k);
    DrumModel d = heaped;
    int t = 0;
    for (auto _ : state) {
        drumTick(d, k);
        benchmark::DoNotOptimize(d);
        // keep measuring a drum in play, not one that has long since come to rest
        if (++t == 600) {
            state.PauseTiming();
            d = heaped;
            t = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_DrumTick);

// One whole tick of the level select screen from tick 20 on: the drum's tick, its clips, the
// hold-to-repeat handler and the ticker around them, on the game's own clips.
void BM_LevelSelectTick(benchmark::State& state) {
    test::Harness h;
    test::dropStartUp(h);
    Main& g = *h.game;
    g.soundon = false;  // the headless audio's log would grow without end
    g.backstatus = BACK_MENU;
    g.toLevelSelect();
    h.tick(60);
    int t = 0;
    for (auto _ : state) {
        h.tick();
        if (++t == 600) {
            state.PauseTiming();
            g.tearDownLevelSelect();
            g.toLevelSelect();
            h.tick(60);
            t = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LevelSelectTick);

}  // namespace

BENCHMARK_MAIN();
