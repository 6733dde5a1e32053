// The game's own art holds every frame the worn tools and the dip show, so a frame set by the
// loop is the frame the player sees (a clip clamps a frame it does not have).

#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/tools.h"
#include "support/harness.h"

namespace vx::test {
namespace {

TEST(DipArt, EveryFrameTheLoopShowsIsDrawn) {
    if (!std::filesystem::exists(gameLibraryDir() + "/scene.json"))
        GTEST_SKIP() << "no game library";
    const Library lib = Library::loadDirectory(gameLibraryDir());
    ClipPtr spel = Clip::create(lib, "spel");
    struct Need {
        const char* path;
        int frames;
    };
    const Need needs[] = {
        {"bal.spin", 5},           {"bal.spinb", 5},        {"bal.bril", 6},
        {"bal.brilmini", 6},       {"bal.brilminivoor", 6}, {"bal.beanie", 4},
        {"bal.ghost", 4},          {"bal.ghosttop", 4},     {"bal.ghostbottom", 4},
        {"bal.riemv", 3},          {"bal.voetl", 3},        {"bal.voetr", 3},
        {"bal.b2.vorm.vorm", 2},   {"bal.oogbig2.oog", 2},  {"bal.holbottoml.hol", 3},
        {"bal.holbottomr.hol", 3}, {"bal.fliptop", 29},     {"flamer.flame", 2},
    };
    for (const Need& n : needs) {
        Clip* c = spel->find(n.path);
        ASSERT_NE(c, nullptr) << n.path;
        EXPECT_GE(c->totalFrames(), n.frames) << n.path;
    }
    // Every animated tool, the hammer and the watering can play from frame 2 (the flame
    // thrower plays its flame, above).
    for (const ToolRow& t : kTools) {
        if (t.kind == ToolKind::Instant || t.name == "flamer") continue;
        EXPECT_GE(spel->child(std::string(t.name)).totalFrames(), 2) << t.name;
    }
}

}  // namespace
}  // namespace vx::test
