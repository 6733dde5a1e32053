// Files the game reads, made to break it: each case here once crashed the loader or let
// through a value the game cannot use. A broken file must fail with the loader's own message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/library.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// The loader's message for a library document, or "" when it loads.
std::string loadError(const std::string& text, const std::string& artDir = "") {
    Library lib;
    lib.artDir = artDir;
    try {
        lib.addDocument(text, "bad.json");
        lib.validate();
    } catch (const LibraryError& e) {
        return e.what();
    }
    return "";
}

TEST(HostileLibrary, ANumberTooLargeForADoubleIsNotValidJson) {
    EXPECT_EQ(
        loadError(R"({"symbols": {"a": {"frames": 1e999}}})").rfind("bad.json: not valid JSON", 0),
        0u);
}

TEST(HostileLibrary, AChainOfSymbolsFarTooDeepIsCheckedWithoutRecursion) {
    constexpr int kSymbols = 100000;
    std::string text = R"({"symbols": {)";
    for (int i = 0; i < kSymbols; ++i)
        text += "\"s" + std::to_string(i) + R"(": {"children": [{"name": "c", "symbol": "s)" +
                std::to_string(i + 1) + "\"}]},";
    text += "\"s" + std::to_string(kSymbols) + "\": {}}}";
    EXPECT_EQ(loadError(text), "");
    // The same chain closed into a ring is refused as a symbol that contains itself.
    const auto last = text.rfind("\"s" + std::to_string(kSymbols) + "\": {}");
    std::string ring = text.substr(0, last);
    ring +=
        "\"s" + std::to_string(kSymbols) + R"(": {"children": [{"name": "c", "symbol": "s0"}]}}})";
    EXPECT_NE(loadError(ring).find("contains itself"), std::string::npos);
}

TEST(HostilePicture, AViewBoxBeyondTheSceneIsNoUsableViewBox) {
    const fs::path dir =
        fs::temp_directory_path() / ("velmorix-hostile-art-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const struct {
        const char* viewBox;
        bool usable;
    } cases[] = {
        {"-300 -300 600 600", true}, {"0 0 1e300 1e300", false}, {"-1e300 0 10 10", false},
        {"0 0 1e999 10", false},     {"0 0 nan 10", false},      {"0 0 inf 10", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewBox);
        std::ofstream(dir / "p.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << c.viewBox << "\"></svg>";
        const std::string error =
            loadError(R"({"symbols": {"p": {"art": [{"svg": "p.svg"}]}}})", dir.string());
        if (c.usable)
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find("has no usable viewBox"), std::string::npos) << error;
    }
    fs::remove_all(dir);
}

TEST(HostilePicture, TheViewBoxIsFoundPastALongHeadAndInAFileManySymbolsShare) {
    const fs::path dir =
        fs::temp_directory_path() / ("velmorix-long-head-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // A comment longer than any one read, and the viewBox split across the reads' seam.
    for (size_t head : {size_t{0}, size_t{20000}, size_t{4096 - 60}, size_t{4096 - 50}}) {
        SCOPED_TRACE(head);
        std::ofstream(dir / "p.svg") << "<!--" << std::string(head, '-')
                                     << "--><svg xmlns=\"http://www.w3.org/2000/svg\" "
                                        "viewBox=\"-12.5 -20 25 40\"><path d=\"M0 0\"/></svg>";
        Library lib;
        lib.artDir = dir.string();
        lib.addDocument(R"({"symbols": {"p": {"art": [{"svg": "p.svg"}]},
                                        "q": {"frames": 2, "art": [{"svg": "p.svg"},
                                                                   {"frame": 2, "svg": "p.svg"}]}}})",
                        "lib.json");
        lib.validate();
        for (const char* name : {"p", "q"})
            for (const ArtDef& a : lib.get(name).art) {
                EXPECT_EQ(a.boxX, -12.5);
                EXPECT_EQ(a.boxY, -20);
                EXPECT_EQ(a.boxW, 25);
                EXPECT_EQ(a.boxH, 40);
            }
    }
    // Without one the file is refused however long it is, for every symbol that shows it.
    std::ofstream(dir / "p.svg") << "<svg>" << std::string(10000, ' ') << "</svg>";
    EXPECT_NE(loadError(R"({"symbols": {"p": {"art": [{"svg": "p.svg"}]}}})", dir.string())
                  .find("has no usable viewBox"),
              std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vx
