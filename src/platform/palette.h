#pragma once
// The one palette of the game: what each colour frame of a paintable region looks like.
// Art paints a region with the placeholder fill; the renderer puts the frame's colour there
// and shows the group the frame asks for (raw texture, char marks, variant pattern).

#include <cstdint>
#include <string>

namespace vx::palette {

constexpr uint32_t kPlaceholder = 0xFF00FF;  // the fill a paintable region's art uses
constexpr uint32_t kStageBackground = 0x171D25;

constexpr uint32_t kUnpainted = 0xE4DCCD;  // light warm grey: close to white, never mistaken for it

// Colour index 1..7, then the mixed colour (index 8 here, frame 9).
constexpr uint32_t kColours[8] = {
    0xE0393E,  // 1 red
    0x2F6FD6,  // 2 blue
    0xF6CB2F,  // 3 yellow
    0x3DA84A,  // 4 green
    0xF28A1E,  // 5 orange
    0x26262B,  // 6 black
    0xFCFCFA,  // 7 white
    0x8E4FC2,  // mixed: purple
};

enum class Look { Raw, Plain, Burnt, Variant };

struct FramePaint {
    uint32_t rgb = kUnpainted;
    Look look = Look::Raw;
};

// A burnt frame is its colour darkened towards a sooty brown.
constexpr uint32_t burnt(uint32_t rgb) {
    const uint32_t soot[3] = {0x2A, 0x1C, 0x14};
    uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
        const int shift = 16 - 8 * i;
        const uint32_t c = (rgb >> shift) & 0xFF;
        out |= ((c * 45 + soot[i] * 55) / 100) << shift;
    }
    return out;
}

// Colour frame -> look: 1 unpainted, 2..8 colour 1..7, 9 mixed, +10 burnt, +20 variant.
// Frames outside those ranges (0, 10, 20, 30 and beyond) show unpainted rather than garbage.
constexpr FramePaint framePaint(int frame) {
    const int base = frame % 10;
    const int band = frame / 10;
    if (frame < 1 || base == 0 || band > 2) return {kUnpainted, Look::Raw};
    const uint32_t rgb = base == 1 ? kUnpainted : kColours[base - 2];
    if (band == 1) return {burnt(rgb), Look::Burnt};
    if (band == 2) return {rgb, Look::Variant};
    return {rgb, base == 1 ? Look::Raw : Look::Plain};
}

// "#rrggbb" for an rgb value.
inline std::string hex(uint32_t rgb) {
    static const char* digits = "0123456789abcdef";
    std::string s = "#";
    for (int shift = 20; shift >= 0; shift -= 4) s += digits[(rgb >> shift) & 0xF];
    return s;
}

}  // namespace vx::palette
