// The rooms of src/ keep to themselves: the platform layer knows no game, and the game knows no
// SDL, so a phone port swaps the platform alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include "assets_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSrc = fs::path(VELMORIX_ASSETS_DIR).parent_path() / "src";

// Every `#include` line of the files under `room` that matches `forbidden`, as "file: line".
std::vector<std::string> includes(const std::string& room, const std::regex& forbidden) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(kSrc / room)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, forbidden))
                found.push_back(fs::relative(entry.path(), kSrc).string() + ": " + line);
    }
    return found;
}

TEST(Layering, ThePlatformIncludesNothingOfTheGame) {
    ASSERT_TRUE(fs::is_directory(kSrc / "platform")) << kSrc;
    const std::regex game(R"(^\s*#\s*include\s*["<](catalogue|rules|play|shell|app)/)");
    EXPECT_EQ(includes("platform", game), std::vector<std::string>{});
}

TEST(Layering, TheGameIncludesNoSdl) {
    const std::regex sdl(R"(^\s*#\s*include\s*["<](SDL|platform/sdl/))");
    for (const char* room : {"catalogue", "rules", "play", "shell"}) {
        if (fs::is_directory(kSrc / room)) {
            EXPECT_EQ(includes(room, sdl), std::vector<std::string>{}) << room;
        }
    }
}

}  // namespace
