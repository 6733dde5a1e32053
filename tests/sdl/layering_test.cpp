// The rooms of src/ keep to themselves: the platform layer knows no game, and the game knows no
// SDL, so a phone port swaps the platform alone. Above the platform the rooms stand in one order,
// each including only the rooms below it and itself:
//   platform < catalogue < rules < game < shell < play < app
// with the SDL platform (platform/sdl) beside them: it includes the platform alone, and only the
// program (app) includes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>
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
    for (const char* room : {"catalogue", "rules", "game", "play", "shell"}) {
        if (fs::is_directory(kSrc / room)) {
            EXPECT_EQ(includes(room, sdl), std::vector<std::string>{}) << room;
        }
    }
}

// The order of the rooms, lowest first.
const std::vector<std::string> kOrder = {"platform", "catalogue", "rules", "game",
                                         "shell",    "play",      "app"};
const std::string kSdl = "platform/sdl";

template <class Rooms>
std::string joined(const Rooms& rooms, const std::string& between) {
    std::string text;
    for (const std::string& room : rooms) text += (text.empty() ? "" : between) + room;
    return text;
}

// The room of a path below src/ ("platform/sdl/window.cpp" -> "platform/sdl"), "" for none.
std::string roomOf(const std::string& path) {
    if (path.rfind(kSdl + "/", 0) == 0) return kSdl;
    const size_t slash = path.find('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The rooms that a file of `room` may include, lowest first.
std::vector<std::string> mayInclude(const std::string& room) {
    if (room == kSdl) return {"platform", kSdl};
    std::vector<std::string> below;
    for (const std::string& r : kOrder) {
        below.push_back(r);
        if (r == room) break;
    }
    if (room == "app") below.push_back(kSdl);
    return below;
}

TEST(Layering, EveryRoomIncludesOnlyTheRoomsBelowIt) {
    const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = fs::relative(entry.path(), kSrc).generic_string();
        const std::string room = roomOf(file);
        if (room.empty()) continue;  // the build's templates at the top of src/
        ASSERT_TRUE(room == kSdl || std::count(kOrder.begin(), kOrder.end(), room))
            << "src/" << room << " has no place in the order " << joined(kOrder, " < ")
            << ": give it one in this test";
        const std::vector<std::string> allowed = mayInclude(room);
        std::ifstream in(entry.path());
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = roomOf(m[1].str());
            // Only an include that names a room of src/ is the game's own.
            if (target.empty() || !fs::is_directory(kSrc / target)) continue;
            if (std::find(allowed.begin(), allowed.end(), target) == allowed.end())
                ADD_FAILURE() << "src/" << file << ":" << lineNo << ": " << line
                              << "\n  runs upward: " << room << " may include only "
                              << joined(allowed, ", ") << " (the order: " << joined(kOrder, " < ")
                              << "; " << kSdl << " beside the platform, included by app alone)";
        }
        ++files;
    }
    EXPECT_GT(files, 0) << kSrc;
}

}  // namespace
