// The desktop program as a player starts it, each run a fresh process on the display the
// benchmark runs on (run it under xvfb-run): start-up to the first presented frame, the peak
// memory of playing levels 1 to 20 with sound, and what a window costs the machine while it
// waits for the player, each beside the same figure of a minimal SDL program that opens a
// window and presents once (bench_sdl_minimal). Sound goes to SDL's dummy device unless
// SDL_AUDIODRIVER names another, so it is made and mixed on any machine.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/solutions.h"
#include "spawn.h"
#include "support/harness.h"

namespace {

using namespace vx;
using namespace vx::bench;

void BM_StartUpToFirstFrame_MinimalSdlWindow(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const fs::path data = freshFolder("velmorix_minimal");
    Outcome o;
    for (auto _ : state) {
        o = run({minimalProgram(), "software"}, baseEnv(data));
        if (!o.ok) state.SkipWithError(o.why.c_str());
        state.SetIterationTime(o.firstFrameMs / 1000);
    }
    state.counters["peak_MB"] = o.peakMB;
    fs::remove_all(data);
}
BENCHMARK(BM_StartUpToFirstFrame_MinimalSdlWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();

void BM_StartUpToFirstFrame_Game(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const fs::path data = freshFolder("velmorix_start");
    Outcome o;
    for (auto _ : state) {
        o = run({gameProgram(), "--first-frame"}, baseEnv(data));
        if (!o.ok) state.SkipWithError(o.why.c_str());
        state.SetIterationTime(o.firstFrameMs / 1000);
    }
    state.counters["peak_MB"] = o.peakMB;
    fs::remove_all(data);
}
BENCHMARK(BM_StartUpToFirstFrame_Game)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();

// Both start-ups in turn (the minimal window, the game, the minimal window ...), so that a
// machine whose speed drifts moves both alike: each pair gives a ratio, and the counters are
// the medians and the spread of the ratios (the tenth and ninetieth of them).
void BM_StartUpToFirstFrame_GameOverMinimal(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const fs::path data = freshFolder("velmorix_pair");
    pairedRuns(state, {gameProgram(), "--first-frame"}, baseEnv(data), &Outcome::firstFrameMs,
               "minimal");
    fs::remove_all(data);
}
BENCHMARK(BM_StartUpToFirstFrame_GameOverMinimal)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->UseManualTime();

// An input script that plays levels `from` to `to` with their stored solutions from a
// `--level from --seed 1` start, found by playing them in the headless harness first: each
// press at the tick the level takes it, then the next button, and at the end the window closes.
std::string playScript(int from, int to, std::string& why) {
    test::HarnessOptions options;
    options.seed = 1;
    test::Harness h(options);
    Main& g = *h.game;
    g.startAtLevel(from);
    std::ostringstream s;
    // Asks `ready` before each tick, up to `limit` ticks; true as soon as it says so.
    auto tickUntil = [&](auto ready, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (ready()) return true;
            h.tick();
        }
        return false;
    };
    auto inLevel = [&](int n) { return g.lvl == n && h.ticker.has("levelLoop"); };
    for (int n = from; n <= to; ++n) {
        if (!tickUntil([&] { return inLevel(n); }, 5000)) {
            why = "level " + std::to_string(n) + " never came up";
            return "";
        }
        for (int32_t code : solutions[static_cast<size_t>(n - 1)]) {
            const std::string button = test::buttonFor(code);
            const bool taken = tickUntil(
                [&] {
                    if (!inLevel(n) || g.toolgekozen) return false;
                    const long t = h.ticker.ticks();
                    h.press(button);
                    h.release(-1e9, -1e9);  // as a script's press: the finger lifts elsewhere
                    if (!g.toolgekozen) return false;
                    s << t << " press " << button << "\n";
                    return true;
                },
                5000);
            if (!taken) {
                why = "level " + std::to_string(n) + " took no " + button;
                return "";
            }
        }
        const bool next = tickUntil(
            [&] {
                Clip* c = h.find("buttonnext");
                return c && c->shownOnStage();
            },
            5000);
        if (!next) {
            why = "level " + std::to_string(n) + " was not solved";
            return "";
        }
        if (n < to) {
            s << h.ticker.ticks() << " press buttonnext\n";
            h.press("buttonnext");
            h.release(-1e9, -1e9);
        }
    }
    if (g.hoogste != to + 1) {
        why = "the highest level reached is " + std::to_string(g.hoogste);
        return "";
    }
    s << h.ticker.ticks() + 30 << " quit\n";
    return s.str();
}

void BM_PeakMemory_PlayLevels1To20(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    std::string why;
    const std::string script = playScript(1, 20, why);
    if (script.empty()) {
        why = "levels 1 to 20 did not play in the harness: " + why;
        state.SkipWithError(why.c_str());
        for (auto _ : state) {
        }
        return;
    }
    const fs::path data = freshFolder("velmorix_play");
    // Kept beside the benchmark, for measuring a run by hand:
    //   velmorix --level 1 --seed 1 --input build/release/bench/levels-1-20.txt
    const fs::path scriptFile = buildDir() / "bench" / "levels-1-20.txt";
    std::ofstream(scriptFile) << script;
    Outcome game, minimal;
    for (auto _ : state) {
        fs::remove_all(data / "velmorix");
        game = run({gameProgram(), "--level", "1", "--seed", "1", "--input", scriptFile.string()},
                   baseEnv(data));
        if (!game.ok) state.SkipWithError(game.why.c_str());
        // The run kept its progress: all twenty solved.
        std::ifstream saved(data / "velmorix" / "velmorix" / "vmrxo.json");
        const nlohmann::json record = nlohmann::json::parse(saved, nullptr, false);
        if (!record.is_object() || record.value("sohigh", 0) != 21)
            state.SkipWithError("the window did not solve levels 1 to 20");
        minimal = run({minimalProgram(), "software"}, baseEnv(data));
    }
    state.counters["peak_MB"] = game.peakMB;
    state.counters["minimal_peak_MB"] = minimal.peakMB;
    state.counters["ratio_to_45MB"] = game.peakMB / 45.0;
    fs::remove_all(data);
}
BENCHMARK(BM_PeakMemory_PlayLevels1To20)->Unit(benchmark::kSecond)->Iterations(1);

// A window at rest costs the machine next to nothing: a level waiting for the player (the game
// song playing, or with music off), and a level paused in the background, each as a share of
// one core over eight seconds (every thread's time on the CPU, once the level is up), beside
// a bare SDL window that polls for events 60 times a second. All four run at once, so a machine
// whose load drifts moves them alike. Drawn with SDL's software renderer.
void BM_CpuAtRest_WaitingLevel(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const fs::path loud = freshFolder("velmorix_rest"), quiet = freshFolder("velmorix_quiet");
    fs::create_directories(quiet / "velmorix" / "velmorix");
    std::ofstream(quiet / "velmorix" / "velmorix" / "vmrxo.json") << "{\"musicon\": 0}\n";
    const fs::path script = loud / "background.txt";
    std::ofstream(script) << "90 deactivate\n";
    const std::vector<std::string> level = {gameProgram(), "--level",    "5",       "--seed",
                                            "1",           "--renderer", "software"};
    std::vector<std::string> background = level;
    background.insert(background.end(), {"--input", script.string()});
    const char* names[] = {"bare_window", "level_song", "level_quiet", "background"};
    double share[4] = {0, 0, 0, 0};
    for (auto _ : state) {
        Process bare({minimalProgram(), "software", "idle"}, baseEnv(loud)),
            song(level, baseEnv(loud)), silent(level, baseEnv(quiet)),
            behind(background, baseEnv(loud));
        Process* all[] = {&bare, &song, &silent, &behind};
        for (Process* p : all)
            if (!p->pid) state.SkipWithError(p->why.c_str());
        std::this_thread::sleep_for(std::chrono::seconds(4));  // started, the level entered
        int64_t before[4];
        for (int i = 0; i < 4; ++i) before[i] = all[i]->cpuNanos();
        const Clock::time_point from = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(8));
        const double ms = msBetween(from, Clock::now());
        for (int i = 0; i < 4; ++i)
            share[i] = static_cast<double>(all[i]->cpuNanos() - before[i]) / 1e4 / ms;
        state.SetIterationTime(ms / 1000);
    }
    for (int i = 0; i < 4; ++i) state.counters[std::string(names[i]) + "_pct"] = share[i];
    for (int i = 1; i < 4; ++i)
        state.counters[std::string(names[i]) + "_ratio"] = share[0] > 0 ? share[i] / share[0] : 0;
    fs::remove_all(loud);
    fs::remove_all(quiet);
}
BENCHMARK(BM_CpuAtRest_WaitingLevel)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

// The level select left alone in a focused window, its drum turning and its balls tumbling on
// every tick, as a share of one core over eight seconds once it is up, and then the bare SDL
// window polling 60 times a second. One at a time: a window that opens over the game takes its
// focus, and the game stands still without it. Drawn with SDL's software renderer; run it on a
// display at least as large as the window.
void BM_CpuOnTheLevelSelect(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const fs::path data = freshFolder("velmorix_select");
    const fs::path script = data / "select.txt";
    std::ofstream(script) << "200 press skipbutton\n";  // the intro skipped as it lets
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    auto share = [](Process& p, int settle) {
        std::this_thread::sleep_for(std::chrono::seconds(settle));
        const int64_t before = p.cpuNanos();
        const Clock::time_point from = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(8));
        return static_cast<double>(p.cpuNanos() - before) / 1e4 / msBetween(from, Clock::now());
    };
    double game = 0, bare = 0;
    for (auto _ : state) {
        {
            Process select({gameProgram(), "--size", size, "--renderer", "software", "--input",
                            script.string()},
                           baseEnv(data));
            if (!select.pid) state.SkipWithError(select.why.c_str());
            game = share(select, 6);  // the opening screens, then the level select
        }
        Process idle({minimalProgram(), "software", "idle"}, baseEnv(data));
        if (!idle.pid) state.SkipWithError(idle.why.c_str());
        bare = share(idle, 1);
        state.SetIterationTime(8);
    }
    state.counters["level_select_pct"] = game;
    state.counters["bare_window_pct"] = bare;
    fs::remove_all(data);
}
BENCHMARK(BM_CpuOnTheLevelSelect)
    ->Args({540, 960})
    ->Args({1080, 2340})
    ->Args({1440, 3120})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
