// The renderer, drawn with SDL's software renderer into memory: colour frames through the
// palette, shown flags, alpha, transforms, draw order, the overlay, and the texture cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "assets_dir.h"
#include "platform/display.h"
#include "platform/library.h"
#include "platform/palette.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/turn.h"

namespace vx::sdl {
namespace {

std::string sceneLibrary() {
    return (std::filesystem::path(VELMORIX_ASSETS_DIR).parent_path() / "tests" / "sdl" / "scene" /
            "library")
        .string();
}

int channel(uint32_t rgb, int i) { return static_cast<int>((rgb >> (16 - 8 * i)) & 0xFF); }

// Colours match when every channel is within `tol` (anti-aliasing, blending rounding).
::testing::AssertionResult near(uint32_t got, uint32_t want, int tol = 3) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(channel(got, i) - channel(want, i)) > tol)
            return ::testing::AssertionFailure()
                   << "got " << palette::hex(got) << ", want " << palette::hex(want);
    return ::testing::AssertionSuccess();
}

uint32_t blend(uint32_t over, uint32_t under, double a) {
    uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
        const double c = channel(over, i) * a + channel(under, i) * (1 - a);
        out |= static_cast<uint32_t>(c + 0.5) << (16 - 8 * i);
    }
    return out;
}

constexpr uint32_t kBg = palette::kStageBackground;

struct Render : ::testing::Test {
    Library lib = Library::loadDirectory(sceneLibrary());
    Stage stage{600, 800};
    Offscreen out{lib, 600, 800};

    void SetUp() override {
        ASSERT_TRUE(out.ok()) << SDL_GetError();
        stage.background = kBg;
    }
    ClipPtr add(const std::string& symbol, double x, double y) {
        ClipPtr c = Clip::create(lib, symbol);
        c->x = x;
        c->y = y;
        stage.root().addChild(c);
        return c;
    }
    uint32_t at(int x, int y) { return out.pixel(x, y); }
};

TEST(SizedSvg, TheRootItselfGetsTheBoxHoweverItsTagIsWritten) {
    // A comment that looks like a root before the real one, and attributes on lines of their
    // own: the root's own width, height and viewBox go, its other attributes stay.
    const std::string svg =
        "<?xml version=\"1.0\"?><!-- <svg width=\"9\"> --><svg\n\twidth='10' height = \"20\"\n"
        "viewBox=\"0 0 10 20\" id=\"a\"\n><path d=\"M0 0\"/></svg>";
    EXPECT_EQ(Renderer::sizedSvg(svg, -1, -2, 12, 24),
              "<?xml version=\"1.0\"?><!-- <svg width=\"9\"> --><svg id=\"a\" "
              "viewBox=\"-1 -2 12 24\"><path d=\"M0 0\"/></svg>");
    EXPECT_EQ(Renderer::sizedSvg("<svg viewBox='0 0 1 1'/>", 0, 0, 2, 2),
              "<svg viewBox=\"0 0 2 2\"/>");
}

TEST_F(Render, APaintedRegionShowsItsFramesColourAndGroup) {
    // The square is the placeholder fill all over, with the raw / burnt / variant groups as a
    // 20-unit patch in its top-left corner.
    struct Case {
        int frame;
        uint32_t body, corner;
    };
    const Case cases[] = {
        {1, palette::kUnpainted, 0xC8BCA8},                    // unpainted: the raw texture shows
        {2, palette::kColours[0], palette::kColours[0]},       // red, no group
        {3, palette::kColours[1], palette::kColours[1]},       // blue
        {8, palette::kColours[6], palette::kColours[6]},       // white
        {9, palette::kColours[7], palette::kColours[7]},       // mixed purple
        {13, palette::burnt(palette::kColours[1]), 0x000000},  // burnt blue with char marks
        {25, palette::kColours[3], 0xFFFFFF},                  // variant green with its pattern
    };
    ClipPtr sq = add("square", 300, 400);
    for (const Case& c : cases) {
        sq->gotoAndStop(c.frame);
        out.draw(stage);
        EXPECT_TRUE(near(at(300, 400), c.body)) << "frame " << c.frame;
        EXPECT_TRUE(near(at(260, 360), c.corner)) << "frame " << c.frame;
    }
    // Unpainted and white stay told apart.
    EXPECT_NE(palette::framePaint(1).rgb, palette::framePaint(8).rgb);
}

TEST_F(Render, HiddenClipsAndClipsUnderAHiddenParentDrawNothing) {
    ClipPtr sq = add("square", 150, 150);
    ClipPtr holder = add("holder", 450, 450);
    sq->shown = false;
    holder->shown = false;
    out.draw(stage);
    EXPECT_TRUE(near(at(150, 150), kBg, 0));
    EXPECT_TRUE(near(at(450, 450), kBg, 0));
    holder->shown = true;
    out.draw(stage);
    EXPECT_TRUE(near(at(450, 450), palette::kUnpainted));
}

TEST_F(Render, AlphaBlendsAndMultipliesDownTheTree) {
    ClipPtr sq = add("square", 150, 400);
    sq->gotoAndStop(8);  // white
    sq->alpha = 0.5;
    ClipPtr holder = add("holder", 450, 400);
    holder->alpha = 0.5;
    holder->child("inner").alpha = 0.5;
    holder->child("inner").gotoAndStop(8);
    out.draw(stage);
    const uint32_t white = palette::kColours[6];
    EXPECT_TRUE(near(at(150, 400), blend(white, kBg, 0.5)));
    EXPECT_TRUE(near(at(450, 400), blend(white, kBg, 0.25)));
}

TEST_F(Render, TransformsPutArtWhereSceneUnitsSay) {
    // The bar runs 100 units along its x axis from its origin, 20 units thick, centred on the
    // axis; the flag is the same bar hanging below the axis (y 0 to 20).
    const uint32_t green = 0x20C020;
    struct Case {
        const char* what;
        const char* symbol;
        double rotation, scaleX, scaleY;
        int inX, inY, outX, outY;  // a pixel on the bar, and one it must have left
    };
    const Case cases[] = {
        {"plain", "bar", 0, 1, 1, 390, 400, 300, 420},
        {"quarter turn clockwise, twice as long", "bar", 90, 2, 1, 300, 580, 390, 400},
        {"half turn", "bar", 180, 1, 1, 210, 400, 390, 400},
        {"mirrored", "bar", 0, -1, 1, 210, 400, 390, 400},
        {"mirrored and turned", "bar", 90, -1, 1, 300, 310, 300, 490},
        {"thicker", "bar", 0, 1, 3, 350, 428, 350, 436},
        {"flag", "flag", 0, 1, 1, 350, 415, 350, 395},
        {"flag upside down", "flag", 0, 1, -1, 350, 385, 350, 405},
        {"flag turned a quarter", "flag", 90, 1, 1, 285, 450, 315, 450},
        {"flag mirrored and turned", "flag", 90, 1, -1, 315, 450, 285, 450},
    };
    for (const Case& c : cases) {
        while (!stage.root().children().empty())
            stage.root().removeChild(stage.root().children().back());
        ClipPtr bar = add(c.symbol, 300, 400);
        bar->rotation = c.rotation;
        bar->scaleX = c.scaleX;
        bar->scaleY = c.scaleY;
        out.draw(stage);
        EXPECT_TRUE(near(at(c.inX, c.inY), green, 6)) << c.what;
        EXPECT_TRUE(near(at(c.outX, c.outY), kBg, 6)) << c.what;
    }
}

TEST_F(Render, AScreenScaledToTheStagePlacesChildrenInSceneUnits) {
    // A screen 600 units wide on a 540-pixel stage: scene point (x, y) is at pixel
    // (270 + 0.9 x, 400 + 0.9 y).
    ClipPtr screen = Clip::container("screen");
    screen->scaleX = screen->scaleY = 0.9;
    screen->x = 270;
    screen->y = 400;
    stage.root().addChild(screen);
    ClipPtr sq = Clip::create(lib, "square");
    sq->x = 200;
    sq->y = -300;
    sq->rotation = 45;
    sq->scaleX = sq->scaleY = 0.5;
    sq->gotoAndStop(4);
    screen->addChild(sq);
    out.draw(stage);
    const int cx = 270 + 180, cy = 400 - 270;
    EXPECT_TRUE(near(at(cx, cy), palette::kColours[2]));
    // A diamond now: 25 scene units (22.5 px) half-width along the axes still inside, the
    // unrotated square's corner (22.5, 22.5) px outside.
    EXPECT_TRUE(near(at(cx + 28, cy), palette::kColours[2]));
    EXPECT_TRUE(near(at(cx + 20, cy - 20), kBg));
}

TEST_F(Render, ArtAboveItsChildrenCoversThem) {
    add("cover", 300, 400);  // a square drawn above its child bar, which crosses its centre
    out.draw(stage);
    // Not a paintable symbol, so the square shows as authored, placeholder and all.
    EXPECT_TRUE(near(at(320, 400), palette::kPlaceholder));
    EXPECT_TRUE(near(at(380, 400), 0x20C020, 6));  // the bar where the square does not reach
}

TEST_F(Render, TheWhiteOverlayCoversTheWholeStage) {
    add("square", 300, 400)->gotoAndStop(2);
    ClipPtr fade = Clip::rectangle(stage.width(), stage.height(), 0xFFFFFF, true);
    stage.root().addChild(fade);
    out.draw(stage);
    for (auto [x, y] : {std::pair{0, 0}, {599, 0}, {0, 799}, {599, 799}, {300, 400}})
        EXPECT_TRUE(near(at(x, y), 0xFFFFFF, 0)) << x << "," << y;
    fade->alpha = 0.3;
    out.draw(stage);
    EXPECT_TRUE(near(at(300, 400), blend(0xFFFFFF, palette::kColours[0], 0.3)));
    EXPECT_TRUE(near(at(5, 5), blend(0xFFFFFF, kBg, 0.3)));
}

TEST_F(Render, AWindowSkipsAFrameThatChangesNothingAndDrawsOneThatDoes) {
    Renderer& r = out.renderer();
    r.setSkipUnchangedFrames(true);
    ClipPtr a = add("square", 150, 150);
    ClipPtr fade = Clip::rectangle(100, 100, 0xFFFFFF, false);
    stage.root().addChild(fade);
    EXPECT_TRUE(r.draw(stage));  // the first frame
    EXPECT_FALSE(r.draw(stage));
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a clip moves", [&] { a->x += 1; }},
        {"its frame", [&] { a->gotoAndStop(3); }},
        {"its alpha", [&] { a->alpha = 0.5; }},
        {"a rectangle's alpha", [&] { fade->alpha = 0.5; }},
        {"a clip hides", [&] { a->shown = false; }},
        {"the background", [&] { stage.background = 0x000000; }},
        {"the output lost its pixels", [&] { r.invalidate(); }},
    };
    for (const Change& c : changes) {
        c.make();
        EXPECT_TRUE(r.draw(stage)) << c.what;
        EXPECT_FALSE(r.draw(stage)) << c.what << ", drawn again";
    }
    EXPECT_TRUE(r.draw(stage, 2)) << "another placement";
}

TEST_F(Render, APictureIsRasterisedOncePerColourAndDrawnScale) {
    ClipPtr a = add("square", 150, 150);
    ClipPtr b = add("square", 450, 150);
    a->gotoAndStop(3);
    b->gotoAndStop(3);
    out.draw(stage);
    EXPECT_EQ(out.renderer().rasterisations(), 1u);
    out.draw(stage);
    EXPECT_EQ(out.renderer().rasterisations(), 1u);
    b->gotoAndStop(4);  // another colour
    out.draw(stage);
    EXPECT_EQ(out.renderer().rasterisations(), 2u);
    a->scaleX = a->scaleY = 0.98;  // another size: made at that size, to stay sharp
    out.draw(stage);
    out.draw(stage);
    EXPECT_EQ(out.renderer().rasterisations(), 3u);
    a->scaleX = a->scaleY = 2;  // a sharper picture
    out.draw(stage);
    EXPECT_EQ(out.renderer().rasterisations(), 4u);
    // A scale that eases frame after frame is drawn from a handful of scale steps, and made at
    // its own size again once it rests.
    for (int f = 1; f <= 60; ++f) {
        a->scaleX = a->scaleY = 2 + f / 60.0;
        out.draw(stage);
    }
    EXPECT_LE(out.renderer().rasterisations(), 4u + 1 + 10 + 1);  // log2(1.5) x 16 < 10 steps
    const size_t moving = out.renderer().rasterisations();
    out.draw(stage);
    out.draw(stage);
    EXPECT_EQ(out.renderer().rasterisations(), moving + 1);
    // Frames that look the same share a texture: 10 and 30 are no colour frames and draw
    // unpainted, like frame 1.
    EXPECT_EQ(Renderer::paintKey(1), Renderer::paintKey(10));
    EXPECT_EQ(Renderer::paintKey(1), Renderer::paintKey(30));
}

TEST_F(Render, ArtIsSharpAtTheScaleItIsDrawnAt) {
    // The square's 100 units at 0.9 are exactly the 90 pixels 255 to 344 (and 355 to 444
    // down): its edge pixels are its colour, with no blur into the pixels beside them.
    ClipPtr sq = add("square", 300, 400);
    sq->gotoAndStop(2);
    for (double scale : {0.9, 1.36}) {
        sq->scaleX = sq->scaleY = scale;
        out.draw(stage);
        out.draw(stage);
        const int half = static_cast<int>(std::lround(50 * scale));
        for (auto [x, y, want] : {std::tuple{300 - half, 400, palette::kColours[0]},
                                  {300 + half - 1, 400, palette::kColours[0]},
                                  {300, 400 + half - 1, palette::kColours[0]},
                                  {300 - half - 1, 400, kBg},
                                  {300 + half, 400, kBg},
                                  {300, 400 + half, kBg}})
            EXPECT_TRUE(near(at(x, y), want, 2)) << "scale " << scale << " at " << x << "," << y;
        // What was drawn is the picture made at 2 x `half` pixels, not one made larger and
        // shrunk.
        const size_t made = out.renderer().rasterisations();
        int w = 0, h = 0;
        SDL_QueryTexture(out.renderer().artTexture(sq->symbol()->art.front(), 2, scale), nullptr,
                         nullptr, &w, &h);
        EXPECT_EQ(out.renderer().rasterisations(), made) << "scale " << scale;
        EXPECT_EQ(w, 2 * half) << "scale " << scale;
        EXPECT_EQ(h, 2 * half) << "scale " << scale;
    }
}

TEST_F(Render, TextFieldsDrawTheirText) {
    Library tl;
    tl.addDocument(R"({"symbols": {"label": {"text": {"size": 40, "color": "#ffffff"}}}})",
                   "t.json");
    tl.validate();
    ClipPtr label = Clip::create(tl, "label");
    label->x = 300;
    label->y = 400;
    label->text = "MMMM";
    stage.root().addChild(label);
    out.draw(stage);
    int white = 0, above = 0;
    for (int x = 200; x < 400; ++x) {
        white += near(at(x, 400), 0xFFFFFF, 10) ? 1 : 0;
        above += near(at(x, 360), kBg, 0) ? 0 : 1;
    }
    EXPECT_GT(white, 20);  // strokes across the middle line
    EXPECT_EQ(above, 0);   // and nothing a whole text height above it
}

TEST(PaintedSvg, ReplacesThePlaceholderInAnyCaseAndNothingElse) {
    const std::string svg =
        R"(<rect fill="#FF00ff"/><rect fill="#f0f"/><rect fill="#f0f0f0"/><rect fill="#ff00ffaa"/>)"
        R"(<g id="burnt" display="none"/><g id="raw" display="none"/>)";
    const std::string s = Renderer::paintedSvg(svg, 12);
    const std::string red = palette::hex(palette::burnt(palette::kColours[0]));
    EXPECT_EQ(s, "<rect fill=\"" + red + "\"/><rect fill=\"" + red +
                     R"("/><rect fill="#f0f0f0"/><rect fill="#ff00ffaa"/>)"
                     R"(<g id="burnt" display="inline"/><g id="raw" display="none"/>)");
}

TEST(OpaqueBounds, HoldEveryPixelThatIsNotFullyTransparent) {
    struct Case {
        std::vector<std::pair<int, int>> seen;  // pixels with some alpha, on an 8 x 6 picture
        SDL_Rect want;
    };
    const Case cases[] = {
        {{}, {0, 0, 0, 0}},                        // nothing to draw
        {{{3, 2}}, {3, 2, 1, 1}},                  // one pixel
        {{{0, 0}, {7, 5}}, {0, 0, 8, 6}},          // opposite corners: all of it
        {{{2, 1}, {5, 1}, {4, 4}}, {2, 1, 4, 4}},  // a scatter
    };
    for (const Case& c : cases) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));  // white, see-through
        for (auto [x, y] : c.seen) {
            const SDL_Rect px{x, y, 1, 1};
            SDL_FillRect(s, &px, SDL_MapRGBA(s->format, 0, 0, 0, 1));
        }
        const SDL_Rect got = Renderer::opaqueBounds(*s);
        EXPECT_EQ(std::tie(got.x, got.y, got.w, got.h),
                  std::tie(c.want.x, c.want.y, c.want.w, c.want.h))
            << c.seen.size() << " pixels";
        SDL_FreeSurface(s);
    }
}

TEST(SolidBounds, AreTheLargestWhollyOpaqueRectangleInside) {
    struct Case {
        const char* what;
        SDL_Rect solid;                         // alpha 255 on an 8 x 6 picture, 254 elsewhere
        std::vector<std::pair<int, int>> gaps;  // and back to 254
        SDL_Rect within, want;
    };
    const SDL_Rect all{0, 0, 8, 6};
    const Case cases[] = {
        {"wholly opaque", all, {}, all, all},
        {"nearly opaque is not", {0, 0, 0, 0}, {}, all, {0, 0, 0, 0}},
        {"one gap: the rows below it", all, {{2, 1}}, all, {0, 2, 8, 4}},
        {"a gap in each corner", all, {{0, 0}, {7, 0}, {0, 5}, {7, 5}}, all, {1, 0, 6, 6}},
        {"a block among gaps", {2, 1, 3, 4}, {}, all, {2, 1, 3, 4}},
        {"only inside what is asked", all, {}, {1, 2, 5, 3}, {1, 2, 5, 3}},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 254));
        if (c.solid.w > 0) SDL_FillRect(s, &c.solid, SDL_MapRGBA(s->format, 10, 20, 30, 255));
        for (auto [x, y] : c.gaps) {
            const SDL_Rect px{x, y, 1, 1};
            SDL_FillRect(s, &px, SDL_MapRGBA(s->format, 10, 20, 30, 254));
        }
        const SDL_Rect got = Renderer::solidBounds(*s, c.within);
        EXPECT_EQ(std::tie(got.x, got.y, got.w, got.h),
                  std::tie(c.want.x, c.want.y, c.want.w, c.want.h))
            << c.what;
        SDL_FreeSurface(s);
    }
}

TEST(ShowingBands, LeaveOutWhatALargeSeeThroughPictureDoesNotShow) {
    // A 320 x 320 picture: a rim 20 pixels wide along its left and right edges, then a
    // wholly shown one, then a small one.
    auto picture = [](int w, int h, bool rimOnly) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        const SDL_Rect left{0, 0, 20, h}, right{w - 20, 0, 20, h};
        SDL_FillRect(s, rimOnly ? &left : nullptr, SDL_MapRGBA(s->format, 200, 200, 200, 40));
        if (rimOnly) SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 200, 200, 200, 40));
        return SurfacePtr(s);
    };
    const SurfacePtr rim = picture(320, 320, true);
    const std::vector<SDL_Rect> bands = Renderer::showingBands(*rim, SDL_Rect{0, 0, 320, 320});
    ASSERT_EQ(bands.size(), 40u);  // 20 bands of 16 rows, each its two rims
    for (size_t i = 0; i < bands.size(); ++i) {
        const SDL_Rect& b = bands[i];
        EXPECT_EQ(std::tie(b.x, b.y, b.w, b.h),
                  std::make_tuple(i % 2 ? 300 : 0, static_cast<int>(i / 2) * 16, 20, 16));
    }
    EXPECT_TRUE(
        Renderer::showingBands(*picture(320, 320, false), SDL_Rect{0, 0, 320, 320}).empty());
    EXPECT_TRUE(Renderer::showingBands(*picture(200, 200, true), SDL_Rect{0, 0, 200, 200}).empty());
}

// The turned copy's sampling, two pixels at a time, against SDL's own one pixel at a time, on
// pictures of noise (every channel and alpha anything) turned by many angles, about centres on
// and off the pixel grid, rows and parts of rows run from any column to any other.
TEST(Turn, SamplesRowsAsSdlDoesPixelByPixel) {
    std::mt19937 rng(7);
    for (int k = 0; k < 40; ++k) {
        const int w = 3 + static_cast<int>(rng() % 90), h = 3 + static_cast<int>(rng() % 90);
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
        for (uint32_t& p : pixels) p = rng();
        const double degrees = -180 + 360.0 * (rng() % 100000) / 100000.0;
        const SDL_FPoint centre{static_cast<float>(rng() % (10 * w)) / 10,
                                static_cast<float>(rng() % (10 * h)) / 10};
        const std::optional<Turn> t = Turn::of(w, h, degrees, centre);
        ASSERT_TRUE(t.has_value()) << degrees;
        const auto* bytes = reinterpret_cast<const uint8_t*>(pixels.data());
        std::vector<uint32_t> fast(static_cast<size_t>(t->box.w)), plain(fast.size());
        for (int j = 0; j < t->box.h; ++j) {
            // The whole row from about its start, and a part of it anywhere (starting or
            // ending inside the picture, or wholly outside it).
            const int spans[2][2] = {{static_cast<int>(rng() % 3), t->box.w},
                                     {static_cast<int>(rng() % t->box.w), 0}};
            for (const auto& span : spans) {
                const int i0 = span[0];
                const int i1 =
                    span[1] > 0 ? span[1] : i0 + static_cast<int>(rng() % (t->box.w - i0 + 1));
                t->sampleRow(bytes, 4 * w, j, i0, i1, fast.data());
                t->sampleRowPlain(bytes, 4 * w, j, i0, i1, plain.data());
                ASSERT_TRUE(std::equal(fast.begin(), fast.begin() + (i1 - i0), plain.begin()))
                    << w << "x" << h << " turned by " << degrees << ", row " << j << " from " << i0
                    << " to " << i1;
            }
        }
    }
    EXPECT_FALSE(Turn::of(10, 10, 90, SDL_FPoint{5, 5}).has_value());  // SDL's other path
    EXPECT_FALSE(Turn::of(10, 10, -180, SDL_FPoint{5, 5}).has_value());
}

TEST(Turn, FindsTheRingAPicturesPixelsLieIn) {
    // A 40 x 40 picture with a ring of radius 10 to 15 about (20, 20), and one about a
    // centre off the ring's.
    constexpr int n = 40;
    std::vector<uint32_t> pixels(n * n, 0x00FFFFFF);  // see-through, whatever its colour
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double r = std::hypot(x + 0.5 - 20, y + 0.5 - 20);
            if (r >= 10 && r <= 15) pixels[static_cast<size_t>(y) * n + x] = 0x01000000;
        }
    const auto* bytes = reinterpret_cast<const uint8_t*>(pixels.data());
    const Ring ring = ringAbout(bytes, 4 * n, n, n, 3, SDL_FPoint{20, 20});
    EXPECT_NEAR(ring.inner, 10, 0.75);
    EXPECT_NEAR(ring.outer, 15, 0.75);
    const Ring off = ringAbout(bytes, 4 * n, n, n, 3, SDL_FPoint{30, 20});
    EXPECT_LT(off.inner, 1);  // the ring passes through it
    EXPECT_NEAR(off.outer, 25, 0.75);
    std::fill(pixels.begin(), pixels.end(), 0x00FFFFFF);
    EXPECT_TRUE(ringAbout(bytes, 4 * n, n, n, 3, SDL_FPoint{20, 20}).empty());
}

}  // namespace
}  // namespace vx::sdl
