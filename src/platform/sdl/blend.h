#pragma once
// A picture with alpha blended over an output one to one, pixel for pixel as SDL's software
// blits blend it, but four pixels at a time: for the pictures the game makes (32-bit RGBA, as
// SDL_image gives them) over the two outputs it draws into, a window's surface (32-bit RGB,
// no alpha) and a surface in memory (32-bit RGBA). SDL rounds the two apart; both are kept
// here, and the tests hold them to SDL's own blits for every colour at every alpha.

#include <SDL.h>

#include <cstdint>

namespace vx::sdl {

enum class Blend : uint8_t {
    None,      // not one of these: SDL blends it
    IntoRgb,   // into a window's 32-bit RGB: each colour d + floor((s - d) * a / 256)
    IntoRgba,  // into RGBA of the same layout: (s * a >> 8) + (d * (255 - a) >> 8), alpha too
};
Blend blendOf(Uint32 pictureFormat, Uint32 outputFormat);

// `n` picture pixels over `n` output pixels: one of alpha 0 leaves its output pixel as it is,
// one of alpha 255 puts its colours there. Into RGB the fourth byte is left as it comes.
void blendRow(Blend kind, const uint32_t* from, uint32_t* to, int n);
// The same, one pixel at a time: what the tests hold blendRow to.
void blendRowPlain(Blend kind, const uint32_t* from, uint32_t* to, int n);
// `n` picture pixels put in place of `n` output pixels, as a copy without blending puts them:
// into RGB their colours (the fourth byte 0), into RGBA the pixels as they are.
void copyRow(Blend kind, const uint32_t* from, uint32_t* to, int n);

}  // namespace vx::sdl
