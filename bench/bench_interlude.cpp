// One whole tick of the milestone interlude after level 100, on the game's own clips: the
// hundred balls' pile step, their clips and the ticker around them, in the busy part of the
// drop while the floor holds the first ten and the first waves come down.
#include <benchmark/benchmark.h>

#include <string>

#include "game/main.h"
#include "support/harness.h"
#include "support/screens.h"

namespace {

using vx::Main;
namespace test = vx::test;

// The interlude as the level's exit opens it after `level`, its counter at 361.
void openInterlude(test::Harness& h, int32_t level) {
    Main& g = *h.game;
    g.lvl = level + 1;
    g.initTussen99();
    g.pauzetel += 1;
}

void BM_InterludeTick(benchmark::State& state) {
    test::Harness h;
    Main& g = *h.game;
    test::dropStartUp(h);
    g.soundon = false;  // the headless audio's log would grow without end
    const auto level = static_cast<int32_t>(state.range(0));
    openInterlude(h, level);
    h.tick(12);
    int t = 0;
    for (auto _ : state) {
        h.tick();
        if (++t == 90) {  // restart before the hand-over
            state.PauseTiming();
            g.tearDownInterlude();
            openInterlude(h, level);
            h.tick(12);
            t = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_InterludeTick)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
