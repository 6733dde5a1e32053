// Fuzzes a symbol library as the game loads it: the input is written out as a small library
// folder with its art folder beside it, and loaded through Library::loadDirectory, which reads
// every file, every picture, and validates the whole. Any folder either loads or fails with
// the loader's own error: never another exception, a crash, a wait or a read without end.
//
// The input: the text of library/a.json, then any number of entries, each a line of its own:
//   --- library/NAME.json   the text up to the next entry is that file (also art/NAME.svg)
//   --- link art/p.svg TARGET   a link to TARGET (any path: /dev/zero, p.svg, ...)
//   --- pipe art/p.svg      a named pipe
// Names are one to three parts of letters, digits, '.', '_' and '-' below library/ or art/.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/library.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// The folder the inputs are written to, with library/ and art/ in it, emptied for each input.
const fs::path& folder() {
    static const fuzz::ScratchFolder f("library");
    return f.path();
}

void clearFolder() {
    std::error_code ec;
    fs::remove_all(folder(), ec);
    fs::create_directories(folder() / "library");
    fs::create_directories(folder() / "art");
}

// A name below library/ or art/ that stays in the folder, or "" for any other.
std::string safeName(std::string_view name) {
    if (name.substr(0, 8) != "library/" && name.substr(0, 4) != "art/") return "";
    if (name.size() > 80) return "";
    int parts = 0;
    size_t at = name.find('/') + 1;
    for (;;) {
        const size_t end = std::min(name.find('/', at), name.size());
        const std::string_view part = name.substr(at, end - at);
        if (part.empty() || part == "." || part == ".." || ++parts > 3) return "";
        for (char c : part)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-'))
                return "";
        if (end == name.size()) break;
        at = end + 1;
    }
    return std::string(name);
}

// Writes one entry of the input below the folder; entries that make no sense are left out.
void write(const fs::path& root, std::string_view header, std::string_view body) {
    std::error_code ec;
    auto place = [&](std::string_view name) -> fs::path {
        const std::string safe = safeName(name);
        if (safe.empty()) return {};
        const fs::path p = root / safe;
        fs::create_directories(p.parent_path(), ec);
        fs::remove_all(p, ec);
        return p;
    };
    if (header.substr(0, 5) == "link ") {
        header.remove_prefix(5);
        const size_t space = header.find(' ');
        if (space == std::string_view::npos) return;
        const fs::path p = place(header.substr(0, space));
        if (!p.empty()) fs::create_symlink(std::string(header.substr(space + 1)), p, ec);
    } else if (header.substr(0, 5) == "pipe ") {
        const fs::path p = place(header.substr(5));
        if (!p.empty()) ::mkfifo(p.c_str(), 0600);
    } else if (const fs::path p = place(header); !p.empty()) {
        std::ofstream(p, std::ios::binary)
            .write(body.data(), static_cast<std::streamsize>(body.size()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.find('\0') != std::string_view::npos) return 0;  // no file name holds one
    const fs::path& root = folder();
    clearFolder();
    // The entries, at each line that starts "--- ": library/a.json before the first (written
    // when it has any text).
    std::string_view header = "library/a.json";
    size_t bodyFrom = 0;
    auto flush = [&](size_t bodyTo) {
        const std::string_view body = input.substr(bodyFrom, std::max(bodyFrom, bodyTo) - bodyFrom);
        if (header != "library/a.json" || !body.empty()) write(root, header, body);
    };
    for (size_t at = 0;;) {
        const size_t eol = std::min(input.find('\n', at), input.size());
        if (input.substr(at, 4) == "--- ") {
            flush(at == 0 ? 0 : at - 1);  // a body ends before the line break of its last line
            header = input.substr(at + 4, eol - at - 4);
            bodyFrom = std::min(eol + 1, input.size());
        }
        if (eol == input.size()) break;
        at = eol + 1;
    }
    flush(input.size());

    vx::Library library;
    try {
        library = vx::Library::loadDirectory((root / "library").string());
    } catch (const vx::LibraryError&) {
        return 0;  // a broken folder, told as the loader tells it
    }
    // A library that loaded is whole: every child's symbol is there, every picture has a box
    // the renderer can size in pixels.
    for (const auto& [name, s] : library.symbols()) {
        for (const auto& c : s.children)
            if (!library.find(c.symbol)) __builtin_trap();
        for (const auto& a : s.art) {
            for (double v : {a.boxX, a.boxY, a.boxW, a.boxH})
                if (!(std::abs(v) <= 1e5)) __builtin_trap();
            if (!(a.boxW > 0 && a.boxH > 0)) __builtin_trap();
        }
    }
    return 0;
}
