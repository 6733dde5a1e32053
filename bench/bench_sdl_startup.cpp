// Start-up to the first presented frame of the desktop program: SDL, the window and its
// renderer, the library, the sounds, the game's start-up, the first draw. Runs on SDL's
// offscreen video driver and dummy sound, so it needs no display; the peak memory of the
// process is reported beside it.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/options.h"
#include "app/run.h"
#include "assets_dir.h"

namespace {

std::string sceneLibrary() {
    return (std::filesystem::path(VELMORIX_ASSETS_DIR).parent_path() / "tests" / "sdl" / "scene" /
            "library")
        .string();
}

double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void run(benchmark::State& state, const vx::app::Options& o) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        std::ostringstream out, err;
        vx::app::Options timed = o;
        const auto start = std::chrono::steady_clock::now();
        auto shown = start;
        timed.onFirstFrame = [&] { shown = std::chrono::steady_clock::now(); };
        if (vx::app::runApp(timed, out, err) != 0) state.SkipWithError(err.str().c_str());
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        SDL_Quit();
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_StartUpToFirstFrame_Game(benchmark::State& state) {
    vx::app::Options o;
    o.firstFrameOnly = true;
    o.seed = 1;
    run(state, o);
}
BENCHMARK(BM_StartUpToFirstFrame_Game)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

void BM_StartUpToFirstFrame_TestScene(benchmark::State& state) {
    vx::app::Options o;
    o.firstFrameOnly = true;
    o.seed = 1;
    o.library = sceneLibrary();
    o.scene = "testscene";
    run(state, o);
}
BENCHMARK(BM_StartUpToFirstFrame_TestScene)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
