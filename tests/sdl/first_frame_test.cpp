// A first frame made ready before there is anything to draw it in: its pictures rasterised off
// the window's thread, then drawn once the window's renderer is there. What shows, then and in
// the frames after, is what a renderer that prepared nothing draws.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/offscreen.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/renderer.h"
#include "support/harness.h"

namespace vx::sdl {
namespace {

// The first pixel where the two outputs differ, as "x,y", or "" when they are the same.
std::string firstDifference(const Offscreen& a, const Offscreen& b, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return "";
}

TEST(FirstFrame, PicturesMadeReadyBeforeTheWindowDrawWhatTheyWouldHaveDrawn) {
    if (!std::filesystem::is_directory(test::gameLibraryDir()))
        GTEST_SKIP() << "the game's library has not landed yet";
    struct Case {
        const char* what;
        int level;  // 0: the opening splash
        int stageW, stageH, outW, outH;
    };
    const Case cases[] = {{"the splash", 0, 540, 960, 540, 960},
                          {"a level, its box easing in", 1, 540, 960, 540, 960},
                          {"the splash in a landscape output", 0, 324, 576, 1024, 576},
                          {"the splash scaled down", 0, 540, 960, 450, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::HarnessOptions size;
        size.width = c.stageW;
        size.height = c.stageH;
        test::Harness h(size);
        if (c.level > 0) h.game->startAtLevel(c.level);
        const StagePlacement p = placeStage(c.stageW, c.stageH, c.outW, c.outH);
        Offscreen plain(h.library, c.outW, c.outH), early(h.library, c.outW, c.outH);
        ASSERT_TRUE(plain.ok() && early.ok()) << SDL_GetError();
        Renderer prepared(nullptr, h.library);
        prepared.prepare(h.stage, p.scale, p.offsetX, p.offsetY);
        const size_t ready = prepared.cachedTextures();
        EXPECT_GT(ready, 0u);
        EXPECT_EQ(prepared.rasterisations(), 0u);  // rasterised, no texture made yet
        prepared.attach(early.sdlRenderer());
        for (int frame = 0; frame < 40; ++frame) {
            plain.draw(h.stage, p.scale, p.offsetX, p.offsetY);
            prepared.draw(h.stage, p.scale, p.offsetX, p.offsetY);
            if (frame == 0) {
                EXPECT_EQ(prepared.cachedTextures(), ready);  // nothing more for the first
                EXPECT_EQ(prepared.rasterisations(), plain.renderer().rasterisations());
            }
            if (frame % 13 == 0) {
                ASSERT_EQ(firstDifference(plain, early, c.outW, c.outH), "") << "frame " << frame;
            }
            h.tick();
        }
        EXPECT_EQ(prepared.rasterisations(), plain.renderer().rasterisations());
    }
}

// The first frame's pictures kept between runs: a second start finds every one and draws the
// very pixels; a kept picture damaged anywhere, or one of another rasteriser, is not taken, and
// is made and kept again.
TEST(FirstFrame, PicturesKeptFromAnEarlierStartDrawTheVeryPixels) {
    if (!std::filesystem::is_directory(test::gameLibraryDir()))
        GTEST_SKIP() << "the game's library has not landed yet";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmorix_kept_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    test::Harness h;
    Offscreen plain(h.library, 540, 960);
    ASSERT_TRUE(plain.ok()) << SDL_GetError();
    plain.draw(h.stage);
    // A start: prepared with the pictures kept in `folder` by `rasteriser`, then drawn.
    auto start = [&](const std::string& rasteriser, int& found) {
        PictureCache cache(folder.string(), rasteriser);
        Offscreen out(h.library, 540, 960);
        Renderer r(nullptr, h.library);
        r.setPictureCache(&cache);
        r.prepare(h.stage);
        r.attach(out.sdlRenderer());
        r.draw(h.stage);
        SDL_RenderPresent(out.sdlRenderer());
        found = cache.found();
        return firstDifference(plain, out, 540, 960);
    };
    auto files = [&] {
        std::vector<std::filesystem::path> all;
        for (const auto& f : std::filesystem::directory_iterator(folder)) all.push_back(f.path());
        return all;
    };
    int found = -1;
    ASSERT_EQ(start("rasteriser one", found), "");
    EXPECT_EQ(found, 0);
    const size_t kept = files().size();
    ASSERT_GE(kept, 2u);  // the splash's pictures
    ASSERT_EQ(start("rasteriser one", found), "");
    EXPECT_EQ(found, static_cast<int>(kept));
    // One byte changed in each, at its start, its middle or its end: none taken.
    int k = 0;
    for (const std::filesystem::path& f : files()) {
        std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
        const auto size = static_cast<std::streamoff>(std::filesystem::file_size(f));
        const std::streamoff at = k == 0 ? 9 : k == 1 ? size / 2 : size - 3;
        io.seekg(at);
        const char c = static_cast<char>(io.get() ^ 0x10);
        io.seekp(at);
        io.put(c);
        ++k;
    }
    ASSERT_EQ(start("rasteriser one", found), "");
    EXPECT_EQ(found, 0);
    ASSERT_EQ(start("rasteriser one", found), "");  // kept again, whole
    EXPECT_EQ(found, static_cast<int>(kept));
    // Cut short: not taken.
    for (const std::filesystem::path& f : files())
        std::filesystem::resize_file(f, std::filesystem::file_size(f) - 1);
    ASSERT_EQ(start("rasteriser one", found), "");
    EXPECT_EQ(found, 0);
    ASSERT_EQ(start("rasteriser two", found), "");
    EXPECT_EQ(found, 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vx::sdl
