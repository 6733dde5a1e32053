// The renderer's own blend of a picture over an output against SDL's software blit: every
// colour over every colour at every alpha, into a window's RGB and into RGBA in memory.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/blend.h"
#include "platform/sdl/owners.h"

namespace vx::sdl {
namespace {

// Blends a picture surface onto an output surface by three routes and demands identical results:
// SDL's blit, blendRow and blendRowPlain. For each of the 256 alphas the fill helper writes the
// same pixels under all three, since blending overwrites its output and the next round needs fresh
// colours. The blits and row calls then run, and the pixels are compared through a mask of the
// bits the output format uses. At a few alphas an unblended copy is checked against SDL in the
// same way. Pixels are addressed by adding the pitch in bytes before the cast to 32 bits, so
// surfaces must be 32 bits a pixel.
uint32_t at(const SDL_Surface& s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) +
                                             static_cast<size_t>(y) * s.pitch)[x];
}

// Pixel x, y of round `r`: picture colour s = x & 255 over output colour d = x >> 8 | y << 2
// (y < 64), alpha a: every (s, d) pair once a round, each colour of a pixel its own sum of them.
void fill(SDL_Surface& picture, SDL_Surface& output, int alpha) {
    // With x = 300 and y = 5, s is 44 and d is 1 | 20 = 21. The picture's pixel gets 44, 211, 118
    // and the output's 21, 176, 234, with output alpha 147. Each formula is one-to-one in s or d,
    // so every channel runs through all 256 values.
    for (int y = 0; y < output.h; ++y)
        for (int x = 0; x < output.w; ++x) {
            const int s = x & 255, d = ((x >> 8) | (y << 2)) & 255;
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(picture.pixels) +
                                        static_cast<size_t>(y) * picture.pitch)[x] =
                SDL_MapRGBA(picture.format, s, 255 - s, s ^ 0x5a, alpha);
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(output.pixels) +
                                        static_cast<size_t>(y) * output.pitch)[x] =
                SDL_MapRGBA(output.format, d, d ^ 0xa5, 255 - d, (d * 7) & 255);
        }
}

TEST(Blend, EveryColourOverEveryColourAtEveryAlphaIsSdlsOwn) {
    // And a copy without blending, of every colour at a few alphas.
    const int copied[] = {0, 77, 255};
    struct Case {
        Uint32 output;
        Blend kind;
    };
    const Case cases[] = {{SDL_PIXELFORMAT_RGB888, Blend::IntoRgb},
                          {SDL_PIXELFORMAT_RGBA32, Blend::IntoRgba}};
    constexpr int kW = 1024, kH = 64;  // 256 x 256 pairs
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetPixelFormatName(c.output));
        // The row functions are told the kind explicitly, so this ties the kind tested to the one
        // blendOf picks for the same pair of formats.
        ASSERT_EQ(blendOf(SDL_PIXELFORMAT_RGBA32, c.output), c.kind);
        SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32));
        SurfacePtr sdl(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.output));
        SurfacePtr mine(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.output));
        SurfacePtr plain(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.output));
        ASSERT_TRUE(picture && sdl && mine && plain) << SDL_GetError();
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
        // RGB888 has a spare byte with no meaning and an Amask of 0, so masking keeps a difference
        // there from counting. For RGBA32 the mask covers all four bytes.
        const Uint32 used =
            sdl->format->Rmask | sdl->format->Gmask | sdl->format->Bmask | sdl->format->Amask;
        for (int a = 0; a < 256; ++a) {
            fill(*picture, *sdl, a);
            fill(*picture, *mine, a);
            fill(*picture, *plain, a);
            ASSERT_EQ(SDL_BlitSurface(picture.get(), nullptr, sdl.get(), nullptr), 0);
            const bool copy =
                std::find(std::begin(copied), std::end(copied), a) != std::end(copied);
            SurfacePtr sdlCopy(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.output));
            SurfacePtr myCopy(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.output));
            ASSERT_TRUE(sdlCopy && myCopy);
            if (copy) {
                // The blend mode belongs to the source surface. It must go back to BLEND after
                // this copy, or the next alpha's blit would overwrite instead of blending.
                SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
                ASSERT_EQ(SDL_BlitSurface(picture.get(), nullptr, sdlCopy.get(), nullptr), 0);
                SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
                // Widths cycle through 1024, 1023 and 1022, so copies also end off a multiple of
                // four. The comparison stops at the same width, as myCopy is not written beyond
                // it.
                for (int y = 0; y < kH; ++y)
                    copyRow(c.kind,
                            reinterpret_cast<const uint32_t*>(
                                static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch),
                            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(myCopy->pixels) +
                                                        y * myCopy->pitch),
                            kW - y % 3);
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW - y % 3; ++x)
                        ASSERT_EQ(at(*myCopy, x, y) & used, at(*sdlCopy, x, y) & used)
                            << "copied at alpha " << a << ", pixel " << x << "," << y;
            }
            for (int y = 0; y < kH; ++y) {
                // Rows of every length from their first pixel on, so the tails are blended too.
                const int from = y % 5;
                auto row = [&](SDL_Surface& s) {
                    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) +
                                                       static_cast<size_t>(y) * s.pitch) +
                           from;
                };
                // Lengths run from 1024 down to 1020, leaving 0, 3, 2, 1 and 0 pixels after the
                // groups of four.
                blendRow(c.kind, row(*picture), row(*mine), kW - from);
                blendRowPlain(c.kind, row(*picture), row(*plain), kW - from);
            }
            // SDL blended whole rows, but the other two surfaces still hold their fill colours
            // left of y % 5, so those pixels are not compared.
            for (int y = 0; y < kH; ++y)
                for (int x = y % 5; x < kW; ++x) {
                    const uint32_t want = at(*sdl, x, y) & used;
                    if ((at(*mine, x, y) & used) == want && (at(*plain, x, y) & used) == want)
                        continue;
                    char what[160];
                    // The output's old colour has been blended over by now, so its d is worked out
                    // again from x and y as fill does.
                    std::snprintf(what, sizeof what,
                                  "alpha %d, picture %08x over colour %d: SDL %08x, four at a "
                                  "time %08x, one at a time %08x",
                                  a, at(*picture, x, y), ((x >> 8) | (y << 2)) & 255, want,
                                  at(*mine, x, y) & used, at(*plain, x, y) & used);
                    FAIL() << what;
                }
        }
    }
}

}  // namespace
}  // namespace vx::sdl
