#include "app/run.h"
#include "assets_dir.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>

#include "app/fixed_step.h"
#include "app/script.h"
#include "catalogue/main.h"
#include "platform/headless.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/input.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/services.h"
#include "platform/sdl/store.h"
#include "platform/sdl/window.h"
#include "shell/sounds.h"

namespace vx::app {
namespace {

std::string defaultLibrary() {
#ifdef VELMORIX_ASSETS_DIR
    const std::string built = std::string(VELMORIX_ASSETS_DIR) + "/library";
    if (std::filesystem::is_directory(built)) return built;
#endif
    return "assets/library";
}

bool readFile(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

bool loadScript(const Options& o, std::ostream& err, std::vector<ScriptEvent>& script) {
    if (o.input.empty()) return true;
    std::string text;
    if (!readFile(o.input, text)) {
        err << "velmorix: " << o.input << ": cannot be read\n";
        return false;
    }
    try {
        script = parseInputScript(text, o.input);
    } catch (const ScriptError& e) {
        err << "velmorix: " << e.what() << "\n";
        return false;
    }
    return true;
}

bool loadLibrary(const Options& o, std::ostream& err, Library& library) {
    try {
        library = Library::loadDirectory(o.library.empty() ? defaultLibrary() : o.library);
        if (!o.scene.empty()) library.get(o.scene);
    } catch (const LibraryError& e) {
        err << "velmorix: " << e.what() << "\n";
        return false;
    }
    return true;
}

// Everything the game runs on, the game (or the one symbol shown) on the stage, and the input
// script that drives it.
class Session {
  public:
    Session(const Options& o, const Library& library, int stageW, int stageH, std::ostream& err)
        : o_(o),
          err_(err),
          library_(library),
          stage_(stageW, stageH),
          audio_(gameSoundBook(), !o.offscreen(), err),
          store_(o.offscreen() ? std::unique_ptr<Store>(std::make_unique<MemoryStore>())
                               : sdl::openPrefStore(err)),  // smoke runs keep nothing
          display_(stageW, stageH, o.cutout),
          random_(randomFor(o)),
          platform_{library_,  stage_,   ticker_, audio_, *store_,
                    browser(), display_, app_,    random_} {
        stage_.background = palette::kStageBackground;
    }
    ~Session() { game_.reset(); }  // the game goes before what it runs on
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The game, or the one symbol asked for; false (and one line on err) when it fails.
    bool start(std::vector<ScriptEvent> script) {
        script_ = std::move(script);
        try {
            if (!o_.scene.empty())
                showSymbol();
            else
                startGame();
        } catch (const std::exception& e) {
            err_ << "velmorix: " << e.what() << "\n";
            return false;
        }
        return true;
    }

    // The script's events that are due, then one tick.
    void tick() {
        playScript();
        ticker_.tick(stage_);
    }
    void playScript() {
        while (next_ < script_.size() && script_[next_].tick <= ticker_.ticks()) {
            if (!applyEvent(script_[next_], stage_, app_))
                err_ << "velmorix: " << o_.input << ": no clip '" << script_[next_].clip
                     << "' at tick " << script_[next_].tick << "\n";
            ++next_;
        }
    }
    bool exitRequested() const { return app_.exitRequested; }
    Stage& stage() { return stage_; }
    AppEvents& appEvents() { return app_; }

  private:
    // Without a seed a window seeds from the clock and a headless run keeps the fixed one.
    static Random randomFor(const Options& o) {
        uint64_t seed = o.seed;
        if (seed == 0 && !o.offscreen()) seed = static_cast<uint64_t>(SDL_GetPerformanceCounter());
        return seed ? Random(seed) : Random();
    }
    Browser& browser() {
        return o_.offscreen() ? static_cast<Browser&>(quietBrowser_) : desktopBrowser_;
    }

    void showSymbol() {
        // A symbol shown as a screen is: scaled to the width, centred.
        ClipPtr c = Clip::create(library_, o_.scene);
        c->scaleX = c->scaleY = stage_.width() / 600.0;
        c->x = stage_.width() / 2.0;
        c->y = stage_.height() / 2.0;
        // Nothing sets texts here: a text field shows its own name.
        std::function<void(Clip&)> label = [&](Clip& k) {
            if (k.symbol() && k.symbol()->text && k.text.empty()) k.text = k.name();
            for (const ClipPtr& ch : k.children()) label(*ch);
        };
        label(*c);
        stage_.root().addChild(c);
    }

    void startGame() {
        game_ = std::make_unique<Main>(platform_);
        stage_.root().addChild(game_->self);
        game_->init();
        if (o_.level > 0) {
            game_->startAtLevel(o_.level);  // a developer's shortcut past the opening screens
        } else if (!game_->sceneScherm && !game_->sceneTK && o_.library.empty()) {
            // No opening screens to show yet: the game opens on the level select, as the
            // title intro's end does.
            game_->backstatus = Main::BACK_MENU;
            game_->toLevelSelect();
        }
    }

    const Options& o_;
    std::ostream& err_;
    const Library& library_;
    Stage stage_;
    Ticker ticker_;
    sdl::SdlAudio audio_;
    std::unique_ptr<Store> store_;
    sdl::SdlBrowser desktopBrowser_;
    sdl::QuietBrowser quietBrowser_;
    sdl::SdlDisplayServices display_;
    AppEvents app_;
    Random random_;
    Platform platform_;
    std::vector<ScriptEvent> script_;
    size_t next_ = 0;
    std::unique_ptr<Main> game_;
};

// No window and no sound: the ticks asked for, as fast as they go, and the screenshot.
int runOffscreen(const Options& o, const Library& library, std::vector<ScriptEvent> script,
                 std::ostream& err) {
    // The game plays in portrait: a landscape size shows its portrait part, as a window does.
    int stageW = 0, stageH = 0;
    sdl::portraitStage(o.width, o.height, stageW, stageH);
    Session session(o, library, stageW, stageH, err);
    if (!session.start(std::move(script))) return 1;
    const long ticks = std::max(0L, o.ticks);
    for (long i = 0; i < ticks && !session.exitRequested(); ++i) session.tick();
    session.playScript();
    if (o.screenshot.empty()) return 0;
    sdl::Offscreen shot(library, o.width, o.height);
    if (!shot.ok()) {
        err << "velmorix: no software renderer (" << SDL_GetError() << ")\n";
        return 1;
    }
    const sdl::StagePlacement p = sdl::placeStage(stageW, stageH, o.width, o.height);
    shot.draw(session.stage(), p.scale, p.offsetX, p.offsetY);
    std::string why;
    if (!shot.savePng(o.screenshot, why)) {
        err << "velmorix: " << o.screenshot << ": " << why << "\n";
        return 1;
    }
    return 0;
}

// A window, ticks at 60 a second of real time, a frame drawn after every tick that ran.
int runWindow(const Options& o, const Library& library, std::vector<ScriptEvent> script,
              std::ostream& out, std::ostream& err) {
    std::string why;
    const sdl::RendererChoice choice = o.renderer == "software"   ? sdl::RendererChoice::Software
                                       : o.renderer == "hardware" ? sdl::RendererChoice::Hardware
                                                                  : sdl::RendererChoice::Auto;
    const std::unique_ptr<sdl::Window> window = sdl::Window::open(
        {.width = o.width, .height = o.height, .fullscreen = o.fullscreen, .renderer = choice},
        why);
    if (!window) {
        err << "velmorix: " << why
            << ": try --headless --ticks 600, --screenshot shot.png --ticks 120, or xvfb-run "
               "scripts/run.sh\n";
        return 1;
    }
    err << "velmorix: " << window->rendererNote() << "\n";
    int outW = 0, outH = 0, stageW = 0, stageH = 0;
    window->outputSize(outW, outH);
    sdl::portraitStage(outW, outH, stageW, stageH);

    Session session(o, library, stageW, stageH, err);
    if (!session.start(std::move(script))) return 1;
    sdl::Renderer renderer(window->renderer(), library);
    renderer.setSkipUnchangedFrames(true);
    renderer.setDrawChangedRegions(window->software());
    sdl::InputMapper input(session.stage(), session.appEvents());
    // The stage's size is fixed for the run; should the window's change after all (a window
    // manager that has its own ideas), the stage is fitted into it, centred.
    auto placeInWindow = [&] {
        int ow = 0, oh = 0, ww = 0, wh = 0;
        window->outputSize(ow, oh);
        window->windowSize(ww, wh);
        const sdl::StagePlacement p = sdl::placeStage(stageW, stageH, ow, oh);
        input.setGeometry(ww > 0 ? static_cast<double>(ow) / ww : 1,
                          wh > 0 ? static_cast<double>(oh) / wh : 1, p.offsetX, p.offsetY, ww, wh,
                          p.scale);
        return p;
    };
    sdl::StagePlacement placed = placeInWindow();
    const bool vsync = window->vsync();
    const uint64_t freq = SDL_GetPerformanceFrequency();
    FixedStep step(freq, SDL_GetPerformanceCounter());
    bool first = true;
    while (!session.exitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                placed = placeInWindow();
                renderer.invalidate();
            }
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
                renderer.invalidate();
            input.handle(e);
        }
        const int n = step.advance(SDL_GetPerformanceCounter());
        for (int i = 0; i < n && !session.exitRequested(); ++i) session.tick();
        if (n > 0 || first) {
            // A frame that changes nothing is neither drawn nor presented.
            if (renderer.draw(session.stage(), placed.scale, placed.offsetX, placed.offsetY))
                window->present(renderer.drawnRegions());
            if (first && o.onFirstFrame) o.onFirstFrame();
            first = false;
            if (o.firstFrameOnly) {
                out << "velmorix: first frame" << std::endl;
                break;
            }
        }
        if (!vsync || n == 0) {
            const uint64_t now = SDL_GetPerformanceCounter();
            const uint64_t due = step.nextDue();
            if (due > now)
                SDL_Delay(static_cast<Uint32>(std::min<uint64_t>((due - now) * 1000 / freq, 16)));
        }
    }
    return 0;
}

}  // namespace

int runApp(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.help) {
        out << usage();
        return 0;
    }
    std::vector<ScriptEvent> script;
    if (!loadScript(o, err, script)) return 1;
    Library library;
    if (!loadLibrary(o, err, library)) return 1;
    if (o.offscreen()) return runOffscreen(o, library, std::move(script), err);
    return runWindow(o, library, std::move(script), out, err);
}

}  // namespace vx::app
