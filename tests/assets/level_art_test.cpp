// The level scene's art in the game's own library: every clip the game reaches is there with
// every frame the game sends it to, the tools' animations come to rest by themselves, and the
// layout keeps the tools one level offers apart and out of the way of the box and the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/ball.h"
#include "catalogue/elements.h"
#include "catalogue/level_scene.h"
#include "catalogue/levels.h"
#include "catalogue/tools.h"
#include "support/harness.h"

namespace vx {
namespace {

const Library& gameLibrary() {
    static const Library lib = Library::loadDirectory(test::gameLibraryDir());
    return lib;
}

ClipPtr freshScene() { return Clip::create(gameLibrary(), "spel"); }

TEST(LevelArt, TheSceneAndBothBallsBindEveryClipTheGameFinds) {
    ClipPtr spel = freshScene();
    EXPECT_NO_THROW(bindLevelScene(*spel));
    for (const char* path : {"bal", "spr_doosvoor.bal"}) {
        Ball ball;
        EXPECT_NO_THROW(ball.bind(spel->child(path).shared_from_this())) << path;
    }
}

TEST(LevelArt, EveryClipHasTheFramesTheGameSendsItTo) {
    ClipPtr spel = freshScene();
    Clip& bal = spel->child("bal");
    // Paintable regions take colour, burnt and variant frames up to 29.
    for (int i = 0; i < kPaintableCount; ++i) {
        const std::string name(partName(static_cast<Part>(i)));
        EXPECT_GE(bal.child(name).totalFrames(), 29) << name;
    }
    struct Need {
        const char* path;
        int frames;
    };
    const Need needs[] = {
        // growth pictures
        {"bal.zaad", 4},
        {"bal.zaad2", 1},
        {"bal.zaadb", 3},
        {"bal.gras", 9},
        {"bal.gras2", 6},
        {"bal.grasb", 3},
        {"bal.grasb2", 3},
        {"bal.bloemenwit1", 3},
        {"bal.bloemenwit4", 3},
        {"bal.bloemenblauw1", 3},
        {"bal.bloemenblauw4", 3},
        // worn parts' display frames
        {"bal.spin", 5},
        {"bal.spinb", 5},
        {"bal.brilmini", 6},
        {"bal.brilminivoor", 6},
        {"bal.bril", 6},
        {"bal.riemv", 3},
        {"bal.voetl", 3},
        {"bal.voetr", 3},
        {"bal.ghost", 4},
        {"bal.ghosttop", 4},
        {"bal.ghostbottom", 4},
        {"bal.beanie", 4},
        // colour children and shape children
        {"bal.fliptop", 9},
        {"bal.voetl.voet", 9},
        {"bal.voetr.voet", 9},
        {"bal.b2.vorm.vorm", 2},
        {"bal.oogbig2.oog", 2},
        {"bal.holbottoml.hol", 3},
        {"bal.holbottomr.hol", 3},
        // the box, its label and digits, the pots, stars and the hint's bulb
        {"spr_doos", 27},
        {"spr_doosvoor", 27},
        {"spr_doosvoor.blad", 2},
        {"spr_doosvoor.digit1", 10},
        {"spr_doosvoor.digit2", 10},
        {"spr_doosvoor.digit3", 10},
        {"verf1.verf", 13},
        {"verf5.verf", 13},
        {"stars.star1", 2},
        {"stars.star3", 2},
        {"buttonhint.bulb", 2},
    };
    for (const Need& n : needs) EXPECT_GE(spel->child(n.path).totalFrames(), n.frames) << n.path;
    // Every part of the target ball has as many frames as the ball's.
    Clip& target = spel->child("spr_doosvoor.bal");
    for (int i = 0; i < kPartCount; ++i) {
        const std::string name(partName(static_cast<Part>(i)));
        EXPECT_EQ(target.child(name).totalFrames(), bal.child(name).totalFrames()) << name;
    }
}

TEST(LevelArt, PaintablePicturesCarryThePlaceholderAndTheirHiddenLooks) {
    const Library& lib = gameLibrary();
    ASSERT_FALSE(lib.artDir.empty());
    int pictures = 0;
    for (const auto& [name, sym] : lib.symbols()) {
        if (!sym.paint) continue;
        for (const ArtDef& a : sym.art) {
            std::ifstream in(std::filesystem::path(lib.artDir) / a.svg);
            std::stringstream ss;
            ss << in.rdbuf();
            const std::string svg = ss.str();
            ++pictures;
            EXPECT_NE(svg.find("fill=\"#ff00ff\""), std::string::npos) << name << ": " << a.svg;
            for (const char* g : {"raw", "burnt", "variant"})
                EXPECT_NE(svg.find(std::string("<g id=\"") + g + "\" display=\"none\">"),
                          std::string::npos)
                    << name << ": " << a.svg << " has no hidden group " << g;
        }
    }
    EXPECT_GE(pictures, kPaintableCount + 3);  // the regions, fliptop and both feet's paint
}

// Plays a clip from frame 2 the way the tick does and returns the frame it rests on, or 0
// when it is still playing after `limit` ticks.
int restingFrame(Clip& c, int limit = 120) {
    c.gotoAndPlay(2);
    c.runFrameActions();
    for (int t = 0; t < limit && c.playing(); ++t) {
        c.advanceFrames();
        c.runFrameActions();
    }
    return c.playing() ? 0 : c.currentFrame();
}

TEST(LevelArt, ToolAnimationsFromFrameTwoComeToRestByThemselves) {
    ClipPtr spel = freshScene();
    for (const ToolRow& t : kTools) {
        if (t.kind == ToolKind::Instant) continue;
        Clip& clip = spel->child(std::string(t.name == "flamer" ? "flamer.flame" : t.name));
        const int rest = restingFrame(clip);
        EXPECT_GT(rest, 2) << t.name << " never stops";
        // An animated tool shows its worn part at the action's tick 8: its clip is still on its
        // way until then (frame 2 at tick 0) and rests once it arrives.
        if (t.kind == ToolKind::Animated) {
            EXPECT_GE(rest, 10) << t.name;
        }
    }
    // The hammer is still swinging at its blow (tick 12, frame 14), the can still pouring at
    // tick 14 (frame 16).
    EXPECT_GT(restingFrame(spel->child("hammer")), 14);
    EXPECT_GT(restingFrame(spel->child("gieter")), 16);
}

struct Box {
    double x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Where a clip's art lies in the scene on one frame (scene clips are unscaled and unturned).
Box artBox(const Clip& c, int frame) {
    Box b{1e9, 1e9, -1e9, -1e9};
    for (const ArtDef& a : c.symbol()->art) {
        if (frame < a.firstFrame || frame > a.lastFrame) continue;
        b.x0 = std::min(b.x0, c.x + a.boxX);
        b.y0 = std::min(b.y0, c.y + a.boxY);
        b.x1 = std::max(b.x1, c.x + a.boxX + a.boxW);
        b.y1 = std::max(b.y1, c.y + a.boxY + a.boxH);
    }
    return b;
}

TEST(LevelArt, ToolsOneLevelOffersNeverOverlapNorTheBallAtRest) {
    ClipPtr spel = freshScene();
    const Clip& bal = spel->child("bal");
    const Box ball{bal.x - 100, bal.y - 100, bal.x + 100, bal.y + 100};
    int levels = 0;
    for (int lvl = 1; lvl <= kLevelCount; ++lvl) {
        const LevelRecord* r = findLevelRecord(lvl);
        if (!r || r->elements.empty()) continue;
        ++levels;
        // each offered tool with the platform it stands on
        std::vector<std::pair<std::string, Box>> shown;
        for (int32_t e : r->elements) {
            if (e < 10 || e > 34) continue;
            const ToolRow& t = kTools[static_cast<size_t>(e - 10)];
            Box b = artBox(spel->child(std::string(t.name)), 1);
            if (t.platform != ToolPlatform::None) {
                const Box p = artBox(spel->child(std::string(platformName(t.platform))), 1);
                b = {std::min(b.x0, p.x0), std::min(b.y0, p.y0), std::max(b.x1, p.x1),
                     std::max(b.y1, p.y1)};
            }
            shown.emplace_back(std::string(t.name), b);
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_FALSE(shown[i].second.overlaps(ball))
                << "level " << lvl << ": " << shown[i].first;
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].second.overlaps(shown[j].second))
                    << "level " << lvl << ": " << shown[i].first << " and " << shown[j].first;
        }
    }
    EXPECT_GT(levels, 0);
}

TEST(LevelArt, PotsAndToolsStayClearOfTheBoxAndTheEdgeButtons) {
    ClipPtr spel = freshScene();
    std::vector<std::pair<std::string, Box>> elements;
    for (int k = 1; k <= kPotSlotCount; ++k) {
        const std::string n(potClipName(k));
        elements.emplace_back(n, artBox(spel->child(n), 1));
    }
    for (const ToolRow& t : kTools)
        elements.emplace_back(std::string(t.name), artBox(spel->child(std::string(t.name)), 1));
    for (int p = 1; p <= kToolPlatformCount; ++p) {
        const std::string n(platformName(static_cast<ToolPlatform>(p)));
        elements.emplace_back(n, artBox(spel->child(n), 1));
    }
    // The box slides across the whole width; the code moves it down by 0.4 (H - 400) on
    // taller screens. Its highest point over all its frames bounds the elements from below.
    const Clip& back = spel->child("spr_doos");
    const Clip& front = spel->child("spr_doosvoor");
    double boxTop = 1e9;
    for (int f = 1; f <= 27; ++f)
        boxTop = std::min({boxTop, artBox(back, f).y0, artBox(front, f).y0});
    for (const auto& [name, b] : elements) EXPECT_LT(b.y1, boxTop) << name;
    // The edge buttons sit 50 x boordfactor from the edges: 1 without a cut-out from the 600 x
    // 800 screen (H 400) up; 1.75 with a cut-out, which phones have, from H 420 up.
    struct Screen {
        double H, boord;
    };
    for (const Screen s : {Screen{400, 1}, Screen{650, 1}, Screen{420, 1.75}, Screen{650, 1.75}}) {
        for (const char* name : {"buttonback", "buttonhint", "buttonrestart"}) {
            const Clip& c = spel->child(name);
            const double y =
                std::string(name) == "buttonrestart" ? s.H - 50 * s.boord : -s.H + 50 * s.boord;
            Box b = artBox(c, 1);
            b.y0 += y - c.y;
            b.y1 += y - c.y;
            for (const auto& [el, eb] : elements)
                EXPECT_FALSE(b.overlaps(eb)) << name << " and " << el << " at H " << s.H;
        }
    }
}

// The solved ball drops to 8 above the box's y when it wears feet, and the box closes over it:
// no stage of the feet may hang below the box's front (whose picture ends in a 12-unit ground
// shadow below the card).
TEST(LevelArt, WornFeetOfEveryStageStayInsideTheClosedBox) {
    ClipPtr spel = freshScene();
    const Clip& front = spel->child("spr_doosvoor");
    const double cardBottom = artBox(front, 22).y1 - front.y - 12;
    const Clip& bal = spel->child("bal");
    for (const char* foot : {"voetl", "voetr"}) {
        const Clip& c = bal.child(foot);
        const Box shoe = artBox(c.child("voet"), 1);
        for (int stage = 1; stage <= 3; ++stage) {
            const double bottom = std::max(artBox(c, stage).y1, shoe.y1) - 8;
            EXPECT_LT(bottom, cardBottom) << foot << " at stage " << stage;
        }
    }
}

// The retry button rides with the box (0.4 (H - 400) lower on taller screens) while the
// cogwheel stays where it is drawn: they must stay apart on every screen shape, from the
// 600 x 800 and 768 x 1024 tablets (H 400) over 540 x 960 (H 533) to 1080 x 2340 (H 650) and
// 1080 x 2400 (H 666).
TEST(LevelArt, RetryButtonNeverCoversTheCogwheel) {
    ClipPtr spel = freshScene();
    const Clip& retry = spel->child("buttonretry");
    const Box cog = artBox(spel->child("tandwiel"), 1);
    const double boxY = spel->child("spr_doos").y;
    for (const double H : {400.0, 533.0, 650.0, 666.0}) {
        const double y = boxY + 0.4 * (H - 400) - 165;
        Box b = artBox(retry, 1);
        b.y0 += y - retry.y;
        b.y1 += y - retry.y;
        EXPECT_FALSE(b.overlaps(cog)) << "at H " << H;
    }
}

}  // namespace
}  // namespace vx
