#include "app/run.h"
#include "assets_dir.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <thread>

#include "app/fixed_step.h"
#include "app/script.h"
#include "game/main.h"
#include "platform/headless.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/input.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/picture_libs.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/services.h"
#include "platform/sdl/store.h"
#include "platform/sdl/window.h"
#include "shell/screen_table.h"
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
    std::error_code ec;
    if (std::filesystem::is_directory(o.input, ec)) {
        // A folder opens as a file would, and reads as nothing: no script, and no word of it.
        err << "velmorix: " << o.input << ": is a folder, not an input script\n";
        return false;
    }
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

bool loadLibrary(const Options& o, std::ostream& err, Library& library, bool withArt = true) {
    try {
        library = Library::loadDirectory(o.library.empty() ? defaultLibrary() : o.library, withArt);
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
    Session(const Options& o, const Library& library, int stageW, int stageH, uint64_t seed,
            std::ostream& err)
        : o_(o),
          err_(&err),
          library_(library),
          stage_(stageW, stageH),
          // A window opens the audio device once its first frame is up (openSound).
          audio_(gameSoundBook(), !o.offscreen(), err, /*openLater=*/true),
          store_(o.offscreen() ? std::unique_ptr<Store>(std::make_unique<MemoryStore>())
                               : sdl::openPrefStore(err)),  // smoke runs keep nothing
          display_(stageW, stageH, o.cutout),
          random_(seed ? Random(seed) : Random()),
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
            *err_ << "velmorix: " << e.what() << "\n";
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
                *err_ << "velmorix: " << o_.input << ": the press on '"
                      << visible(script_[next_].clip) << "' at tick " << script_[next_].tick
                      << " reached nothing (no such clip shown, or it takes no touch)\n";
            ++next_;
        }
    }
    // The sound device, which nothing before the first frame needs: its library loads once
    // that frame is shown, beside the frames after it, and the device opens once it has.
    void loadSound() { audio_.loadSoon(); }
    void openSound() { audio_.open(); }
    void openSoundOnceLoaded() {
        if (audio_.libraryLoaded()) audio_.open();
    }
    bool silent() const { return audio_.silent(); }
    // Between frames: the sound device rests while nothing plays.
    void restSound() { audio_.rest(); }
    // Where messages go from now on (a session made on another thread said its first ones
    // into a buffer).
    void logTo(std::ostream& err) {
        err_ = &err;
        audio_.logTo(err);
    }
    bool exitRequested() const { return app_.exitRequested; }
    Stage& stage() { return stage_; }
    AppEvents& appEvents() { return app_; }

    // Without a seed a window seeds from the clock and a headless run keeps the fixed one
    // (0 here).
    static uint64_t seedFor(const Options& o) {
        uint64_t seed = o.seed;
        if (seed == 0 && !o.offscreen()) seed = static_cast<uint64_t>(SDL_GetPerformanceCounter());
        return seed;
    }

  private:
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
            game_->backstatus = BACK_MENU;
            game_->toLevelSelect();
        }
    }

    const Options& o_;
    std::ostream* err_;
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

}  // namespace

int runOffscreen(const Options& o, const Library& library, std::vector<ScriptEvent> script,
                 std::ostream& err) {
    // The game plays in portrait: a landscape size shows its portrait part, as a window does.
    int stageW = 0, stageH = 0;
    sdl::portraitStage(o.width, o.height, stageW, stageH);
    Session session(o, library, stageW, stageH, Session::seedFor(o), err);
    if (!session.start(std::move(script))) return 1;
    const long ticks = std::max(0L, o.ticks);
    for (long i = 0; i < ticks && !session.exitRequested(); ++i) session.tick();
    session.playScript();
    if (o.screenshot.empty()) return 0;
    if (std::string why; !sdl::loadPictureLibraries(&why)) {
        err << "velmorix: " << why << "\n";
        return 1;
    }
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

namespace {

// The game made ready off the main thread while the window opens: the library, the session
// on the stage a window of the size asked for has, and the pictures of its first frame.
struct Prepared {
    Library library;
    std::ostringstream said;  // what it had to say, told once the window's own line is out
    bool loaded = false;
    std::unique_ptr<Session> session;  // none when the window's stage cannot be foreseen
    bool started = false;
    int stageW = 0, stageH = 0;
    sdl::StagePlacement placed;
    std::unique_ptr<sdl::PictureCache> pictures;  // the first frame's, kept between runs
    std::unique_ptr<sdl::Renderer> renderer;
};

// The symbols of a clip and of every clip below it.
void symbolsBelow(const Clip& c, std::vector<const Symbol*>& symbols) {
    if (c.symbol()) symbols.push_back(c.symbol());
    for (const ClipPtr& child : c.children()) symbolsBelow(*child, symbols);
}

// The game started on the library and its first frame's pictures rasterised, once the boxes
// of the pictures on its stage are known.
void startAndPrepare(Prepared& p, const Options& o, const std::vector<ScriptEvent>& script,
                     uint64_t seed) {
    sdl::portraitStage(o.width, o.height, p.stageW, p.stageH);
    p.placed = sdl::placeStage(p.stageW, p.stageH, o.width, o.height);
    p.session = std::make_unique<Session>(o, p.library, p.stageW, p.stageH, seed, p.said);
    p.started = p.session->start(script);
    if (!p.started) return;
    std::vector<const Symbol*> shown;
    symbolsBelow(p.session->stage().root(), shown);
    p.library.boxArt(shown);
    p.renderer = std::make_unique<sdl::Renderer>(nullptr, p.library);
    // A window's first pictures are kept in the data folder for the next start.
    if (const std::string folder = sdl::prefFolderOrNone(); !folder.empty()) {
        p.pictures = std::make_unique<sdl::PictureCache>(
            (std::filesystem::path(folder) / "pictures").string(), sdl::svgRasteriserIdentity());
        p.renderer->setPictureCache(p.pictures.get());
    }
    p.renderer->prepare(p.session->stage(), p.placed.scale, p.placed.offsetX, p.placed.offsetY);
}

void prepare(Prepared& p, const Options& o, const std::vector<ScriptEvent>& script, uint64_t seed) {
    // The pictures' libraries load beside the library's reading: the renderer needs them next.
    std::string missing;
    std::jthread loading([&] { sdl::loadPictureLibraries(&missing); });
    p.loaded = loadLibrary(o, p.said, p.library, /*withArt=*/false);
    loading.join();
    if (p.loaded && !missing.empty()) {
        p.said << "velmorix: " << missing << "\n";
        p.loaded = false;
    }
    if (!p.loaded) return;
    // Every picture is read and checked beside the game's start and the rasterising of its
    // first frame, which read the boxes of their own pictures first; a fault in any still ends
    // the start with its one line, before anything is shown.
    Library::ArtCheck art;
    std::exception_ptr unread;
    std::jthread reading([&] {
        try {
            art = p.library.readArt();
        } catch (...) {
            unread = std::current_exception();
        }
    });
    // A full screen's size is known only once SDL's video is up.
    if (!o.fullscreen) startAndPrepare(p, o, script, seed);
    reading.join();
    try {
        if (unread) std::rethrow_exception(unread);
        p.library.applyArt(art);
    } catch (const LibraryError& e) {
        // As had the library been checked whole before the game started: its line alone.
        p.renderer.reset();
        p.session.reset();
        p.said.str("");
        p.said << "velmorix: " << e.what() << "\n";
        p.loaded = false;
    }
}

// The window's loop: ticks at 60 a second of real time, and after the ticks of a pass a frame,
// drawn only when the stage shows something else than the frame on screen (or the window lost
// its pixels), and never while the window is minimised. Between ticks it sleeps until the next
// one is due or an event comes, and the sound device rests whenever nothing plays.
class WindowLoop {
  public:
    WindowLoop(const Options& o, sdl::Window& window, Session& session, sdl::Renderer& renderer,
               int stageW, int stageH)
        : o_(o),
          window_(window),
          session_(session),
          renderer_(renderer),
          input_(session.stage(), session.appEvents()),
          stageW_(stageW),
          stageH_(stageH),
          freq_(SDL_GetPerformanceFrequency()),
          step_(freq_, SDL_GetPerformanceCounter()) {
        renderer_.setSkipUnchangedFrames(true);
        renderer_.setDrawChangedRegions(window_.software());
        place();
    }

    void run(std::ostream& out) {
        const bool vsync = window_.vsync();
        while (!session_.exitRequested()) {
            for (SDL_Event e; SDL_PollEvent(&e);) handle(e);
            const int n = step_.advance(SDL_GetPerformanceCounter());
            for (int i = 0; i < n && !session_.exitRequested(); ++i) session_.tick();
            session_.restSound();
            bool presented = false;
            if (n > 0 || first_) presented = frame();
            if (first_) {
                first_ = false;
                if (o_.onFirstFrame) o_.onFirstFrame();
                session_.loadSound();
                if (o_.firstFrameOnly) {
                    // Start-up timing: the frame is shown; then the sound, as a start opens it.
                    out << "velmorix: first frame" << std::endl;
                    session_.openSound();
                    out << (session_.silent() ? "velmorix: no sound" : "velmorix: sound open")
                        << std::endl;
                    break;
                }
            }
            session_.openSoundOnceLoaded();
            // A present in step with the display has waited for it already.
            if (!vsync || !presented) waitForNextTick();
        }
    }

  private:
    // The stage's size is fixed for the run; should the window's change after all (a window
    // manager that has its own ideas), the stage is fitted into it, centred.
    void place() {
        int ow = 0, oh = 0, ww = 0, wh = 0;
        window_.outputSize(ow, oh);
        window_.windowSize(ww, wh);
        placed_ = sdl::placeStage(stageW_, stageH_, ow, oh);
        input_.setGeometry(ww > 0 ? static_cast<double>(ow) / ww : 1,
                           wh > 0 ? static_cast<double>(oh) / wh : 1, placed_.offsetX,
                           placed_.offsetY, ww, wh, placed_.scale);
    }

    // The window's pixels are lost (uncovered, resized, back from minimised): the next frame is
    // drawn whole.
    void lost() {
        renderer_.invalidate();
        lost_ = true;
    }

    void handle(const SDL_Event& e) {
        if (e.type == SDL_WINDOWEVENT) switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    place();
                    lost();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED: lost(); break;
                default: break;
            }
        input_.handle(e);
    }

    // The frame after a pass's ticks; whether it was presented. The renderer is asked only
    // while the stage changes, and once more after that: it may draw a still picture better
    // than it drew it moving (see Renderer), and says when the frame is the one on screen.
    bool frame() {
        if (!first_ && (SDL_GetWindowFlags(window_.sdl()) & SDL_WINDOW_MINIMIZED)) return false;
        const bool changed = look_.changed(session_.stage());
        if (!changed && !drew_ && !lost_ && !first_) return false;
        lost_ = false;
        drew_ = renderer_.draw(session_.stage(), placed_.scale, placed_.offsetX, placed_.offsetY);
        if (drew_) window_.present(renderer_.drawnRegions());
        return drew_;
    }

    // Sleeps until the next tick is due, or an event comes (the next pass takes it).
    void waitForNextTick() {
        const uint64_t now = SDL_GetPerformanceCounter(), due = step_.nextDue();
        if (due <= now) return;
        // Whole milliseconds, rounded up: a wait that ends short of the tick would only wait
        // again.
        const uint64_t ms = ((due - now) * 1000 + freq_ - 1) / freq_;
        window_.waitForEvent(static_cast<int>(std::min<uint64_t>(ms, 100)));
    }

    const Options& o_;
    sdl::Window& window_;
    Session& session_;
    sdl::Renderer& renderer_;
    sdl::InputMapper input_;
    int stageW_, stageH_;
    sdl::StagePlacement placed_;
    const uint64_t freq_;
    FixedStep step_;
    StageLook look_;
    bool first_ = true;
    bool drew_ = true;   // the last frame asked for drew something
    bool lost_ = false;  // the window lost its pixels since the last frame
};

// A window, ticks at 60 a second of real time, and a frame whenever the stage changes.
int runWindow(const Options& o, std::vector<ScriptEvent> script, std::ostream& out,
              std::ostream& err) {
    // The window mostly waits on the display as it opens: the game gets ready meanwhile, from
    // the moment SDL's video is up. Not before: SDL's start-up has stderr pointed away, and the
    // game's own lines (a save file kept aside, say) would be lost with its noise.
    Prepared ready;
    const uint64_t seed = Session::seedFor(o);
    std::jthread preparing;
    auto prepareSaying = [&] {
        try {
            prepare(ready, o, script, seed);
        } catch (const std::exception& e) {  // said in one line, as on the main thread
            ready.loaded = false;
            ready.said << "velmorix: stopped: " << e.what() << "\n";
        }
    };
    std::string why;
    const sdl::RendererChoice choice = o.renderer == "software"   ? sdl::RendererChoice::Software
                                       : o.renderer == "hardware" ? sdl::RendererChoice::Hardware
                                                                  : sdl::RendererChoice::Auto;
    const std::unique_ptr<sdl::Window> window = sdl::Window::open(
        {.width = o.width, .height = o.height, .fullscreen = o.fullscreen, .renderer = choice}, why,
        [&] { preparing = std::jthread(prepareSaying); });
    preparing.join();
    if (!ready.loaded) {
        err << ready.said.str();
        return 1;
    }
    if (!window) {
        err << "velmorix: " << why
            << ": try --headless --ticks 600, --screenshot shot.png --ticks 120, or xvfb-run "
               "scripts/run.sh\n";
        return 1;
    }
    err << "velmorix: " << window->rendererNote() << "\n";
    err << ready.said.str();
    if (ready.session && !ready.started) return 1;
    int outW = 0, outH = 0, stageW = 0, stageH = 0;
    window->outputSize(outW, outH);
    sdl::portraitStage(outW, outH, stageW, stageH);
    const sdl::StagePlacement p = sdl::placeStage(stageW, stageH, outW, outH);
    const bool foreseen = ready.session && stageW == ready.stageW && stageH == ready.stageH &&
                          p.scale == ready.placed.scale && p.offsetX == ready.placed.offsetX &&
                          p.offsetY == ready.placed.offsetY;
    std::unique_ptr<Session> made = foreseen ? std::move(ready.session) : nullptr;
    std::unique_ptr<sdl::Renderer> drawing = foreseen ? std::move(ready.renderer) : nullptr;
    ready.renderer.reset();
    ready.session.reset();  // the window's stage is another: made again on it
    if (made) {
        made->logTo(err);
        drawing->attach(window->renderer());
    } else {
        made = std::make_unique<Session>(o, ready.library, stageW, stageH, seed, err);
        if (!made->start(std::move(script))) return 1;
        drawing = std::make_unique<sdl::Renderer>(window->renderer(), ready.library);
    }
    WindowLoop(o, *window, *made, *drawing, stageW, stageH).run(out);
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
    if (!o.offscreen()) return runWindow(o, std::move(script), out, err);
    Library library;
    if (!loadLibrary(o, err, library)) return 1;
    return runOffscreen(o, library, std::move(script), err);
}

}  // namespace vx::app
