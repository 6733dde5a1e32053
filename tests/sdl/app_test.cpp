// The desktop program: its command line, the fixed 60 Hz step, input scripts, and whole
// headless runs and screenshots (no display, no audio device).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/fixed_step.h"
#include "app/options.h"
#include "app/run.h"
#include "app/script.h"
#include "assets_dir.h"
#include "platform/sdl/window.h"
#include "support/harness.h"

namespace vx::app {

using sdl::placeStage;
using sdl::StagePlacement;
namespace {

namespace fs = std::filesystem;

std::string sceneLibrary() {
    return (fs::path(VELMORIX_ASSETS_DIR).parent_path() / "tests" / "sdl" / "scene" / "library")
        .string();
}

fs::path tempDir() {
    const fs::path d = fs::temp_directory_path() / ("velmorix_sdl_" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(CommandLine, ReadsEveryOptionAndRefusesNonsenseInOneLine) {
    Options o;
    ASSERT_EQ(parseOptions({"--size", "720x1280", "--fullscreen", "--cutout", "80", "--screenshot",
                            "a.png", "--ticks", "30", "--input", "in.txt", "--seed", "9",
                            "--renderer", "software", "--first-frame"},
                           o),
              std::nullopt);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.cutout, 80);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.ticks, 30);
    EXPECT_EQ(o.input, "in.txt");
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.renderer, "software");
    EXPECT_TRUE(o.firstFrameOnly);

    const std::vector<std::vector<std::string>> bad = {
        {"--size", "540"}, {"--size", "0x960"}, {"--size", "540x960x2"},
        {"--size"},        {"--cutout", "-3"},  {"--ticks", "ten", "--headless"},
        {"--ticks", "5"},  // ticks alone
        {"--screenshot"},  {"--frobnicate"},    {"--renderer", "gpu"},
        {"--renderer"}};
    for (const auto& args : bad) {
        Options b;
        const auto why = parseOptions(args, b);
        ASSERT_TRUE(why.has_value()) << args[0];
        EXPECT_EQ(why->find('\n'), std::string::npos);
    }
    Options h;
    ASSERT_EQ(parseOptions({"--help"}, h), std::nullopt);
    std::ostringstream out, err;
    EXPECT_EQ(runApp(h, out, err), 0);
    for (const char* opt : {"--size", "--fullscreen", "--cutout", "--headless", "--ticks",
                            "--screenshot", "--input", "--renderer", "--level", "--help"})
        EXPECT_NE(out.str().find(opt), std::string::npos) << opt;
}

// What the program says about what it was given, run as main() runs it: a bad command line is
// its one line (and exit 2), a bad input is the run's one line (and exit 1).
struct Said {
    int code = 0;
    std::string line;
};
Said runCommandLine(const std::vector<std::string>& args) {
    Options o;
    if (auto bad = parseOptions(args, o)) return {2, *bad};
    std::ostringstream out, err;
    return {runApp(o, out, err), err.str()};
}

TEST(CommandLine, EmptyNamesFoldersAndInvisibleCharactersAreToldAsWhatTheyAre) {
    const fs::path d = tempDir();
    const std::string bom = (d / "bom.txt").string(), mid = (d / "mid.txt").string(),
                      zero = (d / "zero.txt").string();
    // Saved by an editor that marks its UTF-8; the same mark pasted into the middle; a
    // zero-width space in a word.
    std::ofstream(bom) << "\xEF\xBB\xBF# the opening\n5 back\n";
    std::ofstream(mid) << "1 back\n\xEF\xBB\xBF"
                       << "5 back\n";
    std::ofstream(zero) << "5 ba\xE2\x80\x8B"
                        << "ck\n";
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string said;  // "" for a run that says nothing
    } const cases[] = {
        {{"--headless", "--input", ""}, 2, "--input needs a file name, not an empty name"},
        {{"--screenshot", "", "--ticks", "5"},
         2,
         "--screenshot needs a file name, not an empty name"},
        {{"--headless", "--library", ""}, 2, "--library needs a folder, not an empty name"},
        {{"--headless", "--scene", ""}, 2, "--scene needs a symbol name, not an empty name"},
        {{"--headless", "--input", d.string()},
         1,
         d.string() + ": is a folder, not an input script"},
        {{"--headless", "--ticks", "10", "--input", bom}, 0, ""},
        {{"--headless", "--input", mid},
         1,
         mid + ":2: a line starts with its tick (0 or more), not '\\xEF\\xBB\\xBF5'"},
        {{"--headless", "--input", zero}, 1, zero + ":1: unknown event 'ba\\xE2\\x80\\x8Bck'"},
    };
    for (const Case& c : cases) {
        const Said s = runCommandLine(c.args);
        std::string what;
        for (const std::string& a : c.args) what += a.empty() ? "'' " : a + " ";
        EXPECT_EQ(s.code, c.code) << what << ": " << s.line;
        if (c.said.empty()) {
            EXPECT_EQ(s.line, "") << what;
        } else {
            EXPECT_NE(s.line.find(c.said), std::string::npos) << what << ": " << s.line;
            EXPECT_EQ(std::count(s.line.begin(), s.line.end(), '\n'), c.code == 2 ? 0 : 1)
                << what << ": " << s.line;
        }
    }
    fs::remove_all(d);
}

TEST(RendererChoice, SoftwareRasterisersAreToldFromGpusByTheirGlName) {
    for (const char* soft : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                             "swrast", "Google SwiftShader", "GDI Generic"})
        EXPECT_TRUE(sdl::softwareRasteriser(soft)) << soft;
    for (const char* gpu :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi)",
          "NVIDIA GeForce RTX 3060/PCIe/SSE2", "Apple M1", ""})
        EXPECT_FALSE(sdl::softwareRasteriser(gpu)) << gpu;
}

TEST(FixedStep, SixtyTicksASecondAndAtMostFourAfterAStall) {
    const uint64_t f = 1000000;  // a microsecond counter
    FixedStep s(f, 0);
    int total = 0;
    for (uint64_t t = 1000; t <= f; t += 1000) total += s.advance(t);  // one second in 1 ms steps
    EXPECT_EQ(total, 60);
    EXPECT_EQ(s.advance(f + 16000), 0);  // 16 ms: not yet a whole tick
    EXPECT_EQ(s.advance(f + 16667), 1);
    EXPECT_EQ(s.advance(f + 16667 + 3 * f), 4);  // a three-second stall: four, the rest dropped
    EXPECT_EQ(s.advance(f + 16667 + 3 * f + 1000), 0);
    EXPECT_EQ(s.advance(f + 16667 + 3 * f + 17000), 1);
    EXPECT_EQ(s.advance(0), 0);  // a clock that steps back runs nothing
}

TEST(StagePlacement, TheStageIsFittedIntoTheWindowAndCentred) {
    struct Case {
        int sw, sh, ow, oh;
        double scale, x, y;
    };
    const Case cases[] = {
        {540, 960, 540, 960, 1, 0, 0},       // the usual window: one to one
        {405, 720, 1280, 720, 1, 437.5, 0},  // a landscape full screen: bars beside
        {540, 960, 1080, 1920, 2, 0, 0},     // the window grew on a high-DPI screen
        {540, 960, 540, 1200, 1, 0, 120},    // taller than the stage: bars above and below
        {540, 960, 0, 0, 1, 0, 0},           // a minimised window: nothing sensible, no crash
    };
    for (const Case& c : cases) {
        const StagePlacement p = placeStage(c.sw, c.sh, c.ow, c.oh);
        EXPECT_DOUBLE_EQ(p.scale, c.scale) << c.ow << "x" << c.oh;
        EXPECT_DOUBLE_EQ(p.offsetX, c.x) << c.ow << "x" << c.oh;
        EXPECT_DOUBLE_EQ(p.offsetY, c.y) << c.ow << "x" << c.oh;
    }
}

TEST(Script, ReadsTimedEventsAndNamesTheLineOfAMistake) {
    const auto ev = parseInputScript(
        "# a comment\n\n30 press verfbutton3\n10 tap 270 480.5  # first\n"
        "40 back\n41 deactivate\n42 activate\n50 down 1 2\n51 move 3 4\r\n52 up 5 6\n60 quit",
        "in.txt");
    ASSERT_EQ(ev.size(), 9u);
    EXPECT_EQ(ev[0].tick, 10);  // sorted by tick
    EXPECT_EQ(ev[0].kind, ScriptEvent::Kind::Tap);
    EXPECT_EQ(ev[0].y, 480.5);
    EXPECT_EQ(ev[1].kind, ScriptEvent::Kind::Press);
    EXPECT_EQ(ev[1].clip, "verfbutton3");
    EXPECT_EQ(ev[2].kind, ScriptEvent::Kind::Back);
    EXPECT_EQ(ev[7].kind, ScriptEvent::Kind::Up);
    EXPECT_EQ(ev[8].kind, ScriptEvent::Kind::Quit);  // a last line without its newline

    for (const std::string text : {"ten tap 1 2", "5 tap 1", "5 press", "5 jump", "5 back now",
                                   "-1 back", "5 tap nan 2", "5 tap 1 inf", "5 tap 1e999 2",
                                   "5 tap 0x10 2", "5 quit now", "99999999999999999999 back"}) {
        try {
            parseInputScript("1 back\n" + text + "\n", "in.txt");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("in.txt:2: ", 0), 0u) << e.what();
        }
    }
}

TEST(Script, PressesFindClipsByNameAndKeepTheStagesRules) {
    Library lib;
    lib.addDocument(R"({"symbols": {
        "b": {"press": [{"rect": [-10, -10, 20, 20]}]},
        "screen": {"children": [{"name": "old", "symbol": "row", "shown": false},
                                {"name": "row", "symbol": "row", "y": 100}]},
        "row": {"children": [{"name": "knop", "symbol": "b"}]}}})",
                    "t.json");
    lib.validate();
    Stage stage(600, 800);
    AppEvents app;
    ClipPtr screen = Clip::create(lib, "screen");
    stage.root().addChild(screen);
    int hidden = 0, shown = 0;
    screen->child("old.knop").addListener(TouchKind::Down, "h", [&](TouchEvent&) { ++hidden; });
    screen->child("row.knop").addListener(TouchKind::Down, "s", [&](TouchEvent&) { ++shown; });
    EXPECT_EQ(findClip(stage.root(), "knop"), &screen->child("row.knop"));  // the shown one
    EXPECT_EQ(findClip(stage.root(), "old.knop"), &screen->child("old.knop"));
    EXPECT_EQ(findClip(stage.root(), "nothing"), nullptr);

    ScriptEvent e;
    e.kind = ScriptEvent::Kind::Press;
    e.clip = "knop";
    EXPECT_TRUE(applyEvent(e, stage, app));
    e.clip = "old.knop";
    EXPECT_FALSE(applyEvent(e, stage, app));  // found, but a hidden clip takes nothing
    e.clip = "nothing";
    EXPECT_FALSE(applyEvent(e, stage, app));
    e = ScriptEvent{};
    e.kind = ScriptEvent::Kind::Tap;
    e.x = 0;
    e.y = 100;
    EXPECT_TRUE(applyEvent(e, stage, app));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hidden, 0);
    e.kind = ScriptEvent::Kind::Back;  // nobody swallows it: the program leaves
    applyEvent(e, stage, app);
    EXPECT_TRUE(app.exitRequested);
    AppEvents closed;
    e.kind = ScriptEvent::Kind::Quit;  // the window closed
    applyEvent(e, stage, closed);
    EXPECT_TRUE(closed.exitRequested);
}

Options shot(const fs::path& png, long ticks) {
    Options o;
    o.library = sceneLibrary();
    o.scene = "testscene";
    o.screenshot = png.string();
    o.ticks = ticks;
    return o;
}

TEST(Run, AScreenshotOfTheTestSceneIsTheSameEveryTime) {
    const fs::path d = tempDir();
    std::ostringstream out, err;
    ASSERT_EQ(runApp(shot(d / "a.png", 10), out, err), 0) << err.str();
    ASSERT_EQ(runApp(shot(d / "b.png", 10), out, err), 0) << err.str();
    const std::string a = slurp(d / "a.png"), b = slurp(d / "b.png");
    ASSERT_GT(a.size(), 1000u);
    EXPECT_EQ(a.substr(1, 3), "PNG");
    EXPECT_TRUE(a == b) << "two screenshots of the same moment differ";
    Options big = shot(d / "c.png", 0);
    big.width = 1080;
    big.height = 1920;
    ASSERT_EQ(runApp(big, out, err), 0) << err.str();
    EXPECT_GT(slurp(d / "c.png").size(), a.size());  // drawn at the size asked, not scaled up
    fs::remove_all(d);
}

TEST(Run, ALandscapeScreenshotShowsThePortraitStageBetweenBars) {
    // The game plays in portrait whatever the size: a 1024 x 576 picture is the 324 x 576
    // stage in its middle, drawn as a 324 x 576 screenshot draws it, with background beside.
    const fs::path d = tempDir();
    std::ostringstream out, err;
    Options wide = shot(d / "wide.png", 0), tall = shot(d / "tall.png", 0);
    wide.width = 1024;
    wide.height = 576;
    tall.width = 324;
    tall.height = 576;
    ASSERT_EQ(runApp(wide, out, err), 0) << err.str();
    ASSERT_EQ(runApp(tall, out, err), 0) << err.str();
    auto load = [](const fs::path& p) {
        SDL_Surface* png = IMG_Load(p.string().c_str());
        SDL_Surface* rgb = png ? SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(png);
        return rgb;
    };
    SDL_Surface* w = load(d / "wide.png");
    SDL_Surface* t = load(d / "tall.png");
    ASSERT_TRUE(w && t) << IMG_GetError();
    ASSERT_EQ(w->w, 1024);
    ASSERT_EQ(t->w, 324);
    auto px = [](SDL_Surface* s, int x, int y) {
        const auto* p =
            static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + 4 * x;
        return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    };
    int differ = 0;
    for (int y = 0; y < 576; ++y)
        for (int x = 0; x < 324; ++x) differ += px(w, 350 + x, y) != px(t, x, y) ? 1 : 0;
    EXPECT_EQ(differ, 0);
    for (int y : {0, 288, 575})
        for (int x : {0, 349, 674, 1023}) EXPECT_EQ(px(w, x, y), 0x171D25u) << x << "," << y;
    SDL_FreeSurface(w);
    SDL_FreeSurface(t);
    fs::remove_all(d);
}

TEST(Run, StartUpFaultsEndTheRunWithOneLine) {
    const fs::path d = tempDir();
    struct Case {
        const char* what;
        Options o;
        std::string said;
    };
    Options noLib = shot(d / "x.png", 1);
    noLib.library = (d / "missing").string();
    Options noScene = shot(d / "x.png", 1);
    noScene.scene = "no_such_symbol";
    Options noScript = shot(d / "x.png", 1);
    noScript.input = (d / "missing.txt").string();
    Options badScript = shot(d / "x.png", 1);
    badScript.input = (d / "bad.txt").string();
    std::ofstream(d / "bad.txt") << "3 jump\n";
    Options badPng = shot(d / "no" / "such" / "x.png", 1);
    const Case cases[] = {{"no library", noLib, "missing"},
                          {"no such symbol", noScene, "no_such_symbol"},
                          {"no script", noScript, "missing.txt"},
                          {"a bad script line", badScript, "bad.txt:1:"},
                          {"an unwritable screenshot", badPng, "x.png"}};
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(runApp(c.o, out, err), 1) << c.what;
        const std::string e = err.str();
        EXPECT_NE(e.find(c.said), std::string::npos) << c.what << ": " << e;
        EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << c.what << ": " << e;
    }
    fs::remove_all(d);
}

// How a run in a child process ended: its exit status or the signal that stopped it, and what
// it said on its error stream.
struct Ended {
    int status = -1, signal = 0;
    std::string said;
};

Ended runInChild(const Options& o) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::ostringstream out, err;
        const int status = runApp(o, out, err);
        const std::string said = err.str();
        for (size_t at = 0; at < said.size();) {
            const ssize_t n = ::write(fds[1], said.data() + at, said.size() - at);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        ::_exit(status);
    }
    ::close(fds[1]);
    Ended e;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) e.said.append(buf, n);
    ::close(fds[0]);
    int w = 0;
    if (pid > 0 && ::waitpid(pid, &w, 0) == pid) {
        if (WIFEXITED(w)) e.status = WEXITSTATUS(w);
        if (WIFSIGNALED(w)) e.signal = WTERMSIG(w);
    }
    return e;
}

// A bad library folder ends a run with the loader's line and status 1 in every kind of run,
// the window's too, whose library loads on the thread that makes the game ready while the
// window opens. Each run is a child process: a run that aborts fails here with its signal.
TEST(Run, ABadLibraryFolderEndsEveryKindOfRunWithOneLine) {
    const fs::path d = tempDir() / "bad-folders";
    fs::remove_all(d);
    const std::string scene = R"({"symbols": {"testscene": {"art": [{"svg": "p.svg"}]}}})";
    for (const char* f : {"loop", "zero"}) {
        fs::create_directories(d / f / "library");
        fs::create_directories(d / f / "art");
        std::ofstream(d / f / "library" / "a.json") << scene;
    }
    fs::create_symlink("loop.json", d / "loop" / "library" / "loop.json");
    fs::create_symlink("/dev/zero", d / "zero" / "art" / "p.svg");
    const struct {
        const char* folder;
        std::string said;
    } folders[] = {
        {"loop", (d / "loop" / "library" / "loop.json").string() +
                     ": cannot be read: Too many levels of symbolic links"},
        {"zero", "symbol 'testscene': art 'p.svg' cannot be read: not a regular file"},
    };
    for (const auto& f : folders) {
        Options window, headless, screenshot = shot(d / "x.png", 1);
        window.firstFrameOnly = true;
        headless.headless = true;
        headless.ticks = 1;
        const std::pair<const char*, Options*> runs[] = {
            {"a window", &window}, {"a headless run", &headless}, {"a screenshot", &screenshot}};
        for (const auto& [kind, o] : runs) {
            SCOPED_TRACE(std::string(kind) + " on " + f.folder);
            o->library = (d / f.folder / "library").string();
            const Ended e = runInChild(*o);
            EXPECT_EQ(e.signal, 0) << "stopped by a signal";
            EXPECT_EQ(e.status, 1);
            EXPECT_EQ(e.said.rfind("velmorix: ", 0), 0u) << e.said;
            EXPECT_NE(e.said.find(f.said), std::string::npos) << e.said;
            EXPECT_EQ(std::count(e.said.begin(), e.said.end(), '\n'), 1) << e.said;
        }
    }
    fs::remove_all(d);
}

TEST(Run, TheGameRunsHeadlessOnTheDesktopPlatformWithAScript) {
    const fs::path d = tempDir();
    std::ofstream(d / "in.txt")
        << "5 tap 270 480\n20 deactivate\n30 activate\n40 press nothing_here\n";
    Options o;
    o.headless = true;
    o.ticks = 120;
    o.library = test::testLibraryDir();
    o.input = (d / "in.txt").string();
    std::ostringstream out, err;
    EXPECT_EQ(runApp(o, out, err), 0) << err.str();
    // The missing clip is reported and the run goes on.
    EXPECT_NE(err.str().find("nothing_here"), std::string::npos) << err.str();
    fs::remove_all(d);
}

// An event at tick T comes after T ticks, before the next one. The title intro's skip button
// comes up on a known tick of the opening: a press scripted one tick before finds it still
// hidden and reaches nothing (and says so); one scripted for that tick skips the intro.
TEST(Run, AScriptedPressReachesTheGameAfterItsTicks) {
    // The tick after which the button first shows, on the same start-up as the program's.
    test::Harness h;
    int shownAfter = 0;
    while (!(h.game->intro.bound() && h.game->intro.skipbutton->shown)) {
        ASSERT_LT(shownAfter, 1000) << "the skip button never shows";
        h.tick();
        ++shownAfter;
    }
    const fs::path d = tempDir();
    for (int at : {shownAfter - 1, shownAfter}) {
        SCOPED_TRACE(at);
        const bool reaches = at == shownAfter;
        std::ofstream(d / "in.txt") << at << " press skipbutton\n";
        Options o;
        o.headless = true;
        o.ticks = shownAfter + 10;
        o.library = test::gameLibraryDir();
        o.input = (d / "in.txt").string();
        std::ostringstream out, err;
        EXPECT_EQ(runApp(o, out, err), 0) << err.str();
        const bool missed = err.str().find("skipbutton") != std::string::npos;
        if (reaches)
            EXPECT_FALSE(missed) << "the press on the button's first tick missed it: " << err.str();
        else
            EXPECT_TRUE(missed) << "the press found a button that shows only after " << shownAfter
                                << " ticks: it came a tick late";
    }
    fs::remove_all(d);
}

TEST(Run, TheWholeGameRunsHeadlessAndShowsSomething) {
    if (!fs::is_directory(test::gameLibraryDir()))
        GTEST_SKIP() << "the game's library has not landed yet";
    const fs::path d = tempDir();
    std::ofstream(d / "in.txt") << "200 press verfbutton1\n";
    Options o;
    o.library = test::gameLibraryDir();
    o.level = 1;
    o.input = (d / "in.txt").string();
    o.screenshot = (d / "game.png").string();
    o.ticks = 230;  // the level is in, and its first pot dipped
    std::ostringstream out, err;
    ASSERT_EQ(runApp(o, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // The scene covers a good part of the stage: more than the background shows.
    SDL_Surface* png = IMG_Load((d / "game.png").string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    size_t drawn = 0, seeThrough = 0;
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row =
            static_cast<const uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            drawn +=
                (row[4 * x] != 0x17 || row[4 * x + 1] != 0x1D || row[4 * x + 2] != 0x25) ? 1 : 0;
            seeThrough += row[4 * x + 3] != 0xFF ? 1 : 0;
        }
    }
    EXPECT_GT(drawn, static_cast<size_t>(rgb->w) * rgb->h / 10);
    // Opaque, as the window is: laid on any page it shows the same picture.
    EXPECT_EQ(seeThrough, 0u);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(png);
    fs::remove_all(d);
}

// The file that descriptor 2 (stderr) is now.
std::pair<dev_t, ino_t> stderrFile() {
    struct stat st {};
    ::fstat(2, &st);
    return {st.st_dev, st.st_ino};
}

TEST(Window, TheRestOfTheProgramMayRunOnceSdlsVideoIsUpAndStderrIsItsOwnAgain) {
    // SDL's video start-up has stderr pointed away (its back ends' noise) and may fork (a
    // session bus started for it): nothing of the game's may run beside it.
    const auto before = stderrFile();
    int calls = 0;
    bool videoUp = false, ownStderr = false;
    std::string why;
    auto window = sdl::Window::open({.width = 200, .height = 300}, why, [&] {
        ++calls;
        videoUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
        ownStderr = stderrFile() == before;
    });
    ASSERT_TRUE(window) << why;
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(videoUp);
    EXPECT_TRUE(ownStderr);
    window.reset();
    // No display at all: called all the same, so what runs beside the window can say its part.
    const char* was = SDL_getenv("SDL_VIDEODRIVER");
    const std::string keep = was ? was : "";
    SDL_setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    calls = 0;
    EXPECT_FALSE(sdl::Window::open({}, why, [&] { ++calls; }));
    SDL_setenv("SDL_VIDEODRIVER", keep.c_str(), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(why.find("no display"), std::string::npos) << why;
}

TEST(Run, AWindowRunShowsTheStoresNoticeAndOpensTheSoundAfterItsFirstFrame) {
    if (!fs::is_directory(test::gameLibraryDir()))
        GTEST_SKIP() << "the game's library has not landed yet";
    // A save file that is not one: the store keeps it aside and says so on stderr, while the
    // window opens. With --level the game's song is asked for before the first frame.
    const fs::path d = tempDir();
    const fs::path saves = d / "velmorix" / "velmorix";
    fs::create_directories(saves);
    std::ofstream(saves / "vmrxo.json") << "{\"sohigh\": 4,";
    const char* was = std::getenv("XDG_DATA_HOME");
    const std::string keep = was ? was : "";
    ::setenv("XDG_DATA_HOME", d.c_str(), 1);
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    Options o;
    o.level = 3;
    o.firstFrameOnly = true;
    bool soundBeforeFirstFrame = true, firstFrameOnMain = false;
    const std::thread::id main = std::this_thread::get_id();
    o.onFirstFrame = [&] {
        soundBeforeFirstFrame = SDL_WasInit(SDL_INIT_AUDIO) != 0;
        firstFrameOnMain = std::this_thread::get_id() == main;
    };
    std::ostringstream out, err;
    testing::internal::CaptureStderr();
    const int code = runApp(o, out, err);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    if (was)
        ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_EQ(out.str(), "velmorix: first frame\nvelmorix: sound open\n");
    // The run's own lines: which renderer draws, nothing else (no song opened off the main
    // thread, which the sound refuses).
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(fs::exists(saves / "vmrxo.json.bad-1"));
    EXPECT_NE(stderrText.find("vmrxo.json.bad-1"), std::string::npos) << stderrText;
    EXPECT_TRUE(firstFrameOnMain);
    EXPECT_FALSE(soundBeforeFirstFrame);
    fs::remove_all(d);
}

}  // namespace
}  // namespace vx::app
