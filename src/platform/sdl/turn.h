#pragma once
// A picture turned about a point, sampled as SDL's software renderer samples a turned copy with
// linear scaling (SDL_RenderCopyEx: the turned rectangle's box, each pixel blended from the
// four picture pixels about the point it comes from, in 16.16 fixed point), to the very same
// pixels. SDL samples the whole box into a surface it makes for every copy; here only the
// pixels that can show are sampled, into rows the caller keeps.

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace vx::sdl {

// Where the pixels of a picture that are not fully transparent lie about a point (in the
// picture's pixels, measured from pixel centres): all at a distance from `inner` to `outer`.
// A cogwheel's ring, a ball's disc (inner 0).
struct Ring {
    double inner = 0, outer = -1;  // outer < 0: the picture is fully transparent
    bool empty() const { return outer < 0; }
};
// `pixels`: w x h pixels of 4 bytes, `pitch` bytes a row, alpha in the byte `alphaByte`.
Ring ringAbout(const uint8_t* pixels, int pitch, int w, int h, int alphaByte, SDL_FPoint centre);

// How SDL turns a w x h picture by `degrees` (clockwise) about `centre` (from its top left
// corner): the box the turned picture is made in, relative to the copy's rectangle, and the
// steps through the picture. None for a whole number of right angles, which SDL turns by
// another path.
struct Turn {
    SDL_Rect box{0, 0, 0, 0};
    int isin = 0, icos = 0;  // 16.16
    int w = 0, h = 0;
    SDL_FPoint centre{0, 0};
    static std::optional<Turn> of(int w, int h, double degrees, SDL_FPoint centre);
    // Pixel (i, j) of the box, from the picture's pixels (4 bytes each, `pitch` bytes a row),
    // for i from i0 to i1 - 1, into out[0 .. i1 - i0): what SDL's turned surface holds there
    // (0 where it samples outside the picture).
    void sampleRow(const uint8_t* pixels, int pitch, int j, int i0, int i1, uint32_t* out) const;
    // The same, one pixel at a time, as SDL writes it: what the tests hold sampleRow to.
    void sampleRowPlain(const uint8_t* pixels, int pitch, int j, int i0, int i1,
                        uint32_t* out) const;
};

}  // namespace vx::sdl
