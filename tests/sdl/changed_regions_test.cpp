// A window drawn by regions: each frame redraws only where it differs from the last one, and
// must come out the very same, byte for byte, as the whole frame drawn afresh. Checked on a
// small scene through every kind of change, and after every tick of hint replays.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets_dir.h"
#include "platform/display.h"
#include "platform/library.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx::sdl {
namespace {

// The stage drawn by the software renderer into memory, as a window's surface keeps it.
struct Target {
    SurfacePtr surface;
    RendererPtr sdl;
    std::unique_ptr<Renderer> renderer;
    Target(const Library& lib, int w, int h, Uint32 format = SDL_PIXELFORMAT_RGBA32)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {
        if (surface) sdl.reset(SDL_CreateSoftwareRenderer(surface.get()));
        if (sdl) renderer = std::make_unique<Renderer>(sdl.get(), lib);
        if (renderer) renderer->setOutputSurface(surface.get());
    }
    bool ok() const { return renderer != nullptr; }
    bool draw(Stage& stage) {
        const bool drew = renderer->draw(stage);
        SDL_RenderPresent(sdl.get());
        return drew;
    }
};

// Where the two outputs first differ, as "x,y: RGBA and RGBA", or empty. Pixels are compared
// in the bytes their format holds (an output without alpha leaves its fourth byte unused).
std::string firstDifference(const Target& a, const Target& b) {
    const SDL_Surface& sa = *a.surface;
    const SDL_Surface& sb = *b.surface;
    const SDL_PixelFormat& f = *sa.format;
    const Uint32 used = f.Rmask | f.Gmask | f.Bmask | f.Amask;
    for (int y = 0; y < sa.h; ++y) {
        const auto* ra = static_cast<const uint8_t*>(sa.pixels) + static_cast<size_t>(y) * sa.pitch;
        const auto* rb = static_cast<const uint8_t*>(sb.pixels) + static_cast<size_t>(y) * sb.pitch;
        if (std::memcmp(ra, rb, static_cast<size_t>(sa.w) * 4) == 0) continue;
        for (int x = 0; x < sa.w; ++x)
            if ((reinterpret_cast<const Uint32*>(ra)[x] ^ reinterpret_cast<const Uint32*>(rb)[x]) &
                used) {
                char what[96];
                std::snprintf(what, sizeof what, "%d,%d: %02x%02x%02x%02x and %02x%02x%02x%02x", x,
                              y, ra[4 * x], ra[4 * x + 1], ra[4 * x + 2], ra[4 * x + 3], rb[4 * x],
                              rb[4 * x + 1], rb[4 * x + 2], rb[4 * x + 3]);
                return what;
            }
    }
    return "";
}

int64_t regionArea(const Renderer& r) {
    int64_t a = 0;
    for (const SDL_Rect& d : r.drawnRegions()) a += static_cast<int64_t>(d.w) * d.h;
    return a;
}

std::string sceneLibrary() {
    return (std::filesystem::path(VELMORIX_ASSETS_DIR).parent_path() / "tests" / "sdl" / "scene" /
            "library")
        .string();
}

TEST(ChangedRegions, EveryKindOfChangeDrawsTheSamePixelsAsAWholeFrame) {
    constexpr int kW = 540, kH = 960;
    Library lib = Library::loadDirectory(sceneLibrary());
    Stage stage{kW, kH};
    stage.background = 0x171D25;
    Target byRegions(lib, kW, kH), whole(lib, kW, kH);
    ASSERT_TRUE(byRegions.ok() && whole.ok()) << SDL_GetError();
    byRegions.renderer->setDrawChangedRegions(true);
    ClipPtr scene = Clip::create(lib, "testscene");
    scene->scaleX = scene->scaleY = kW / 600.0;
    scene->x = kW / 2.0;
    scene->y = kH / 2.0;
    stage.root().addChild(scene);
    scene->child("Velmorix").text = "Velmorix";
    // Stretched, the target is a scaled copy, which SDL samples by where a clip starts.
    scene->child("target").scaleX = 0.83;
    ClipPtr bar = Clip::rectangle(120, 30, 0xE04040, false);  // a turned rectangle
    bar->x = 100;
    bar->y = 600;
    bar->rotation = 30;
    bar->alpha = 0.7;
    stage.root().addChild(bar);
    ClipPtr fade = Clip::rectangle(kW, kH, 0xFFFFFF, false);
    fade->alpha = 0;
    stage.root().addChild(fade);
    Clip& bal = scene->child("bal");
    Clip& pot = scene->child("pot2");
    Clip& star = scene->child("star3");
    struct Change {
        const char* what;
        std::function<void()> make;
        bool small;  // touches a small part of the screen only
    };
    const Change changes[] = {
        {"the ball moves a pixel and a bit", [&] { bal.x += 1.3; }, true},
        {"the ball moves onto the pots", [&] { bal.y = 290; }, true},
        {"a pot grows over its neighbours", [&] { pot.scaleX = pot.scaleY = 0.92; }, true},
        {"a star turns", [&] { star.rotation += 7; }, true},
        {"the ball is stretched", [&] { bal.scaleX = 1.1; }, true},
        {"its scale eases", [&] { bal.scaleX = 1.15, bal.scaleY = 1.31; }, true},
        {"and eases on", [&] { bal.scaleX = bal.scaleY = 1.24; }, true},
        {"and on", [&] { bal.scaleX = bal.scaleY = 1.2; }, true},
        {"a pot moves half over the stretched target",
         [&] { scene->child("pot1").x = -80, scene->child("pot1").y = -120; }, true},
        {"a colour frame", [&] { scene->child("burnt").gotoAndStop(4); }, true},
        {"half transparent", [&] { scene->child("variant").alpha = 0.5; }, true},
        {"the ball goes under the pots",
         [&] { scene->addChildAt(bal.shared_from_this(), scene->childIndex(&pot)); }, true},
        {"and over everything again", [&] { scene->addChild(bal.shared_from_this()); }, true},
        {"a clip hides", [&] { scene->child("ghost").shown = false; }, true},
        {"a hidden one shows", [&] { scene->child("hidden").shown = true; }, true},
        {"the title changes", [&] { scene->child("Velmorix").text = "Velmorix!"; }, true},
        {"a turned rectangle turns and moves", [&] { bar->rotation = -20, bar->x = 230; }, true},
        {"the overlay comes up", [&] { fade->alpha = 0.4; }, false},
        {"and goes", [&] { fade->alpha = 0; }, false},
        {"the ball mirrored", [&] { bal.scaleX = -1.2; }, true},
        {"the screen moves", [&] { scene->x += 2; }, false},
    };
    byRegions.draw(stage);
    for (const Change& c : changes) {
        c.make();
        byRegions.draw(stage);
        whole.draw(stage);
        EXPECT_EQ(firstDifference(byRegions, whole), "") << c.what;
        const int64_t area = regionArea(*byRegions.renderer);
        if (c.small)
            EXPECT_TRUE(area > 0 && area < kW * kH / 3) << c.what << ": " << area << " pixels";
        else
            EXPECT_EQ(area, 0) << c.what << ": drawn whole";
        EXPECT_FALSE(byRegions.renderer->draw(stage)) << c.what << ": the same frame again";
    }
}

// Wholly opaque pictures leave out the clear and the copies they cover; drawn whole and by
// regions, every frame must still be the plain draw's, byte for byte, in an output with its
// own alpha, with the pictures' layout, and with none (a window's).
void leaveOutCovered(Uint32 format) {
    constexpr int kW = 540, kH = 960;
    Library lib = Library::loadDirectory(sceneLibrary());
    Stage stage{kW, kH};
    stage.background = 0x171D25;
    Target byRegions(lib, kW, kH, format), whole(lib, kW, kH, format), plain(lib, kW, kH, format);
    ASSERT_TRUE(byRegions.ok() && whole.ok() && plain.ok()) << SDL_GetError();
    byRegions.renderer->setDrawChangedRegions(true);
    plain.renderer->setLeaveOutCovered(false);
    auto add = [&](const char* symbol, double x, double y, double sx, double sy, int frame) {
        ClipPtr c = Clip::create(lib, symbol);
        c->x = x;
        c->y = y;
        c->scaleX = sx;
        c->scaleY = sy;
        c->gotoAndStop(frame);
        stage.root().addChild(c);
        return c;
    };
    // The square is wholly opaque, 100 units a side about its centre; the ball is round. A
    // large ball lies under everything, straight on the background once the square above it
    // goes: laid over the background once and copied as it is.
    ClipPtr soft = add("ball", 300, 560, 2.6, 2.6, 10);
    ClipPtr back = add("square", 270, 480, 9.7, 9.7, 5);  // the whole screen, one to one
    ClipPtr under = add("ball", 150, 120, 0.6, 0.6, 3);   // wholly under the lid
    ClipPtr lid = add("square", 150, 120, 1.6, 1.6, 8);
    ClipPtr half = add("ball", 370, 130, 1.6, 1.6, 12);  // its right half under a square
    ClipPtr halfCover = add("square", 470, 130, 1.0, 1.0, 2);
    ClipPtr dim = add("square", 150, 330, 1.2, 1.2, 6);  // a half-transparent ball over it
    ClipPtr ghost = add("ball", 150, 330, 0.7, 0.7, 9);
    ghost->alpha = 0.5;
    ClipPtr seen = add("ball", 390, 330, 0.9, 0.9, 20);  // under a half-transparent square
    ClipPtr glass = add("square", 390, 330, 1.1, 1.1, 4);
    glass->alpha = 0.5;
    ClipPtr low = add("ball", 20, 700, 0.8, 0.8, 7);  // under a stretched square's edge
    ClipPtr wall = add("square", 270, 700, 5.23, 5.17, 11);
    ClipPtr star = add("star", 531, 600, 0.3, 0.3, 1);     // crosses the stretched edge
    ClipPtr turned = add("ball", 420, 880, 0.5, 0.5, 15);  // under a turned square
    ClipPtr turner = add("square", 420, 880, 0.8, 0.8, 3);
    turner->rotation = 20;
    struct Change {
        const char* what;
        std::function<void()> make;
        int frames = 1;  // drawn this many times
    };
    const Change changes[] = {
        {"the ball under the lid moves and stays under it", [&] { under->x += 3.4; }},
        {"the background goes", [&] { back->shown = false; }},
        {"the soft ball lies on the background for a second", [] {}, 60},
        {"the background's colour changes", [&] { stage.background = 0x2A3140; }},
        {"and stays", [] {}, 40},
        {"the soft ball under everything slides half off the output", [&] { soft->x = -20; }},
        {"and stays there", [] {}, 40},
        {"the lid moves half off it", [&] { lid->x = 190.6; }},
        {"the half cover turns", [&] { halfCover->rotation = 10; }},
        {"and turns back", [&] { halfCover->rotation = 0; }},
        {"the glass clears", [&] { glass->alpha = 1; }},
        {"the star moves over the stretched edge", [&] { star->x = 528.3, star->y = 650; }},
        {"and to its other side", [&] { star->y = 900.6; }},
        {"the wall narrows to another edge", [&] { wall->scaleX = 5.2, wall->x = 270.4; }},
        {"and a little more", [&] { wall->scaleX = 5.185, wall->x = 270.13; }},
        {"the ball behind it moves", [&] { low->x = 24.5; }},
        {"the wall mirrored", [&] { wall->scaleY = -5.17; }},
        {"the turned square straightens", [&] { turner->rotation = 0; }},
        {"the background comes back stretched", [&] { back->shown = true, back->scaleY = 10.13; }},
        {"and half transparent", [&] { back->alpha = 0.6; }},
        {"and not quite the whole screen",
         [&] { back->alpha = 1, back->scaleX = back->scaleY = 5.3; }},
    };
    auto drawAll = [&] {
        byRegions.draw(stage);
        whole.draw(stage);
        plain.draw(stage);
    };
    drawAll();
    ASSERT_EQ(firstDifference(whole, plain), "") << "the first frame";
    // Drawn whole again onto a frame it drew: the ball under the lid is not copied at all, and
    // the background picture under everything leaves nothing to clear.
    std::vector<Renderer::Copy> left, all;
    whole.renderer->logCopies(&left);
    plain.renderer->logCopies(&all);
    whole.draw(stage);
    plain.draw(stage);
    whole.renderer->logCopies(nullptr);
    plain.renderer->logCopies(nullptr);
    std::set<SDL_Texture*> copied;
    for (const Renderer::Copy& c : left) copied.insert(c.tex);
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Renderer::Copy& c) {
        return c.kind == Renderer::Copy::Kind::Texture && !copied.count(c.tex);
    }));
    EXPECT_EQ(std::count_if(left.begin(), left.end(),
                            [](const Renderer::Copy& c) {
                                return c.kind != Renderer::Copy::Kind::Texture && c.colour.a > 0;
                            }),
              0);
    for (const Change& c : changes) {
        c.make();
        for (int f = 0; f < c.frames; ++f) {
            drawAll();
            ASSERT_EQ(firstDifference(whole, plain), "") << c.what << ": drawn whole";
            ASSERT_EQ(firstDifference(byRegions, plain), "") << c.what << ": drawn by regions";
        }
    }
}

TEST(ChangedRegions, WhatOpaquePicturesCoverIsLeftOutToTheVeryPixelsOfThePlainDraw) {
    for (Uint32 format :
         {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        ASSERT_NO_FATAL_FAILURE(leaveOutCovered(format));
    }
}

struct Replay {
    int32_t lvl;
    int w, h, cutout;
};

// Hint replays of a garden level, a flame thrower level, a feet and hammer level and the
// level with the most elements, from the level's entry to the hand-back after the hint, each
// tick drawn by regions beside the whole frame, and both beside the plain draw that leaves
// nothing out.
TEST(ChangedRegions, HintReplaysDrawnByRegionsMatchWholeFramesAfterEveryTick) {
    const Replay replays[] = {
        {12, 540, 960, 0}, {25, 600, 800, 0}, {79, 540, 960, 0}, {32, 1080, 2340, 120}};
    for (const Replay& rp : replays) {
        SCOPED_TRACE("level " + std::to_string(rp.lvl) + " at " + std::to_string(rp.w) + "x" +
                     std::to_string(rp.h));
        test::HarnessOptions options;
        options.width = rp.w;
        options.height = rp.h;
        options.cutout = rp.cutout;
        test::Harness h(options);
        Target byRegions(h.library, rp.w, rp.h), whole(h.library, rp.w, rp.h),
            plain(h.library, rp.w, rp.h);
        ASSERT_TRUE(byRegions.ok() && whole.ok() && plain.ok()) << SDL_GetError();
        byRegions.renderer->setDrawChangedRegions(true);
        plain.renderer->setLeaveOutCovered(false);
        h.game->startAtLevel(rp.lvl);
        int byRegion = 0, drawn = 0;
        int64_t pixelsDrawn = 0;
        // Both see every tick, so both follow the same scales on the move; the whole one
        // skips only the frames that change nothing at all.
        whole.renderer->setSkipUnchangedFrames(true);
        plain.renderer->setSkipUnchangedFrames(true);
        auto step = [&](int t) {
            h.tick();
            const bool changed = whole.draw(h.stage);
            plain.draw(h.stage);
            if (byRegions.draw(h.stage)) {
                ++drawn;
                const int64_t area = regionArea(*byRegions.renderer);
                byRegion += area > 0 ? 1 : 0;
                pixelsDrawn += area > 0 ? area : static_cast<int64_t>(rp.w) * rp.h;
            } else if (!changed) {
                return;
            }
            ASSERT_EQ(firstDifference(byRegions, whole), "") << "tick " << t;
            ASSERT_EQ(firstDifference(whole, plain), "") << "tick " << t << ": drawn plain";
        };
        for (int t = 0; t < 42; ++t) ASSERT_NO_FATAL_FAILURE(step(t));
        ASSERT_TRUE(h.press("buttonhint"));
        h.release(-1e9, -1e9);
        for (int t = 0; t < 5000; ++t) {
            ASSERT_NO_FATAL_FAILURE(step(t));
            if (h.ticker.has("resetnahintLoop")) break;
        }
        ASSERT_TRUE(h.ticker.has("resetnahintLoop"));
        for (int t = 0; t < 80; ++t) ASSERT_NO_FATAL_FAILURE(step(t));  // the hand-back
        // Most frames were drawn by regions, and far fewer pixels than whole frames.
        EXPECT_GT(byRegion, drawn / 2) << byRegion << " of " << drawn;
        EXPECT_LT(pixelsDrawn, static_cast<int64_t>(drawn) * rp.w * rp.h / 2);
    }
}

// Turned pictures drawn by the renderer's own sampling come out as SDL's own turned copy
// gives them, byte for byte: the level select's drum and the scene's pictures, however far
// turned, half transparent, partly off the output, into either kind of output.
TEST(TurnedPictures, SampledHereComeOutAsSdlsOwnTurnedCopyToTheByte) {
    Library game = Library::loadDirectory(std::string(VELMORIX_ASSETS_DIR) + "/library");
    Library scene = Library::loadDirectory(sceneLibrary());
    struct Case {
        const Library* lib;
        const char* symbol;
        double scale, x, y, alpha;
        int frame;
    };
    const Case cases[] = {
        {&game, "select_tandwiel", 1.8, 540, 620, 1, 1},    // the drum, 1080 wide
        {&game, "select_tandwiel", 0.9, 270, 480, 0.5, 1},  // half transparent, 540 wide
        {&game, "select_tandwiel", 0.9, 40, 900, 1, 1},     // mostly off the output
        {&scene, "ball", 1.3, 20, 300, 1, 5},               // a disc: no hole in it
        {&scene, "star", 0.6, 500, 30, 0.6, 1},
    };
    const double angles[] = {1.2, 13.7, 44.99, 90.0001, 133.3, -61.25, 179.4, -1.2};
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.symbol) + " into " + SDL_GetPixelFormatName(format));
            Stage stage{1080, 1240};
            stage.background = 0x171D25;
            Target here(*c.lib, 1080, 1240, format), sdl(*c.lib, 1080, 1240, format);
            ASSERT_TRUE(here.ok() && sdl.ok()) << SDL_GetError();
            sdl.renderer->setSampleTurnsHere(false);
            // Something under it to blend with.
            ClipPtr under = Clip::rectangle(700, 500, 0x80C040, false);
            under->x = 200;
            under->y = 300;
            stage.root().addChild(under);
            ClipPtr clip = Clip::create(*c.lib, c.symbol);
            clip->scaleX = clip->scaleY = c.scale;
            clip->x = c.x;
            clip->y = c.y;
            clip->alpha = c.alpha;
            clip->gotoAndStop(c.frame);
            stage.root().addChild(clip);
            for (double a : angles) {
                clip->rotation = a;
                here.draw(stage);
                sdl.draw(stage);
                ASSERT_EQ(firstDifference(here, sdl), "") << "turned by " << a;
            }
        }
}

// The level select in a window at 1080 x 2340, its drum turning and its balls tumbling: every
// frame drawn by regions comes out as the whole frame, and as the plain frame in which SDL turns
// the drum and blends every picture itself, in an output with its own alpha and in a window's.
TEST(TurnedPictures, TheLevelSelectDrawnByRegionsMatchesWholeFramesAfterEveryTick) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        test::HarnessOptions options;
        options.width = 1080;
        options.height = 2340;
        test::Harness h(options);
        Target byRegions(h.library, 1080, 2340, format), whole(h.library, 1080, 2340, format),
            sdl(h.library, 1080, 2340, format);
        ASSERT_TRUE(byRegions.ok() && whole.ok() && sdl.ok()) << SDL_GetError();
        byRegions.renderer->setDrawChangedRegions(true);
        byRegions.renderer->setSkipUnchangedFrames(true);
        sdl.renderer->setSampleTurnsHere(false);
        sdl.renderer->setLeaveOutCovered(false);
        h.game->hoogste = 23;
        h.game->lvl = 23;
        test::openLevelSelect(h);
        const int ticks = format == SDL_PIXELFORMAT_RGBA32 ? 90 : 50;
        int byRegion = 0;
        for (int t = 0; t < ticks; ++t) {
            h.tick();
            if (t == 40) {
                ASSERT_TRUE(h.press("buttonzu"));  // every ball jolted
            }
            byRegions.draw(h.stage);
            whole.draw(h.stage);
            sdl.draw(h.stage);
            byRegion += regionArea(*byRegions.renderer) > 0 ? 1 : 0;
            ASSERT_EQ(firstDifference(byRegions, whole), "") << "tick " << t;
            ASSERT_EQ(firstDifference(whole, sdl), "") << "tick " << t << ": SDL's own draw";
        }
        EXPECT_GT(byRegion, ticks * 2 / 3);
    }
}

}  // namespace
}  // namespace vx::sdl
