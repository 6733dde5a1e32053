// Fuzzes a picture as the library loader checks it when it validates a library with an art
// folder: any SVG text is either taken, with a usable viewBox, or refused with the loader's
// own error.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/library.h"

namespace fs = std::filesystem;

namespace {

const fs::path& artFolder() {
    static const fs::path dir = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        fs::path d = base / ("velmorix-fuzz-svg-" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(artFolder() / "picture.svg", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    vx::Library library;
    library.addDocument(R"({"symbols": {"picture": {"art": [{"svg": "picture.svg"}]}}})",
                        "fuzz.json");
    library.artDir = artFolder().string();
    try {
        library.validate();
    } catch (const vx::LibraryError&) {
        return 0;
    }
    const vx::ArtDef& a = library.get("picture").art.at(0);
    // A box the renderer can size in pixels: positive, and within the scene's reach.
    for (double v : {a.boxX, a.boxY, a.boxW, a.boxH})
        if (!(std::abs(v) <= 1e5)) __builtin_trap();
    if (a.boxW <= 0 || a.boxH <= 0) __builtin_trap();
    return 0;
}
