// Fuzzes a picture the way the game draws one: the library reads and checks it as it loads
// (whole SVG, usable viewBox), and a picture it takes goes through the renderer's own SVG
// handling (the colour frame's fill and group put in, the viewBox fitted to whole pixels) to
// SDL2_image's rasteriser, drawn with SDL's software renderer into memory at a bounded size:
// as authored, and in a colour frame of a paintable region. Any SVG text is either refused with
// the loader's own error or drawn, never a crash.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/display.h"
#include "platform/library.h"
#include "platform/sdl/offscreen.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// The art folder the picture is written to.
const fs::path& artFolder() {
    static const fuzz::ScratchFolder f("svg");
    return f.path();
}

// The largest side a picture is drawn at, in pixels.
constexpr double kSide = 96;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(artFolder() / "picture.svg", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    vx::Library library;
    library.addDocument(R"({"symbols": {
        "picture": {"art": [{"svg": "picture.svg"}]},
        "region": {"frames": 29, "paint": true, "art": [{"svg": "picture.svg"}]}}})",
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

    // Both drawn side by side, scaled to fit kSide pixels (and never up: a picture a tenth of a
    // unit wide is drawn a pixel wide), each centred on its half of the output.
    const double scale = std::min(1.0, kSide / std::max(a.boxW, a.boxH));
    const int w = static_cast<int>(2 * kSide) + 4, h = static_cast<int>(kSide) + 2;
    vx::Stage stage(w, h);
    vx::sdl::Offscreen out(library, w, h);
    if (!out.ok()) return 0;
    out.renderer().setRasterThreads(1);
    const char* symbols[] = {"picture", "region"};
    for (int i = 0; i < 2; ++i) {
        vx::ClipPtr c = vx::Clip::create(library, symbols[i]);
        c->scaleX = c->scaleY = scale;
        c->x = (i + 0.5) * (w / 2.0) - (a.boxX + a.boxW / 2) * scale;
        c->y = h / 2.0 - (a.boxY + a.boxH / 2) * scale;
        stage.root().addChild(c);
        // The colour frame the picture's size points at: unpainted, a colour, burnt, variant.
        if (i == 1) c->gotoAndStop(1 + static_cast<int>(size % 29));
    }
    out.draw(stage);
    // Each picture is made once at most (one too small to see, under a quarter pixel, is not).
    if (out.renderer().rasterisations() > 2) __builtin_trap();
    return 0;
}
