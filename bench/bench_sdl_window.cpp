// The desktop program as a player starts it, each run a fresh process on the display the
// benchmark runs on (run it under xvfb-run): start-up to the first presented frame, and the
// peak memory of playing levels 1 to 20 with sound, each beside the same figure of a minimal
// SDL program that opens a window and presents once (bench_sdl_minimal). Sound goes to SDL's
// dummy device unless SDL_AUDIODRIVER names another, so it is made and mixed on any machine.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/solutions.h"
#include "support/harness.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace vx;

fs::path buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

struct Outcome {
    bool ok = false;
    std::string why;
    double firstFrameMs = 0;  // from the spawn to the "first frame" line
    double peakMB = 0;        // the process's maximum resident set
};

// Runs a program with its stdout on a pipe and its stderr dropped, in the environment given
// on top of ours; times the first line it writes and takes its peak memory when it is done.
Outcome spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    Outcome o;
    int out[2];
    if (pipe(out) != 0) return o;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> envs = env;
    for (char** e = environ; *e; ++e) envs.emplace_back(*e);  // the first of a name wins
    std::vector<char*> a, e;
    for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    for (const std::string& s : envs) e.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    e.push_back(nullptr);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int rc = posix_spawn(&pid, a[0], &fa, nullptr, a.data(), e.data());
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        o.why = "cannot start " + argv[0];
        return o;
    }
    std::string seen;
    bool line = false;
    for (char buf[256];;) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 600000) <= 0) break;
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        seen.append(buf, static_cast<size_t>(n));
        if (!line && seen.find('\n') != std::string::npos) {
            line = true;
            o.firstFrameMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
        }
    }
    close(out[0]);
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    o.peakMB = static_cast<double>(use.ru_maxrss) / 1024.0;
    o.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!o.ok) o.why = argv[0] + " failed";
    return o;
}

bool haveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("needs a display: run it under xvfb-run -a");
    for (auto _ : state) {
    }
    return false;
}

std::vector<std::string> baseEnv(const fs::path& data) {
    return {"XDG_DATA_HOME=" + data.string(), "SDL_AUDIODRIVER=" + std::string([] {
                                                  const char* a = std::getenv("SDL_AUDIODRIVER");
                                                  return a ? a : "dummy";
                                              }())};
}

fs::path freshFolder(const std::string& name) {
    const fs::path d = fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

void BM_StartUpToFirstFrame_MinimalSdlWindow(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const fs::path data = freshFolder("velmorix_minimal");
    Outcome o;
    for (auto _ : state) {
        o = spawn({(buildDir() / "bench" / "bench_sdl_minimal").string(), "software"},
                  baseEnv(data));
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
        o = spawn({(buildDir() / "velmorix").string(), "--first-frame"}, baseEnv(data));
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

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Both start-ups in turn (the minimal window, the game, the minimal window ...), so that a
// machine whose speed drifts moves both alike: each pair gives a ratio, and the counters are
// the medians and the spread of the ratios (the tenth and ninetieth of them).
void BM_StartUpToFirstFrame_GameOverMinimal(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const fs::path data = freshFolder("velmorix_pair");
    std::vector<double> game, minimal, ratio;
    for (auto _ : state) {
        const Outcome m = spawn({(buildDir() / "bench" / "bench_sdl_minimal").string(), "software"},
                                baseEnv(data));
        const Outcome g =
            spawn({(buildDir() / "velmorix").string(), "--first-frame"}, baseEnv(data));
        if (!m.ok || !g.ok || m.firstFrameMs <= 0) {
            state.SkipWithError((m.ok ? g.why : m.why).c_str());
            break;
        }
        game.push_back(g.firstFrameMs);
        minimal.push_back(m.firstFrameMs);
        ratio.push_back(g.firstFrameMs / m.firstFrameMs);
        state.SetIterationTime(g.firstFrameMs / 1000);
    }
    state.counters["game_ms"] = median(game);
    state.counters["minimal_ms"] = median(minimal);
    state.counters["ratio"] = median(ratio);
    std::sort(ratio.begin(), ratio.end());
    if (!ratio.empty()) {
        state.counters["ratio_p10"] = ratio[ratio.size() / 10];
        state.counters["ratio_p90"] = ratio[ratio.size() - 1 - ratio.size() / 10];
    }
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
        game = spawn({(buildDir() / "velmorix").string(), "--level", "1", "--seed", "1", "--input",
                      scriptFile.string()},
                     baseEnv(data));
        if (!game.ok) state.SkipWithError(game.why.c_str());
        // The run kept its progress: all twenty solved.
        std::ifstream saved(data / "velmorix" / "velmorix" / "vmrxo.json");
        const nlohmann::json record = nlohmann::json::parse(saved, nullptr, false);
        if (!record.is_object() || record.value("sohigh", 0) != 21)
            state.SkipWithError("the window did not solve levels 1 to 20");
        minimal = spawn({(buildDir() / "bench" / "bench_sdl_minimal").string(), "software"},
                        baseEnv(data));
    }
    state.counters["peak_MB"] = game.peakMB;
    state.counters["minimal_peak_MB"] = minimal.peakMB;
    state.counters["ratio_to_45MB"] = game.peakMB / 45.0;
    fs::remove_all(data);
}
BENCHMARK(BM_PeakMemory_PlayLevels1To20)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
