/*
 * Turns command-line arguments into options and runs the game, either in a window or offscreen for
 * a set number of ticks with an optional PNG at the end. runApp reads the input script and the
 * symbol library before it opens a window, then builds the stage, ticker and services that Main
 * reaches through Platform. Both kinds of run move the game the same way: script events that are
 * due are applied first, then the ticker ticks the stage. In a window FixedStep turns elapsed time
 * into whole ticks, and placeStage gives the one placement that drawing and input share. Errors go
 * to `err` and end in exit code 1.
 */
#include "platform/sdl/app.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "catalogue/main.h"
#include "platform/headless.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/input.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/quiet.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/services.h"
#include "platform/sdl/store.h"
#include "shell/sounds.h"

namespace vx::sdl {

// ------------------------------------------------------------------ command line

std::string usage() {
    // The ranges and script forms in this text are enforced separately, in parseOptions and
    // parseScript, so a change to one of them has to be made in both places.
    return "usage: velmorix [options]\n"
           "  --size WxH         window size in pixels (default 540x960)\n"
           "  --fullscreen       full screen (the game keeps to a portrait area of it)\n"
           "  --cutout N         pretend a display cut-out of N pixels at the top\n"
           "  --headless         no window and no sound; runs --ticks N ticks and stops\n"
           "  --ticks N          ticks to run with --headless or --screenshot (default 0)\n"
           "  --screenshot FILE  runs headless and writes the frame after N ticks as a PNG\n"
           "  --input FILE       plays a script of timed presses and keys from the start\n"
           "                     (lines: TICK press NAME | tap X Y | down|move|up X Y |\n"
           "                      back | deactivate | activate)\n"
           "  --library DIR      the symbol library (default: the game's assets/library)\n"
           "  --scene SYMBOL     shows one library symbol as a screen instead of the game\n"
           "  --seed N           seed of the random numbers\n"
           "  --level N          plays level N (1-100) straight away, as from the level select\n"
           "  --help             this text\n"
           "In a window the mouse is the finger and Escape or Backspace is the back key.\n";
}

namespace {

// Succeeds only when the whole string is a decimal number: "12px", an empty string, a leading '+'
// or space and a value too large for long all give false. A minus sign is accepted, so callers
// check the range themselves.
bool toLong(const std::string& s, long& v) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, v);
    return r.ec == std::errc() && r.ptr == end;
}

// std::stod throws when there is no number or it is out of range, and stops quietly at trailing
// characters. The catch handles the first case and comparing `used` with the length the second, so
// "3.5px" (used is 3, size is 5) is refused.
bool toDouble(const std::string& s, double& v) {
    try {
        size_t used = 0;
        v = std::stod(s, &used);
        return used == s.size();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Returns the message for the first bad argument, or nothing on success. `o` is filled as the
// arguments are read, so after an error it holds whatever came before the fault. A repeated option
// overwrites its earlier value.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves `i` onto it, so the loop does
        // not read it again as an option. It is taken as it stands, even when it begins with
        // dashes; only the end of the list gives false.
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--size") {
            if (!value(v)) return "--size needs WxH, for example --size 540x960";
            // Splits at the first 'x': "540x960" gives "540" and "960". With "540x960x2" the
            // second part is "960x2", which toLong refuses.
            const auto x = v.find('x');
            long w = 0, h = 0;
            if (x == std::string::npos || !toLong(v.substr(0, x), w) ||
                !toLong(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384)
                return "--size needs WxH with both sides 64 to 16384 pixels, not '" + v + "'";
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--cutout") {
            long n = 0;
            if (!value(v) || !toLong(v, n) || n < 0 || n > 4096)
                return "--cutout needs a number of pixels (0 to 4096)";
            o.cutout = static_cast<int>(n);
        } else if (a == "--ticks") {
            long n = 0;
            if (!value(v) || !toLong(v, n) || n < 0)
                return "--ticks needs a number of ticks (0 or more)";
            o.ticks = n;
        } else if (a == "--seed") {
            long n = 0;
            if (!value(v) || !toLong(v, n) || n < 0) return "--seed needs a whole number";
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--level") {
            long n = 0;
            if (!value(v) || !toLong(v, n) || n < 1 || n > 100)
                return "--level needs a level number 1 to 100";
            o.level = static_cast<int>(n);
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return "--screenshot needs a file name";
        } else if (a == "--input") {
            if (!value(o.input)) return "--input needs a file name";
        } else if (a == "--library") {
            if (!value(o.library)) return "--library needs a folder";
        } else if (a == "--scene") {
            if (!value(o.scene)) return "--scene needs a symbol name";
        } else {
            return "unknown option '" + a + "' (try --help)";
        }
    }
    // Checked after the loop because --ticks may come before the option it depends on. A negative
    // count means that --ticks was not given.
    if (o.ticks >= 0 && !o.headless && o.screenshot.empty())
        return "--ticks goes with --headless or --screenshot";
    return std::nullopt;
}

// ------------------------------------------------------------------ fixed step

FixedStep::FixedStep(uint64_t countsPerSecond, uint64_t start, int hz, int maxTicks)
    : freq_(countsPerSecond), last_(start), hz_(static_cast<uint64_t>(hz)), max_(maxTicks) {}

// Returns how many ticks are due at `now`. Time is kept as counts times hz, so a tick costs
// exactly freq_ units and no rounding builds up: with 1000 counts a second and 60 hz, 17 counts
// add 1020 units, which makes one tick and leaves 20 for the next call.
int FixedStep::advance(uint64_t now) {
    // The counts are unsigned, so a `now` earlier than last_ would wrap to a huge span; such a
    // call adds nothing and last_ stays where it is.
    if (now > last_) acc_ += (now - last_) * hz_;
    last_ = std::max(last_, now);
    int n = 0;
    while (acc_ >= freq_ && n < max_) {
        acc_ -= freq_;
        ++n;
    }
    // Keeps only the fraction of a tick. With max_ at 5 and 10.3 ticks owed, 5 are run and 0.3 is
    // kept. This also leaves acc_ below freq_, which nextDue needs for its subtraction.
    if (acc_ >= freq_) acc_ %= freq_;  // a stall: drop the backlog past the catch-up ticks
    return n;
}

// The division rounds up so that the tick is really due at the count returned. With freq_ 1000,
// hz_ 60 and acc_ 20, 980 units are missing: 1039 / 60 gives 17 counts, worth 1020 units, where 16
// would give only 960.
uint64_t FixedStep::nextDue() const { return last_ + (freq_ - acc_ + hz_ - 1) / hz_; }

// ------------------------------------------------------------------ input scripts

std::vector<ScriptEvent> parseScript(const std::string& text, const std::string& file) {
    // Reads one event per line and throws std::runtime_error, with file and line number, at the
    // first line it cannot accept. The result is ordered by tick, which playScript in runApp
    // relies on.
    std::vector<ScriptEvent> out;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // Everything from '#' on is a comment. Lines left without words are skipped but still
        // counted in `n`, so messages give the line number an editor shows.
        if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
        std::istringstream ls(line);
        std::vector<std::string> w;
        for (std::string t; ls >> t;) w.push_back(t);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(file + ":" + std::to_string(n) + ": " + why);
        };
        ScriptEvent e;
        if (!toLong(w[0], e.tick) || e.tick < 0)
            fail("a line starts with its tick, not '" + w[0] + "'");
        // Must come before w[1] is read: a line holding only a tick has no second word.
        if (w.size() < 2) fail("what happens at tick " + w[0] + "?");
        const std::string& k = w[1];
        const std::map<std::string, ScriptEvent::Kind> xy = {{"tap", ScriptEvent::Kind::Tap},
                                                             {"down", ScriptEvent::Kind::Down},
                                                             {"move", ScriptEvent::Kind::Move},
                                                             {"up", ScriptEvent::Kind::Up}};
        const std::map<std::string, ScriptEvent::Kind> bare = {
            {"back", ScriptEvent::Kind::Back},
            {"deactivate", ScriptEvent::Kind::Deactivate},
            {"activate", ScriptEvent::Kind::Activate}};
        if (k == "press") {
            if (w.size() != 3) fail("press needs one clip name");
            e.kind = ScriptEvent::Kind::Press;
            e.clip = w[2];
        } else if (xy.count(k)) {
            if (w.size() != 4 || !toDouble(w[2], e.x) || !toDouble(w[3], e.y))
                fail(k + " needs x and y in stage pixels");
            e.kind = xy.at(k);
        } else if (bare.count(k)) {
            if (w.size() != 2) fail(k + " takes nothing more");
            e.kind = bare.at(k);
        } else {
            fail("unknown event '" + k +
                 "' (press, tap, down, move, up, back, deactivate, activate)");
        }
        out.push_back(e);
    }
    // The sort has to be stable: events on the same tick, such as a down followed by an up, must
    // keep the order they were written in.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.tick < b.tick; });
    return out;
}

// Finds a clip by name, or by a dotted path. For "a.b.c" it looks for clips named "a" and hands
// "b.c" to Clip::find on each. A match shown on stage wins; failing that, the first hidden match
// is returned, and null when there is none.
Clip* findClip(Clip& root, const std::string& path) {
    const auto dot = path.find('.');
    const std::string head = path.substr(0, dot);
    const std::string rest = dot == std::string::npos ? "" : path.substr(dot + 1);
    Clip* hidden = nullptr;
    // Walks depth first, a clip before its children, starting with the root itself. A hidden match
    // is only remembered and the walk goes on, since a later clip of the same name may be the one
    // on show. It is a std::function so that it can call itself.
    std::function<Clip*(Clip&)> walk = [&](Clip& c) -> Clip* {
        if (c.name() == head) {
            Clip* t = rest.empty() ? &c : c.find(rest);
            if (t) {
                if (t->shownOnStage()) return t;
                if (!hidden) hidden = t;
            }
        }
        for (const ClipPtr& k : c.children())
            if (Clip* f = walk(*k)) return f;
        return nullptr;
    };
    Clip* shown = walk(root);
    return shown ? shown : hidden;
}

// Feeds one script event to the stage or to the app's handlers. False means only that a Press
// named a clip that findClip could not find; the other kinds return true whatever they hit.
bool applyEvent(const ScriptEvent& e, Stage& stage, AppEvents& app) {
    switch (e.kind) {
        case ScriptEvent::Kind::Press: {
            Clip* c = findClip(stage.root(), e.clip);
            if (!c) return false;
            stage.pressClip(*c);
            stage.touchRelease(-1e9, -1e9);  // the finger lifts off again (elsewhere: no release)
            return true;
        }
        case ScriptEvent::Kind::Tap:
            stage.touchDown(e.x, e.y);
            stage.touchRelease(e.x, e.y);
            return true;
        case ScriptEvent::Kind::Down: stage.touchDown(e.x, e.y); return true;
        case ScriptEvent::Kind::Move: stage.touchMove(e.x, e.y); return true;
        case ScriptEvent::Kind::Up:
            // The finger is moved to the point before it is released there, so the stage sees it
            // arrive even when the script has no move just before the up.
            stage.touchMove(e.x, e.y);
            stage.touchRelease(e.x, e.y);
            return true;
        case ScriptEvent::Kind::Back: backKey(app); return true;
        case ScriptEvent::Kind::Deactivate:
            // The handlers are optional; calling an empty std::function would throw.
            if (app.onDeactivate) app.onDeactivate();
            return true;
        case ScriptEvent::Kind::Activate:
            if (app.onActivate) app.onActivate();
            return true;
    }
    return true;
}

// ------------------------------------------------------------------ the run

namespace {

std::string defaultLibrary() {
#ifdef VELMORIX_ASSETS_DIR
    // The folder fixed at build time is used only if it exists on this machine. Otherwise the path
    // is relative, so it depends on the directory the program is started from.
    const std::string built = std::string(VELMORIX_ASSETS_DIR) + "/library";
    if (std::filesystem::is_directory(built)) return built;
#endif
    return "assets/library";
}

std::string readFile(const std::string& file, bool& ok) {
    // `ok` reports whether the file could be opened. An empty file is therefore a success with
    // empty text, which parseScript turns into a script with no events.
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The stage for a window's first drawable size: all of it, or its widest portrait (9:16) part
// when it is wider than tall (a landscape full screen).
void stageFor(int drawW, int drawH, int& w, int& h) {
    // A portrait or square size is kept whole. A landscape 1920x1080 becomes 607x1080, as 1080 * 9
    // / 16 is cut down to a whole number; the max keeps the width at 1 or more for very small
    // heights.
    w = drawW;
    h = drawH;
    if (drawW > drawH) w = std::max(1, drawH * 9 / 16);
}

}  // namespace

// Fits the stage into the output at one scale for both axes and centres it. A 540x960 stage in
// 1080x1080 output gets min(2, 1.125) = 1.125, so it is 607.5 wide and starts at x 236.25. If any
// size is zero or negative the default placement is returned, which also avoids dividing by zero.
StagePlacement placeStage(int stageW, int stageH, int outW, int outH) {
    StagePlacement p;
    if (stageW <= 0 || stageH <= 0 || outW <= 0 || outH <= 0) return p;
    p.scale = std::min(static_cast<double>(outW) / stageW, static_cast<double>(outH) / stageH);
    p.offsetX = (outW - stageW * p.scale) / 2;
    p.offsetY = (outH - stageH * p.scale) / 2;
    return p;
}

// Runs the program from parsed options to exit code: 0 for a finished run or the help text, 1 for
// a failure reported on `err`. A script event naming an unknown clip is reported too, but does not
// change the code.
int runApp(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.help) {
        out << usage();
        return 0;
    }
    // Asking for a screenshot implies an offscreen run, even without --headless.
    const bool offscreen = o.headless || !o.screenshot.empty();
    std::vector<ScriptEvent> script;
    if (!o.input.empty()) {
        bool ok = false;
        const std::string text = readFile(o.input, ok);
        if (!ok) {
            err << "velmorix: " << o.input << ": cannot be read\n";
            return 1;
        }
        try {
            script = parseScript(text, o.input);
        } catch (const std::exception& e) {
            err << "velmorix: " << e.what() << "\n";
            return 1;
        }
    }

    Library library;
    try {
        library = Library::loadDirectory(o.library.empty() ? defaultLibrary() : o.library);
        // The result is not needed here; get throws for an unknown symbol, so a wrong --scene name
        // ends the run before a window appears.
        if (!o.scene.empty()) library.get(o.scene);
    } catch (const LibraryError& e) {
        err << "velmorix: " << e.what() << "\n";
        return 1;
    }

    // The window, or none.
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    int stageW = o.width, stageH = o.height;
    // The game plays in portrait: a landscape size shows its portrait part, as a window does.
    if (offscreen) stageFor(o.width, o.height, stageW, stageH);
    if (!offscreen) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a finger is not also a mouse
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        bool video;
        {
            QuietStderr quiet;
            video = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        }
        // With no display SDL falls back to drivers that show nothing; unless someone asked for
        // one of those by name, that is no display.
        if (video && !SDL_getenv("SDL_VIDEODRIVER")) {
            const std::string driver =
                SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
            if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
                // Puts the reason in SDL's error slot, because the message below prints
                // SDL_GetError() and the initialisation itself had succeeded.
                SDL_SetError("only SDL's %s driver, which shows nothing", driver.c_str());
                video = false;
            }
        }
        if (video) {
            Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
            int w = o.width, h = o.height;
            SDL_DisplayMode desktop{};
            if (o.fullscreen) {
                flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
                // Made at the screen's size from the start, so the first size read is the real one.
                if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) w = desktop.w, h = desktop.h;
            }
            window = SDL_CreateWindow("Velmorix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                      h, flags);
        }
        if (!window) {
            err << "velmorix: no display to open a window on (" << SDL_GetError()
                << "): try --headless --ticks 600, --screenshot shot.png --ticks 120, or xvfb-run "
                   "scripts/run.sh\n";
            return 1;
        }
        // If no accelerated renderer can be made, a software one is tried. It is not asked for
        // vsync, so the loop further down reads the flag back from the renderer instead of
        // assuming it.
        sdlRenderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!sdlRenderer) {
            err << "velmorix: no renderer for the window (" << SDL_GetError() << ")\n";
            SDL_DestroyWindow(window);
            return 1;
        }
        int dw = 0, dh = 0;
        // Lets SDL work through pending window events first, so the size read next takes them into
        // account. It is read in output pixels, which can outnumber the window's own units on a
        // high-density display.
        SDL_PumpEvents();
        SDL_GetRendererOutputSize(sdlRenderer, &dw, &dh);
        stageFor(dw, dh, stageW, stageH);
    }

    // The block below ends the lives of the objects that use the SDL renderer before that renderer
    // and the window are destroyed. For the same reason later failures set `code` and run on to
    // the end instead of returning.
    int code = 0;
    {
        Stage stage(stageW, stageH);
        stage.background = palette::kStageBackground;
        Ticker ticker;
        SdlAudio audio(gameSoundBook(), !offscreen, err);
        std::unique_ptr<Store> store;
        if (offscreen) {
            store = std::make_unique<MemoryStore>();  // smoke runs and screenshots keep nothing
        } else {
            store = openPrefStore(err);
        }
        SdlBrowser desktopBrowser;
        QuietBrowser quietBrowser;
        Browser& browser = offscreen ? static_cast<Browser&>(quietBrowser) : desktopBrowser;
        SdlDisplayServices display(stageW, stageH, o.cutout);
        AppEvents app;
        uint64_t seed = o.seed;
        // Seed 0 counts as no seed. A window run then takes one from the clock counter and differs
        // each time, while an offscreen run falls to Random's default, with no clock in it.
        if (seed == 0 && !offscreen) seed = static_cast<uint64_t>(SDL_GetPerformanceCounter());
        Random random = seed ? Random(seed) : Random();
        // Platform holds references only, so everything named here must outlive the game, which is
        // why `game` is declared after it.
        Platform platform{library, stage, ticker, audio, *store, browser, display, app, random};

        std::unique_ptr<Main> game;
        try {
            if (!o.scene.empty()) {
                // A symbol shown as a screen is: scaled to the width, centred.
                ClipPtr c = Clip::create(library, o.scene);
                // A stage 600 pixels wide shows the symbol at scale 1; one 540 wide shows it at
                // 0.9. Height plays no part, so a tall symbol may run past the stage.
                c->scaleX = c->scaleY = stageW / 600.0;
                c->x = stageW / 2.0;
                c->y = stageH / 2.0;
                // Nothing sets texts here: a text field shows its own name.
                std::function<void(Clip&)> label = [&](Clip& k) {
                    if (k.symbol() && k.symbol()->text && k.text.empty()) k.text = k.name();
                    for (const ClipPtr& ch : k.children()) label(*ch);
                };
                label(*c);
                stage.root().addChild(c);
            } else {
                game = std::make_unique<Main>(platform);
                stage.root().addChild(game->self);
                game->init();
                if (o.level > 0) {
                    game->startAtLevel(o.level);
                } else if (!game->sceneScherm && !game->sceneTK && o.library.empty()) {
                    // No opening screen to show yet: the game opens on the highest level
                    // unlocked.
                    game->startAtLevel(game->lvl);
                }
            }
        } catch (const std::exception& e) {
            err << "velmorix: " << e.what() << "\n";
            code = 1;
        }

        size_t next = 0;
        // Applies the events due by the ticker's current count. `next` only moves forward, so each
        // event is played once, and the loop can stop at the first later event because the script
        // is sorted. It is called before each tick, so the tick already sees the input.
        auto playScript = [&] {
            while (next < script.size() && script[next].tick <= ticker.ticks()) {
                if (!applyEvent(script[next], stage, app))
                    err << "velmorix: " << o.input << ": no clip '" << script[next].clip
                        << "' at tick " << script[next].tick << "\n";
                ++next;
            }
        };

        if (code == 0 && offscreen) {
            const long ticks = std::max(0L, o.ticks);
            for (long i = 0; i < ticks && !app.exitRequested; ++i) {
                playScript();
                ticker.tick(stage);
            }
            // Events that fall due once the last tick has run are still applied, so a screenshot
            // shows their effect.
            playScript();
            if (!o.screenshot.empty()) {
                Offscreen shot(library, o.width, o.height);
                std::string why;
                if (!shot.ok()) {
                    err << "velmorix: no software renderer (" << SDL_GetError() << ")\n";
                    code = 1;
                } else {
                    // The picture has the full size asked for, while the stage may be only its
                    // portrait part. At 960x540 the stage is 303x540, drawn at scale 1 from x
                    // 328.5.
                    const StagePlacement p = placeStage(stageW, stageH, o.width, o.height);
                    shot.draw(stage, p.scale, p.offsetX, p.offsetY);
                    if (!shot.savePng(o.screenshot, why)) {
                        err << "velmorix: " << o.screenshot << ": " << why << "\n";
                        code = 1;
                    }
                }
            }
        } else if (code == 0) {
            Renderer renderer(sdlRenderer, library);
            InputMapper input(stage, app);
            // The stage's size is fixed for the run; should the window's change after all (a
            // window manager that has its own ideas), the stage is fitted into it, centred.
            auto placeInWindow = [&] {
                // Mouse positions come in window units and drawing is in output pixels, so the
                // mapper gets the ratio of the two: a 540-unit window with 1080 pixels of output
                // gives 2. A window size of zero falls back to 1 rather than dividing by it.
                int ow = 0, oh = 0, ww = 0, wh = 0;
                SDL_GetRendererOutputSize(sdlRenderer, &ow, &oh);
                SDL_GetWindowSize(window, &ww, &wh);
                const StagePlacement p = placeStage(stageW, stageH, ow, oh);
                input.setGeometry(ww > 0 ? static_cast<double>(ow) / ww : 1,
                                  wh > 0 ? static_cast<double>(oh) / wh : 1, p.offsetX, p.offsetY,
                                  ww, wh, p.scale);
                return p;
            };
            StagePlacement placed = placeInWindow();
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(sdlRenderer, &info);
            const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
            const uint64_t freq = SDL_GetPerformanceFrequency();
            // The clock starts here, after loading, so the time spent loading is not made up in
            // ticks.
            FixedStep step(freq, SDL_GetPerformanceCounter());
            bool first = true;
            while (!app.exitRequested) {
                SDL_Event e;
                while (SDL_PollEvent(&e)) {
                    // The placement is renewed before the event is passed on, so input later in
                    // the queue is already mapped with the new size.
                    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        placed = placeInWindow();
                    input.handle(e);
                }
                const int n = step.advance(SDL_GetPerformanceCounter());
                // Several ticks may be owed at once; the exit flag is tested between them so that
                // none runs after the game has asked to end.
                for (int i = 0; i < n && !app.exitRequested; ++i) {
                    playScript();
                    ticker.tick(stage);
                }
                // Nothing moves between ticks, so a frame is drawn only after one. `first` forces
                // a picture at the start, before any tick is due.
                if (n > 0 || first) {
                    renderer.draw(stage, placed.scale, placed.offsetX, placed.offsetY);
                    SDL_RenderPresent(sdlRenderer);
                    if (first && o.onFirstFrame) o.onFirstFrame();
                    first = false;
                    if (o.firstFrameOnly) break;
                }
                // With vsync, presenting a frame already waits for the display, so the loop sleeps
                // only when nothing was drawn or there is no vsync. The wait runs to the next tick
                // but is capped at 16 ms so that events are still polled, and it is rounded down:
                // 9.5 ms becomes 9, and the loop comes round again for the rest.
                if (!vsync || n == 0) {
                    const uint64_t now = SDL_GetPerformanceCounter();
                    const uint64_t due = step.nextDue();
                    if (due > now)
                        SDL_Delay(
                            static_cast<Uint32>(std::min<uint64_t>((due - now) * 1000 / freq, 16)));
                }
            }
        }
        // Ends the game while the stage, audio, store and the other services it refers to are
        // still alive.
        game.reset();
    }
    // The renderer belongs to the window, so it goes first. In an offscreen run both pointers are
    // null and the video subsystem was not started here, so there is nothing to undo.
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    if (!offscreen) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return code;
}

}  // namespace vx::sdl
