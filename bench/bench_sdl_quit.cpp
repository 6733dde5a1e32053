// Quitting right after the start, as a player's window quits: from the moment the desktop
// program has its first frame shown and its sound device open (its last line with
// --first-frame) until its process has ended, beside a bare SDL window quitting after its first
// frame (bench_sdl_minimal), in turn, so that a machine whose speed drifts moves both alike. On the
// display the benchmark runs on, else on SDL's offscreen video driver; sound on SDL's dummy device
// unless SDL_AUDIODRIVER names another.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "spawn.h"

namespace {

using namespace vx::bench;

void BM_QuitAfterFirstFrame_GameOverBareWindow(benchmark::State& state) {
    const fs::path data = freshFolder("velmorix_quit");
    std::vector<std::string> env = baseEnv(data);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        env.push_back("SDL_VIDEODRIVER=offscreen");
    pairedRuns(state, {gameProgram(), "--first-frame", "--seed", "1"}, env, &Outcome::quitMs,
               "bare");
    fs::remove_all(data);
}
BENCHMARK(BM_QuitAfterFirstFrame_GameOverBareWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
