// Quitting right after the first frame: from the first presented frame of the desktop program
// until it has let go of everything (the game, the sounds and songs still being made, the
// audio device, the window). Runs on SDL's offscreen video driver and dummy sound.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

#include "app/run.h"

namespace {

void BM_QuitAfterFirstFrame_Game(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        std::ostringstream out, err;
        vx::app::Options o;
        o.firstFrameOnly = true;
        o.seed = 1;
        auto shown = std::chrono::steady_clock::now();
        o.onFirstFrame = [&] { shown = std::chrono::steady_clock::now(); };
        if (vx::app::runApp(o, out, err) != 0) state.SkipWithError(err.str().c_str());
        SDL_Quit();
        const auto gone = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(gone - shown).count());
    }
}
BENCHMARK(BM_QuitAfterFirstFrame_Game)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
