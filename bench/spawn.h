#pragma once
// Programs run as a player runs them, each a fresh process, for the benchmarks that time the
// desktop program from outside: its start-up to the first frame, its quitting, its peak memory
// and what it costs the machine while it waits.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace vx::bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline fs::path buildDir() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

inline double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// A program started with its stdout on a pipe and its stderr dropped, in the environment given
// on top of ours.
struct Process {
    pid_t pid = 0;
    int out = -1;
    Clock::time_point start;
    std::string why;  // why it could not start
    Process(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
        int fds[2];
        if (pipe(fds) != 0) {
            why = "no pipe";
            return;
        }
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
        posix_spawn_file_actions_addclose(&fa, fds[0]);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> envs = env;
        for (char** e = environ; *e; ++e) envs.emplace_back(*e);  // the first of a name wins
        std::vector<char*> a, e;
        for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
        for (const std::string& s : envs) e.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        e.push_back(nullptr);
        start = Clock::now();
        const int rc = posix_spawn(&pid, a[0], &fa, nullptr, a.data(), e.data());
        posix_spawn_file_actions_destroy(&fa);
        close(fds[1]);
        out = fds[0];
        if (rc != 0) {
            pid = 0;
            why = "cannot start " + argv[0];
        }
    }
    ~Process() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0) close(out);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Reads its stdout to the end; when its first and its last whole line came.
    void lines(Clock::time_point& first, Clock::time_point& last) {
        first = last = Clock::now();
        size_t seen = 0;
        for (char buf[256];;) {
            pollfd p{out, POLLIN, 0};
            if (poll(&p, 1, 600000) <= 0) break;
            const ssize_t n = read(out, buf, sizeof buf);
            if (n <= 0) break;
            const size_t had = seen;
            seen += static_cast<size_t>(std::count(buf, buf + n, '\n'));
            if (seen > had) last = Clock::now();
            if (had == 0 && seen > 0) first = last;
        }
    }
    // Waits for it to end: whether it exited with 0, and its peak memory in megabytes.
    bool wait(double* peakMB = nullptr) {
        for (char buf[256]; read(out, buf, sizeof buf) > 0;) {
        }
        int status = 0;
        rusage use{};
        wait4(pid, &status, 0, &use);
        pid = 0;
        if (peakMB) *peakMB = static_cast<double>(use.ru_maxrss) / 1024.0;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // The CPU time all its threads have had so far, in nanoseconds.
    int64_t cpuNanos() const {
        int64_t total = 0;
        std::error_code ec;
        for (const auto& t : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
            std::ifstream in(t.path() / "schedstat");
            int64_t ns = 0;
            if (in >> ns) total += ns;
        }
        return total;
    }
};

struct Outcome {
    bool ok = false;
    std::string why;
    double firstFrameMs = 0;  // from the spawn to the first line
    double quitMs = 0;        // from the last line to the end
    double peakMB = 0;        // the process's maximum resident set
};

// Runs a program to its end, timing its first line, and its end after its last line.
inline Outcome run(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    Outcome o;
    Process p(argv, env);
    if (!p.pid) {
        o.why = p.why;
        return o;
    }
    Clock::time_point first, last;
    p.lines(first, last);
    o.firstFrameMs = msBetween(p.start, first);
    o.ok = p.wait(&o.peakMB);
    o.quitMs = msBetween(last, Clock::now());
    if (!o.ok) o.why = argv[0] + " failed";
    return o;
}

inline bool haveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("needs a display: run it under xvfb-run -a");
    for (auto _ : state) {
    }
    return false;
}

// The game's data folder, and SDL's dummy sound unless SDL_AUDIODRIVER names another, so sound
// is made and mixed on any machine.
inline std::vector<std::string> baseEnv(const fs::path& data) {
    const char* a = std::getenv("SDL_AUDIODRIVER");
    return {"XDG_DATA_HOME=" + data.string(), "SDL_AUDIODRIVER=" + std::string(a ? a : "dummy")};
}

inline fs::path freshFolder(const std::string& name) {
    const fs::path d = fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The median ratio of pairs and its spread (the tenth and ninetieth of them) as counters.
inline void ratioCounters(benchmark::State& state, std::vector<double> ratio) {
    state.counters["ratio"] = median(ratio);
    std::sort(ratio.begin(), ratio.end());
    if (!ratio.empty()) {
        state.counters["ratio_p10"] = ratio[ratio.size() / 10];
        state.counters["ratio_p90"] = ratio[ratio.size() - 1 - ratio.size() / 10];
    }
}

inline std::string minimalProgram() {
    return (buildDir() / "bench" / "bench_sdl_minimal").string();
}
inline std::string gameProgram() { return (buildDir() / "velmorix").string(); }

// Runs the minimal window and the game in turn on every iteration and keeps one figure of each
// run (`figure`, a field of Outcome): their medians as counters game_ms and `bareName`_ms, and
// the median ratio with its spread; the game's figure is the iteration's time.
inline void pairedRuns(benchmark::State& state, const std::vector<std::string>& gameArgv,
                       const std::vector<std::string>& env, double Outcome::*figure,
                       const std::string& bareName) {
    std::vector<double> game, bare, ratio;
    for (auto _ : state) {
        const Outcome m = run({minimalProgram(), "software"}, env);
        const Outcome g = run(gameArgv, env);
        if (!m.ok || !g.ok || m.*figure <= 0) {
            state.SkipWithError((m.ok ? g.why : m.why).c_str());
            break;
        }
        game.push_back(g.*figure);
        bare.push_back(m.*figure);
        ratio.push_back(g.*figure / m.*figure);
        state.SetIterationTime(g.*figure / 1000);
    }
    state.counters["game_ms"] = median(game);
    state.counters[bareName + "_ms"] = median(bare);
    ratioCounters(state, ratio);
}

}  // namespace vx::bench
