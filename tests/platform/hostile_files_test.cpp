// Files the game reads, made to break it: each case here once crashed the loader or let
// through a value the game cannot use. A broken file must fail with the loader's own message.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>

#include "assets_dir.h"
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
        {"0 0 1e-50 1e-50", false},  {"0,0,0.5,0.5", true},      {" 0 0 9 9 ", true},
        {"0 0 9 9w", false},         {"0 0 9 9 9", false},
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

// The pictures checked in halves, as a window's start checks them beside the game's start:
// boxArt records the boxes of the symbols asked for and no others, passing over a bad picture;
// readArt and applyArt then record every box and tell the first fault in the library's order,
// as the whole check does.
TEST(HostilePicture, ThePicturesCheckedInHalvesEndAsTheWholeCheckDoes) {
    const fs::path dir =
        fs::temp_directory_path() / ("velmorix-halves-" + std::to_string(::getpid()));
    fs::create_directories(dir / "library");
    fs::create_directories(dir / "art");
    std::ofstream(dir / "art" / "good.svg") << R"(<svg viewBox="-1 -2 3 4"></svg>)";
    std::ofstream(dir / "art" / "open.svg") << R"(<svg viewBox="0 0 5 5"><g></svg>)";
    std::ofstream(dir / "library" / "a.json")
        << R"({"symbols": {"a": {"art": [{"svg": "good.svg"}]},
                           "b": {"art": [{"svg": "good.svg"}, {"svg": "missing.svg"}]},
                           "c": {"art": [{"svg": "open.svg"}]},
                           "d": {"art": [{"svg": "good.svg"}]}}})";
    const std::string folder = (dir / "library").string();
    std::string whole;
    try {
        Library::loadDirectory(folder);
    } catch (const LibraryError& e) {
        whole = e.what();
    }
    EXPECT_NE(whole.find("symbol 'b': art 'missing.svg' not found"), std::string::npos) << whole;

    Library lib = Library::loadDirectory(folder, /*withArt=*/false);
    for (const char* name : {"a", "b", "c", "d"}) EXPECT_EQ(lib.get(name).art[0].boxW, 0) << name;
    lib.boxArt({&lib.get("b"), &lib.get("c")});
    EXPECT_EQ(lib.get("b").art[0].boxW, 3);
    EXPECT_EQ(lib.get("b").art[0].boxH, 4);
    EXPECT_EQ(lib.get("b").art[1].boxW, 0);  // missing
    EXPECT_EQ(lib.get("c").art[0].boxW, 0);  // not whole
    EXPECT_EQ(lib.get("a").art[0].boxW, 0);  // not asked for
    const Library::ArtCheck check = lib.readArt();
    EXPECT_EQ(lib.get("d").art[0].boxW, 0);  // reading records nothing
    try {
        lib.applyArt(check);
        ADD_FAILURE() << "a missing picture was taken";
    } catch (const LibraryError& e) {
        EXPECT_EQ(e.what(), whole);
    }

    // With every picture good, the halves record what the whole check does.
    std::ofstream(dir / "art" / "missing.svg") << R"(<svg viewBox="1 2 6 8"></svg>)";
    std::ofstream(dir / "art" / "open.svg") << R"(<svg viewBox="0 0 5 5"><g/></svg>)";
    const Library checked = Library::loadDirectory(folder);
    Library halves = Library::loadDirectory(folder, /*withArt=*/false);
    halves.applyArt(halves.readArt());
    for (const auto& [name, s] : checked.symbols())
        for (size_t i = 0; i < s.art.size(); ++i) {
            const ArtDef &a = s.art[i], &b = halves.get(name).art[i];
            EXPECT_GT(a.boxW, 0) << name;
            EXPECT_EQ(std::tie(a.boxX, a.boxY, a.boxW, a.boxH),
                      std::tie(b.boxX, b.boxY, b.boxW, b.boxH))
                << name;
        }
    fs::remove_all(dir);
}

// A library folder and the art folder beside it, made bad in one way each: every one ends the
// load with the loader's one line naming the file, never another error, a wait or a read
// without end.
TEST(HostileLibrary, EveryBadFolderGivesTheLoadersOneLineNamingTheFile) {
    const fs::path root =
        fs::temp_directory_path() / ("velmorix-hostile-folder-" + std::to_string(::getpid()));
    const std::string logo =
        (fs::path(VELMORIX_ASSETS_DIR) / "art" / "splash" / "logo.svg").string();
    struct Case {
        const char* what;
        std::function<void(const fs::path& lib, const fs::path& art)> spoil;
        std::string folder;  // what is loaded, below root ("library" when empty)
        std::string said;    // in the message; empty: it loads
        bool needsNoRoot = false;
    };
    const Case cases[] = {
        {"a library file that is a link round to itself",
         [](const fs::path& lib, const fs::path&) {
             fs::create_symlink("loop.json", lib / "loop.json");
         },
         "", "library/loop.json: cannot be read: Too many levels of symbolic links"},
        {"a library folder that is a link round to itself",
         [](const fs::path& lib, const fs::path&) {
             fs::create_symlink("round", lib.parent_path() / "round");
         },
         "round", "round: library folder cannot be read: Too many levels of symbolic links"},
        {"a library folder that cannot be read",
         [](const fs::path& lib, const fs::path&) { fs::permissions(lib, fs::perms::none); }, "",
         "library: library folder cannot be read: Permission denied", true},
        {"a library file that is a link to /dev/zero",
         [](const fs::path& lib, const fs::path&) {
             fs::create_symlink("/dev/zero", lib / "zero.json");
         },
         "", "library/zero.json: cannot be read: not a regular file"},
        {"a picture that is a link to /dev/zero",
         [](const fs::path&, const fs::path& art) {
             fs::remove(art / "p.svg");
             fs::create_symlink("/dev/zero", art / "p.svg");
         },
         "", "art 'p.svg' cannot be read: not a regular file"},
        {"a picture that is a pipe",
         [](const fs::path&, const fs::path& art) {
             fs::remove(art / "p.svg");
             ASSERT_EQ(::mkfifo((art / "p.svg").c_str(), 0600), 0);
         },
         "", "art 'p.svg' cannot be read: not a regular file"},
        {"a picture past the size of any picture",
         [](const fs::path&, const fs::path& art) {
             fs::resize_file(art / "p.svg", Library::kMaxFileBytes + 1);
         },
         "", "art 'p.svg' cannot be read: larger than 4194304 bytes"},
        {"the folder named with a slash after it", [](const fs::path&, const fs::path&) {},
         "library/", ""},
        {"no art folder beside the library",
         [](const fs::path&, const fs::path& art) { fs::remove_all(art); }, "",
         "library/a.json: symbol 'p': art 'p.svg' not found: there is no art folder"},
        {"a picture missing from the art folder",
         [](const fs::path&, const fs::path& art) { fs::remove(art / "p.svg"); }, "",
         "library/a.json: symbol 'p': art 'p.svg' not found in"},
        {"the splash logo cut short at 300 bytes",
         [&](const fs::path&, const fs::path& art) {
             fs::copy_file(logo, art / "p.svg", fs::copy_options::overwrite_existing);
             fs::resize_file(art / "p.svg", 300);
         },
         "",
         "art 'p.svg' is not a whole SVG picture: the file ends inside <path>: it is cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNoRoot && ::geteuid() == 0) {
            // Permissions do not stop the superuser (the CI runs so): the folder reads.
            std::cout << "skipped for root, who reads any folder: " << c.what << "\n";
            continue;
        }
        fs::remove_all(root);
        const fs::path lib = root / "library", art = root / "art";
        fs::create_directories(lib);
        fs::create_directories(art);
        std::ofstream(lib / "a.json") << R"({"symbols": {"p": {"art": [{"svg": "p.svg"}]}}})";
        std::ofstream(art / "p.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-5 -5 10 10"/>)";
        c.spoil(lib, art);
        const std::string folder = (root / (c.folder.empty() ? "library" : c.folder)).string();
        // Should a pipe be waited on after all, a writer comes by and lets the load go on, to
        // fail here with its message rather than hang.
        std::atomic<bool> done{false};
        std::thread unblock([&] {
            for (int i = 0; i < 500 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            for (; !done; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
                const int fd = ::open((art / "p.svg").c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
            }
        });
        std::string error;
        try {
            const Library loaded = Library::loadDirectory(folder);
            EXPECT_EQ(loaded.get("p").art.at(0).boxW, 10);
            EXPECT_EQ(loaded.artDir, art.string());
        } catch (const LibraryError& e) {
            error = e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not the loader's error: " << e.what();
        }
        done = true;
        unblock.join();
        if (c.said.empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.said), std::string::npos) << error;
            EXPECT_EQ(error.rfind(root.string(), 0), 0u) << error;  // the path as given
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        }
        fs::permissions(lib, fs::perms::owner_all, fs::perm_options::add);
    }
    fs::remove_all(root);
}

// What the library takes as a whole picture: a root <svg> whose every tag closes, with
// nothing but comments after it; anything else fails with where it went wrong.
TEST(HostilePicture, OnlyAWholeSvgIsTaken) {
    using namespace std::string_literals;
    const struct {
        std::string svg;
        const char* said;  // nullptr: taken
    } cases[] = {
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY a \"b\">]>\n"
         "<!-- made by hand --><svg viewBox='0 0 1 1'><g id=\"raw\" display=\"none\">"
         "<path d=\"M0 0\" /></g><style><![CDATA[ a < b ]]></style></svg>\n<!-- end -->\n",
         nullptr},
        {"<svg viewBox=\"0 0 1 1\"/>", nullptr},
        {"", "no <svg> in it (line 1)"},
        {"<svg viewBox=\"0 0 1 1\"><g>\n<path d=\"M0 0\"/>\n</svg>",
         "</svg> where </g> belongs (line 3)"},
        {"<svg viewBox=\"0 0 1 1\"><g>", "the file ends inside <g>: it is cut short (line 1)"},
        {"<svg viewBox=\"0 0 1 1\"><path d=\"M0 0", "the file ends inside <path>"},
        {"<svg viewBox=\"0 0 1 1\"></g></svg>", "</g> where </svg> belongs"},
        {"<svg viewBox=\"0 0 1 1\"></svg><svg></svg>", "<svg> after </svg>"},
        {"<svg viewBox=\"0 0 1 1\"></svg>x", "text after </svg>"},
        {"<html><svg viewBox=\"0 0 1 1\"></svg></html>", "the picture is <html>, not <svg>"},
        {"<svg viewBox=0></svg>", "the value of 'viewBox' in <svg> is not quoted"},
        {"<svg viewBox></svg>", "an attribute 'viewBox' of <svg> without its value"},
        {"<svg><!-- </svg>", "a comment that is not closed"},
        {"<svg viewBox=\"0 0 1 1\">\n<path/>\0</svg>"s,
         "a NUL byte, where the picture would end (line 2)"},
        {"<svg>< path/></svg>", "a '<' that starts no tag"},
        {"<svg viewBox=\"0 0 1 1\"><svg viewBox=\"0 0 9 9\"/></svg>",
         "an <svg> inside the picture"},
        {"<svg viewBox=\"0 0 1 1\"><path d='<'/></svg>", "a '<' inside <path>"},
        {"<svg viewBox=\"0 0 1 1\"><path d='>'/></svg>", "a '>' inside the value of 'd' in <path>"},
        {"<svg viewBox=\"0 0 1 1\" width=\"x\" width=\"70\"/>", "'width' twice in <svg>"},
        {"<svg viewBox=\"0 0 1 1\" stroke\fx=\"1\"/>", "an attribute named 'stroke\fx'"},
        {"<svg viewBox=\"0 0 1 1\"><p\xFFth/></svg>", "a tag named 'p\xFFth'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.svg.c_str());
        std::string why, viewBox;
        const bool whole = wholeSvg(c.svg, why, viewBox);
        if (!c.said) {
            EXPECT_TRUE(whole) << why;
            EXPECT_EQ(viewBox, "0 0 1 1");
        } else {
            EXPECT_FALSE(whole);
            EXPECT_NE(why.find(c.said), std::string::npos) << why;
        }
    }
}

}  // namespace
}  // namespace vx
