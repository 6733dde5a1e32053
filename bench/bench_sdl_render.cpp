// Drawing a busy screen with the software renderer at 1080 x 1920: 100 clips of SVG art (some
// turned, some half transparent) through the display tree, against a plain loop of the very
// same texture copies with no tree behind them. The difference is what the tree costs.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "assets_dir.h"
#include "platform/display.h"
#include "platform/library.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/renderer.h"
#include "support/harness.h"
#include "support/screens.h"

namespace {

using namespace vx;

std::string sceneLibrary() {
    return (std::filesystem::path(VELMORIX_ASSETS_DIR).parent_path() / "tests" / "sdl" / "scene" /
            "library")
        .string();
}

struct BusyScreen {
    Library lib = Library::loadDirectory(sceneLibrary());
    Stage stage{1080, 1920};
    sdl::Offscreen out{lib, 1080, 1920};
    ClipPtr screen = Clip::container("screen");

    BusyScreen() {
        stage.background = 0x171D25;
        // A screen as the game builds one: 600 units wide, scaled to the stage, centred.
        screen->scaleX = screen->scaleY = 1080 / 600.0;
        screen->x = 540;
        screen->y = 960;
        stage.root().addChild(screen);
        const char* symbols[] = {"ball", "star", "pot", "pot_paint", "ball"};
        for (int i = 0; i < 100; ++i) {
            ClipPtr c = Clip::create(lib, symbols[i % 5]);
            c->x = -250 + (i % 10) * 55;
            c->y = -480 + (i / 10) * 100;
            c->scaleX = c->scaleY = 0.45;
            if (i % 3 == 0) c->rotation = 15.0 * (i % 7);
            if (i % 4 == 0) c->alpha = 0.5;
            c->gotoAndStop(1 + i % 9);
            screen->addChild(c);
        }
    }
};

// What the tree's draw turns into, copy for copy, found once.
struct Copy {
    SDL_Texture* tex;
    SDL_FRect dst;
    double degrees;
    SDL_FPoint centre;
    Uint8 alpha;
};

std::vector<Copy> plainCopies(BusyScreen& s) {
    std::vector<Copy> out;
    sdl::Renderer& r = s.out.renderer();
    for (const ClipPtr& c : s.screen->children()) {
        const Transform t = c->stageTransform();
        const double sx = std::hypot(t.a, t.b);
        for (const ArtDef& a : c->symbol()->art) {
            // Made at the size it is drawn at, and copied one to one on whole pixels.
            SDL_Point origin{0, 0};
            SDL_Texture* tex =
                r.artTexture(a, c->symbol()->paint ? c->currentFrame() : 0, sx, true, &origin);
            int w = 0, h = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
            const SDL_FPoint centre{static_cast<float>(origin.x), static_cast<float>(origin.y)};
            out.push_back({tex,
                           {static_cast<float>(std::round(t.tx) - origin.x),
                            static_cast<float>(std::round(t.ty) - origin.y), static_cast<float>(w),
                            static_cast<float>(h)},
                           c->rotation,
                           centre,
                           static_cast<Uint8>(c->alpha * 255)});
        }
    }
    return out;
}

void BM_DisplayTree(benchmark::State& state) {
    BusyScreen s;
    s.out.draw(s.stage);  // textures made once, as on a screen that has been up a while
    for (auto _ : state) {
        s.out.renderer().draw(s.stage);
        benchmark::ClobberMemory();
    }
    state.counters["textures"] = static_cast<double>(s.out.renderer().cachedTextures());
}
BENCHMARK(BM_DisplayTree)->Unit(benchmark::kMillisecond);

void BM_PlainCopies(benchmark::State& state) {
    BusyScreen s;
    s.out.draw(s.stage);
    const std::vector<Copy> copies = plainCopies(s);
    SDL_Renderer* r = s.out.sdlRenderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0x17, 0x1D, 0x25, 255);
        SDL_RenderClear(r);
        for (const Copy& c : copies) {
            SDL_SetTextureAlphaMod(c.tex, c.alpha);
            SDL_RenderCopyExF(r, c.tex, nullptr, &c.dst, c.degrees, &c.centre, SDL_FLIP_NONE);
        }
        benchmark::ClobberMemory();
    }
    state.counters["copies"] = static_cast<double>(copies.size());
}
BENCHMARK(BM_PlainCopies)->Unit(benchmark::kMillisecond);

// A screen change onto a screen with a wholly opaque backdrop under everything, at
// 1080 x 2340: the busy screen's clips over a panel that fills the output, drawn whole with
// what the backdrop covers left out (1) or drawn plain (0).
void BM_BackdropScreenChange1080x2340(benchmark::State& state) {
    Library lib = Library::loadDirectory(sceneLibrary());
    Stage stage{1080, 2340};
    sdl::Offscreen out{lib, 1080, 2340};
    stage.background = 0x171D25;
    ClipPtr screen = Clip::container("screen");
    screen->scaleX = screen->scaleY = 1080 / 600.0;
    screen->x = 540;
    screen->y = 1170;
    stage.root().addChild(screen);
    ClipPtr panel = Clip::create(lib, "panel");
    panel->scaleX = panel->scaleY = 1.63;
    screen->addChild(panel);
    const char* symbols[] = {"ball", "star", "pot", "pot_paint", "ball"};
    for (int i = 0; i < 100; ++i) {
        ClipPtr c = Clip::create(lib, symbols[i % 5]);
        c->x = -250 + (i % 10) * 55;
        c->y = -580 + (i / 10) * 120;
        c->scaleX = c->scaleY = 0.45;
        if (i % 3 == 0) c->rotation = 15.0 * (i % 7);
        if (i % 4 == 0) c->alpha = 0.5;
        c->gotoAndStop(1 + i % 9);
        screen->addChild(c);
    }
    out.renderer().setLeaveOutCovered(state.range(0) != 0);
    out.draw(stage);
    for (auto _ : state) {
        out.renderer().draw(stage);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BackdropScreenChange1080x2340)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("leave_out")
    ->Unit(benchmark::kMillisecond);

// The game's own level scene with every clip of it shown (more than a level ever shows at
// once), at 1080 x 1920, once the game's library is there.
void BM_LevelSceneAllShown(benchmark::State& state) {
    const std::string dir = std::string(VELMORIX_ASSETS_DIR) + "/library";
    if (!std::filesystem::is_directory(dir)) {
        state.SkipWithError("the game's library is not there yet");
        for (auto _ : state) {
        }
        return;
    }
    Library lib = Library::loadDirectory(dir);
    Stage stage(1080, 1920);
    sdl::Offscreen out(lib, 1080, 1920);
    ClipPtr spel = Clip::create(lib, "spel");
    spel->scaleX = spel->scaleY = 1080 / 600.0;
    spel->x = 540;
    spel->y = 960;
    stage.root().addChild(spel);
    out.draw(stage);
    size_t clips = 0;
    std::function<void(Clip&)> count = [&](Clip& c) {
        ++clips;
        for (const ClipPtr& k : c.children()) count(*k);
    };
    count(*spel);
    for (auto _ : state) {
        out.renderer().draw(stage);
        benchmark::ClobberMemory();
    }
    state.counters["clips"] = static_cast<double>(clips);
}
BENCHMARK(BM_LevelSceneAllShown)->Unit(benchmark::kMillisecond);

// A level as a player sees it at 1080 x 2340 (a tall phone, cut-out 120): level `n` after its
// entry, the first pot dipped, drawn with the software renderer.
struct PlayedLevel {
    test::Harness h;
    sdl::Offscreen out;
    explicit PlayedLevel(int n, int rasterThreads = 0) : h(options()), out(h.library, 1080, 2340) {
        out.renderer().setRasterThreads(static_cast<unsigned>(rasterThreads));
        h.game->startAtLevel(n);
        h.tick(200);
        h.press("verfbutton1");
        h.release(-1e9, -1e9);
        h.tick(120);  // the dip is over and the ball back in place
    }
    static test::HarnessOptions options() {
        test::HarnessOptions o;
        o.width = 1080;
        o.height = 2340;
        o.cutout = 120;
        return o;
    }
};

bool haveGameLibrary(benchmark::State& state) {
    if (std::filesystem::is_directory(std::string(VELMORIX_ASSETS_DIR) + "/library")) return true;
    state.SkipWithError("the game's library is not there yet");
    for (auto _ : state) {
    }
    return false;
}

// The worst level frame: every pixel drawn again, as after a screen change or when the
// window is uncovered. Level 77 with every texture made: the tree walked and every copy
// drawn. Beside it the raw loop of the very copies that frame makes, recorded from it: the
// difference is what the display tree and the renderer cost over SDL's own copies.
void BM_LevelScreenChange1080x2340(benchmark::State& state) {
    if (!haveGameLibrary(state)) return;
    PlayedLevel p(77);
    p.out.draw(p.h.stage);
    p.out.draw(p.h.stage);
    for (auto _ : state) {
        p.out.renderer().draw(p.h.stage);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LevelScreenChange1080x2340)->Unit(benchmark::kMillisecond);

// The same frame in a window, where a frame that changes nothing (a level waiting for the
// player) is neither drawn nor presented.
void BM_LevelFrame1080x2340_Unchanged(benchmark::State& state) {
    if (!haveGameLibrary(state)) return;
    PlayedLevel p(77);
    p.out.renderer().setSkipUnchangedFrames(true);
    p.out.renderer().setDrawChangedRegions(true);
    p.out.draw(p.h.stage);
    size_t drawn = 0;
    for (auto _ : state) {
        drawn += p.out.renderer().draw(p.h.stage) ? 1 : 0;
        benchmark::ClobberMemory();
    }
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_LevelFrame1080x2340_Unchanged)->Unit(benchmark::kMillisecond);

void BM_LevelScreenChange1080x2340_RawCopies(benchmark::State& state) {
    if (!haveGameLibrary(state)) return;
    PlayedLevel p(77);
    p.out.draw(p.h.stage);
    std::vector<sdl::Renderer::Copy> copies;
    p.out.renderer().logCopies(&copies);
    p.out.draw(p.h.stage);
    p.out.renderer().logCopies(nullptr);
    SDL_Renderer* r = p.out.sdlRenderer();
    for (auto _ : state) {
        for (const sdl::Renderer::Copy& c : copies) sdl::Renderer::replay(r, c);
        benchmark::ClobberMemory();
    }
    state.counters["copies"] = static_cast<double>(copies.size());
}
BENCHMARK(BM_LevelScreenChange1080x2340_RawCopies)->Unit(benchmark::kMillisecond);

// A level frame: one tick of a hint replay at 1080 x 2340 (cut-out 120) in which something
// on the screen moves, drawn as a window draws it. One round is the hint pressed, every
// action of level 77's stored solution played, and the level handed back; its ticks that
// change nothing are not level frames and are not timed. Each iteration plays one round and
// its time is the mean level frame; the worst one (a reset, where every element comes back
// at once) is a counter. By changed regions (1), as a window with the software renderer
// draws, or whole (0).
struct HintReplay {
    test::Harness h;
    sdl::Offscreen out;
    HintReplay(int n, bool regions) : h(PlayedLevel::options()), out(h.library, 1080, 2340) {
        out.renderer().setSkipUnchangedFrames(true);
        out.renderer().setDrawChangedRegions(regions);
        h.game->startAtLevel(n);
        for (int i = 0; i < 60; ++i) {
            h.tick();
            out.draw(h.stage);
        }
        round();  // every picture of the replay made
    }
    struct Round {
        double seconds = 0, worst = 0;
        int frames = 0;
        int64_t pixels = 0;  // drawn, of all frames
    };
    // One round; `log` gets each level frame's calls.
    Round round(std::vector<std::vector<sdl::Renderer::Copy>>* log = nullptr) {
        Round r;
        h.press("buttonhint");
        h.release(-1e9, -1e9);
        for (int t = 0; t < 20000; ++t) {
            if (h.ticker.has("levelLoop") && !h.game->vraagbezig) break;
            h.tick();
            std::vector<sdl::Renderer::Copy> calls;
            if (log) out.renderer().logCopies(&calls);
            const auto t0 = std::chrono::steady_clock::now();
            const bool drew = out.renderer().draw(h.stage);
            SDL_RenderPresent(out.sdlRenderer());
            const auto t1 = std::chrono::steady_clock::now();
            out.renderer().logCopies(nullptr);
            if (!drew) continue;
            const double s = std::chrono::duration<double>(t1 - t0).count();
            r.seconds += s;
            r.worst = std::max(r.worst, s);
            ++r.frames;
            int64_t a = 0;
            for (const SDL_Rect& d : out.renderer().drawnRegions()) a += int64_t{d.w} * d.h;
            r.pixels += a > 0 ? a : int64_t{1080} * 2340;
            if (log) log->push_back(std::move(calls));
        }
        return r;
    }
};

void BM_LevelFrame1080x2340(benchmark::State& state) {
    if (!haveGameLibrary(state)) return;
    HintReplay p(77, state.range(0) != 0);
    HintReplay::Round all;
    for (auto _ : state) {
        const HintReplay::Round r = p.round();
        state.SetIterationTime(r.seconds / std::max(r.frames, 1));
        all.worst = std::max(all.worst, r.worst);
        all.frames += r.frames;
        all.pixels += r.pixels;
    }
    state.counters["frames"] = all.frames / static_cast<double>(state.iterations());
    state.counters["worst_ms"] = all.worst * 1e3;
    state.counters["screen_share"] = static_cast<double>(all.pixels) / all.frames / (1080 * 2340);
}
BENCHMARK(BM_LevelFrame1080x2340)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("regions")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The raw loop of the very calls the level frames above make (the regions cleared, the
// copies clipped to them), recorded from one round and played frame by frame, the same
// mean level frame.
void BM_LevelFrame1080x2340_RawCopies(benchmark::State& state) {
    if (!haveGameLibrary(state)) return;
    HintReplay p(77, true);
    std::vector<std::vector<sdl::Renderer::Copy>> frames;
    p.round(&frames);
    SDL_Renderer* r = p.out.sdlRenderer();
    size_t calls = 0;
    for (auto _ : state) {
        double seconds = 0;
        for (const std::vector<sdl::Renderer::Copy>& f : frames) {
            const auto t0 = std::chrono::steady_clock::now();
            for (const sdl::Renderer::Copy& c : f) sdl::Renderer::replay(r, c);
            SDL_RenderSetClipRect(r, nullptr);
            SDL_RenderPresent(r);
            const auto t1 = std::chrono::steady_clock::now();
            seconds += std::chrono::duration<double>(t1 - t0).count();
            calls += f.size();
        }
        state.SetIterationTime(seconds / static_cast<double>(std::max<size_t>(frames.size(), 1)));
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["calls"] =
        static_cast<double>(calls) / static_cast<double>(frames.size() * state.iterations() + 1);
}
BENCHMARK(BM_LevelFrame1080x2340_RawCopies)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The first frame of a level, every picture rasterised: on one thread, and on the workers.
void BM_FirstLevelFrame1080x2340(benchmark::State& state) {
    if (!haveGameLibrary(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<PlayedLevel>(77, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        p->out.draw(p->h.stage);
        state.PauseTiming();
        state.counters["pictures"] = static_cast<double>(p->out.renderer().rasterisations());
        p.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstLevelFrame1080x2340)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond);

// The level select as a player sees it, the drum turning and the balls tumbling, a second
// after it opened: each iteration one tick and its frame, drawn whole by the software renderer.
// The drum's picture is turned by the renderer (0) or by SDL's own turned copy (1); beside
// them the raw loop of that frame's copies with the drum copied unturned, the floor a turned
// drum is measured against.
struct LevelSelect {
    test::Harness h;
    sdl::Offscreen out;
    LevelSelect(int w, int hgt) : h(options(w, hgt)), out(h.library, w, hgt) {
        Main& g = *h.game;
        g.soundon = false;
        g.hoogste = 23;  // the level number and its arrows show
        g.lvl = 23;
        test::openLevelSelect(h);
        for (int i = 0; i < 60; ++i) {
            h.tick();
            out.draw(h.stage);
        }
    }
    static test::HarnessOptions options(int w, int h) {
        test::HarnessOptions o;
        o.width = w;
        o.height = h;
        return o;
    }
};

const int kSelectSizes[][2] = {{540, 960}, {1080, 2340}, {1440, 3120}};

void selectSizes(benchmark::internal::Benchmark* b) {
    for (const auto& s : kSelectSizes) b->Args({s[0], s[1]});
    b->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond);
}

// Each size, with a third argument `name` off (0) and on (1).
void selectSizesOffAndOn(benchmark::internal::Benchmark* b, const char* name) {
    for (int on : {0, 1})
        for (const auto& s : kSelectSizes) b->Args({s[0], s[1], on});
    b->ArgNames({"w", "h", name})->Unit(benchmark::kMillisecond);
}

void BM_LevelSelectFrame(benchmark::State& state) {
    if (!haveGameLibrary(state)) return;
    LevelSelect s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    s.out.renderer().setSampleTurnsHere(state.range(2) == 0);
    for (auto _ : state) {
        state.PauseTiming();
        s.h.tick();
        state.ResumeTiming();
        s.out.renderer().draw(s.h.stage);
        SDL_RenderFlush(s.out.sdlRenderer());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LevelSelectFrame)->Apply([](benchmark::internal::Benchmark* b) {
    selectSizesOffAndOn(b, "sdl_turns");
});

void BM_LevelSelectFrame_UnturnedCopies(benchmark::State& state) {
    if (!haveGameLibrary(state)) return;
    LevelSelect s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    s.h.tick();
    std::vector<sdl::Renderer::Copy> copies;
    s.out.renderer().setSampleTurnsHere(false);
    s.out.renderer().logCopies(&copies);
    s.out.draw(s.h.stage);
    s.out.renderer().logCopies(nullptr);
    int turned = 0;
    for (sdl::Renderer::Copy& c : copies)
        if (c.kind == sdl::Renderer::Copy::Kind::Texture && c.degrees != 0) {
            c.degrees = 0;
            ++turned;
        }
    SDL_Renderer* r = s.out.sdlRenderer();
    for (auto _ : state) {
        for (const sdl::Renderer::Copy& c : copies) sdl::Renderer::replay(r, c);
        SDL_RenderFlush(r);
        benchmark::ClobberMemory();
    }
    state.counters["copies"] = static_cast<double>(copies.size());
    state.counters["turned"] = turned;
}
BENCHMARK(BM_LevelSelectFrame_UnturnedCopies)->Apply(selectSizes);

// The level select as a window draws it when no one touches it: by the regions that changed,
// into the RGB888 surface a window has, the drum turning and the balls tumbling. Each iteration
// is a tick and its frame; with `cold` 64 MB are written before each frame, as the rest of the
// machine does to the caches while a window sleeps between frames. With `held` (the _DrumHeld
// runs) the cogwheel is put back where it stood after every tick, so only the balls tumble:
// what the drum's turning costs is the difference.
void levelSelectByRegions(benchmark::State& state, bool held) {
    if (!haveGameLibrary(state)) return;
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    test::Harness harness(LevelSelect::options(w, h));
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
    sdl::RendererPtr sdlRenderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!sdlRenderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    sdl::Renderer renderer(sdlRenderer.get(), harness.library);
    renderer.setOutputSurface(surface.get());
    renderer.setDrawChangedRegions(true);
    renderer.setSkipUnchangedFrames(true);
    harness.game->soundon = false;
    test::openLevelSelect(harness);
    Clip* cog = held ? harness.find("tandwiel") : nullptr;
    if (held && !cog) {
        state.SkipWithError("no cogwheel on the level select");
        return;
    }
    const double stands = cog ? cog->rotation : 0;
    auto tick = [&] {
        harness.tick();
        if (cog) cog->rotation = stands;
    };
    for (int i = 0; i < 60; ++i) {
        tick();
        renderer.draw(harness.stage);
        SDL_RenderPresent(sdlRenderer.get());
    }
    std::vector<char> elsewhere(state.range(2) ? 64u << 20 : 0);
    int64_t pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tick();
        std::fill(elsewhere.begin(), elsewhere.end(), static_cast<char>(pixels));
        state.ResumeTiming();
        renderer.draw(harness.stage);
        SDL_RenderPresent(sdlRenderer.get());
        benchmark::ClobberMemory();
        for (const SDL_Rect& d : renderer.drawnRegions()) pixels += static_cast<int64_t>(d.w) * d.h;
    }
    state.counters["pixels"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
void BM_LevelSelectByRegions(benchmark::State& state) { levelSelectByRegions(state, false); }
BENCHMARK(BM_LevelSelectByRegions)->Apply([](benchmark::internal::Benchmark* b) {
    selectSizesOffAndOn(b, "cold");
});

void BM_LevelSelectByRegions_DrumHeld(benchmark::State& state) {
    levelSelectByRegions(state, true);
}
BENCHMARK(BM_LevelSelectByRegions_DrumHeld)->Apply([](benchmark::internal::Benchmark* b) {
    selectSizesOffAndOn(b, "cold");
});

// The milestone interlude after level `n` at 1080 x 2340, drawn as a window draws it, from its
// first tick until its balls have fallen away: one iteration is the whole drop, its time the
// mean frame. The pictures its frames rasterise as they come (the burst's frames, the balls
// coming into view) are counted: `while_dropping` after its first frame.
void BM_InterludeFrame1080x2340(benchmark::State& state) {
    if (!haveGameLibrary(state)) return;
    const auto n = static_cast<int32_t>(state.range(0));
    double seconds = 0, pictures = 0, later = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<test::Harness>(LevelSelect::options(1080, 2340));
        sdl::Offscreen out(h->library, 1080, 2340);
        out.renderer().setSkipUnchangedFrames(true);
        out.renderer().setDrawChangedRegions(true);
        Main& g = *h->game;
        g.soundon = false;
        test::dropStartUp(*h);
        g.lvl = n + 1;
        g.initTussen99();
        g.pauzetel += 1;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        size_t first = 0;
        for (int t = 0; g.pauzetel + 1 < g.tussencutoff; ++t) {
            h->tick();
            out.draw(h->stage);
            if (t == 0) first = out.renderer().rasterisations();
            ++frames;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        pictures += static_cast<double>(out.renderer().rasterisations());
        later += static_cast<double>(out.renderer().rasterisations() - first);
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
    const double it = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = seconds * 1e3 / std::max(frames, 1);
    state.counters["pictures"] = pictures / it;
    state.counters["while_dropping"] = later / it;
}
BENCHMARK(BM_InterludeFrame1080x2340)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
