// Every screen keeps its elements off the display's edges, on every shape of display: nothing
// the game places draws nearer a side edge than the corner buttons reach (21 scene units in),
// nor nearer the top or bottom edge than the buttons on the edge margin do (12 in). A screen's
// own backdrop may run to the edges; so may the falling balls of the pile, whose walls and
// floor are the edges themselves.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/offscreen.h"
#include "platform/sdl/window.h"
#include "shell/screen_table.h"
#include "support/game_level.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx {
namespace {

// Scene units kept clear at the left and right edges, and at the top and bottom edges: the
// buttons' reach less a pixel or two of their soft rims.
constexpr double kSideAir = 18;
constexpr double kTopBottomAir = 10;

struct Shape {
    const char* name;
    int w, h, cutout;  // the display, as the device gives it
};

const Shape kShapes[] = {
    {"small phone", 360, 640, 0},
    {"tablet 4:3", 768, 1024, 0},
    {"phone with a cut-out", 540, 960, 80},
    {"landscape", 1280, 720, 0},
};

struct Screen {
    const char* name;
    std::function<void(test::Harness&)> open;  // brings the screen to the moment looked at
};

void toLevel(test::Harness& h, int level, const std::vector<std::string>& presses = {}) {
    h.game->startAtLevel(level);
    h.tick(test::kEntryTicks + 40);
    for (const std::string& p : presses) {
        EXPECT_TRUE(h.press(p)) << p;
        h.tick(60);
    }
}

void fromLevelSelect(test::Harness& h, const char* button) {
    test::openLevelSelect(h);
    h.tick(20);
    if (!button) return;
    ASSERT_TRUE(h.press(button));
    h.tick(12);
}

// The pile's balls are left out: they fall in from above and out through the bottom.
void hidePile(Clip& screen) {
    for (const ClipPtr& c : screen.children())
        if (c->name().rfind("bal", 0) == 0 && c->name().size() <= 5) c->shown = false;
}

const Screen kScreens[] = {
    {"level 44 (both glasses, the feet and the hammer)", [](auto& h) { toLevel(h, 44); }},
    {"level 77 (the ghost, the helmet and strap b)", [](auto& h) { toLevel(h, 77); }},
    {"level 100 (the b pieces)", [](auto& h) { toLevel(h, 100); }},
    {"level 1 solved in two (the stars, retry and next)",
     [](auto& h) {
         toLevel(h, 1, {"verfbutton1", "verfbutton3"});
         h.tick(200);
     }},
    {"level select", [](auto& h) { fromLevelSelect(h, nullptr); }},
    {"settings", [](auto& h) { fromLevelSelect(h, "buttonconfig"); }},
    {"info", [](auto& h) { fromLevelSelect(h, "buttoninfo"); }},
    {"balls gallery",
     [](auto& h) {
         ASSERT_TRUE(test::openBallsGallery(h, {3, 2, 1, 3, 3, 2, 3, 1, 3, 3}, 11));
     }},
    {"title intro, the pots and the ball",
     [](auto& h) {
         test::dropStartUp(h);
         h.game->pauzetel = -1;
         h.game->initIntro();
         h.tick(100);
     }},
    {"title intro, the title",
     [](auto& h) {
         test::dropStartUp(h);
         h.game->pauzetel = -1;
         h.game->initIntro();
         h.tick(200);
     }},
    {"interlude of 100, the burst at its widest",
     [](auto& h) {
         test::dropStartUp(h);
         h.game->lvl = 101;
         h.game->initTussen99();
         h.game->pauzetel += 1;
         hidePile(*h.game->sceneScherm);
         h.tick(10);
     }},
    {"end screen, every control shown",
     [](auto& h) {
         test::dropStartUp(h);
         for (int lv = 1; lv <= 100; ++lv) h.game->starsarray[static_cast<size_t>(lv)] = 3;
         h.game->backstatus = BACK_END;
         h.game->initEindscherm();
         h.tick(400);
     }},
};

// Pixels in the band round the portrait stage where the screen with its elements differs from
// its backdrop alone. `where` says where the first one lies.
int crossings(test::Harness& h, const Shape& s, std::string& where) {
    int stageW = 0, stageH = 0;
    sdl::portraitStage(s.w, s.h, stageW, stageH);
    const sdl::StagePlacement p = sdl::placeStage(stageW, stageH, s.w, s.h);
    sdl::Offscreen whole(h.library, s.w, s.h), bare(h.library, s.w, s.h);
    if (!whole.ok() || !bare.ok()) return -1;
    h.game->removeFadeOverlay();
    Clip& screen = *h.game->sceneScherm;
    whole.draw(h.stage, p.scale, p.offsetX, p.offsetY);
    std::vector<bool> shown;
    for (const ClipPtr& c : screen.children()) {
        shown.push_back(c->shown);
        c->shown = false;
    }
    bare.draw(h.stage, p.scale, p.offsetX, p.offsetY);
    for (size_t i = 0; i < shown.size(); ++i) screen.children()[i]->shown = shown[i];

    const double k = h.game->scalefactor * p.scale;
    const int x0 = static_cast<int>(std::lround(p.offsetX)), y0 = static_cast<int>(p.offsetY);
    const int w = static_cast<int>(std::lround(stageW * p.scale));
    const int ht = static_cast<int>(std::lround(stageH * p.scale));
    const int side = static_cast<int>(std::floor(kSideAir * k));
    const int edge = static_cast<int>(std::floor(kTopBottomAir * k));
    int n = 0;
    for (int y = y0; y < y0 + ht; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const bool inBand =
                x < x0 + side || x >= x0 + w - side || y < y0 + edge || y >= y0 + ht - edge;
            if (!inBand || whole.pixel(x, y) == bare.pixel(x, y)) continue;
            if (n++ == 0)
                where = "(" + std::to_string((x - x0 - w / 2.0) / k) + ", " +
                        std::to_string((y - y0 - ht / 2.0) / k) + ") in scene units";
        }
    return n;
}

TEST(EdgeAirRender, NoElementComesNearerTheEdgesThanTheCornerButtons) {
    for (const Shape& s : kShapes) {
        int stageW = 0, stageH = 0;
        sdl::portraitStage(s.w, s.h, stageW, stageH);
        for (const Screen& sc : kScreens) {
            SCOPED_TRACE(std::string(sc.name) + " on the " + s.name);
            test::HarnessOptions o;
            o.width = stageW;
            o.height = stageH;
            o.cutout = s.cutout;
            o.reuseLibrary = true;
            test::Harness h(o);
            sc.open(h);
            ASSERT_TRUE(h.game->sceneScherm);
            std::string where;
            EXPECT_EQ(crossings(h, s, where), 0) << "first at " << where;
        }
    }
}

}  // namespace
}  // namespace vx
