#include "platform/sdl/blend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vx::sdl {

#if defined(__SSE2__)
namespace {

// Four RGBA32 pixels with R and B changed places: their colours in a window's RGB order, the
// alpha byte where it was.
inline __m128i rgbOrder(__m128i s) {
    const __m128i rb = _mm_set1_epi32(0x00ff00ff);
    return _mm_or_si128(
        _mm_andnot_si128(rb, s),
        _mm_and_si128(_mm_or_si128(_mm_srli_epi32(s, 16), _mm_slli_epi32(s, 16)), rb));
}

}  // namespace
#endif

Blend blendOf(Uint32 pictureFormat, Uint32 outputFormat) {
    // The sums below take RGBA32 as it lies on a little-endian machine.
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || pictureFormat != SDL_PIXELFORMAT_RGBA32)
        return Blend::None;
    if (outputFormat == SDL_PIXELFORMAT_RGB888) return Blend::IntoRgb;
    if (outputFormat == SDL_PIXELFORMAT_RGBA32) return Blend::IntoRgba;
    return Blend::None;
}

namespace {

// RGBA32 is R, G, B, A in memory: A << 24 | B << 16 | G << 8 | R on a little-endian machine.

inline uint32_t rgbOf(uint32_t s) { return (s & 0xff) << 16 | (s & 0xff00) | ((s >> 16) & 0xff); }

inline uint32_t intoRgb(uint32_t s, uint32_t d) {
    const int a = static_cast<int>(s >> 24);
    if (a == 0) return d;
    const int sr = static_cast<int>(s & 0xff), sg = static_cast<int>((s >> 8) & 0xff),
              sb = static_cast<int>((s >> 16) & 0xff);
    if (a == 255) return (d & 0xff000000u) | static_cast<uint32_t>(sr << 16 | sg << 8 | sb);
    int dr = static_cast<int>((d >> 16) & 0xff), dg = static_cast<int>((d >> 8) & 0xff),
        db = static_cast<int>(d & 0xff);
    // An arithmetic shift: the floor, below 0 too.
    dr += ((sr - dr) * a) >> 8;
    dg += ((sg - dg) * a) >> 8;
    db += ((sb - db) * a) >> 8;
    return (d & 0xff000000u) | static_cast<uint32_t>(dr << 16 | dg << 8 | db);
}

inline uint32_t intoRgba(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        const uint32_t sc = (s >> (8 * k)) & 0xff, dc = (d >> (8 * k)) & 0xff;
        const uint32_t m = k == 3 ? 255 : a;  // the alpha byte is weighed by 255
        out |= (((sc * m) >> 8) + ((dc * (255 - a)) >> 8)) << (8 * k);
    }
    return out;
}

}  // namespace

void blendRowPlain(Blend kind, const uint32_t* from, uint32_t* to, int n) {
    for (int i = 0; i < n; ++i)
        to[i] = kind == Blend::IntoRgb ? intoRgb(from[i], to[i]) : intoRgba(from[i], to[i]);
}

void copyRow(Blend kind, const uint32_t* from, uint32_t* to, int n) {
    if (kind == Blend::IntoRgba) {
        std::memcpy(to, from, static_cast<size_t>(n) * 4);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i colours = _mm_set1_epi32(0x00ffffff);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_and_si128(rgbOrder(s), colours));
    }
#endif
    for (; i < n; ++i) to[i] = rgbOf(from[i]);
}

#if defined(__SSE2__)

namespace {

// Each pixel's alpha in the four 16-bit lanes of that pixel.
inline __m128i alphaLanes(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)),
                               _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels in 16-bit lanes, the picture's colours in the output's order: d + floor((s - d) *
// a / 256) as d + floor(up * a / 256) - ceil(down * a / 256), `up` and `down` the parts of s - d
// above and below 0.
inline __m128i rgbTwo(__m128i s16, __m128i d16, __m128i up, __m128i down) {
    const __m128i a = alphaLanes(s16);
    const __m128i rise = _mm_srli_epi16(_mm_mullo_epi16(up, a), 8);
    const __m128i fall =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(down, a), _mm_set1_epi16(255)), 8);
    return _mm_sub_epi16(_mm_add_epi16(d16, rise), fall);
}

inline __m128i rgbaTwo(__m128i s16, __m128i d16) {
    const __m128i a = alphaLanes(s16);
    // The alpha lane of each pixel weighed by 255 (a | 255), every lane of the output by 255 - a.
    const __m128i weight = _mm_or_si128(a, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    const __m128i rest = _mm_xor_si128(a, _mm_set1_epi16(255));
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, weight), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d16, rest), 8));
}

}  // namespace

void blendRow(Blend kind, const uint32_t* from, uint32_t* to, int n) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i sa = _mm_and_si128(s, alphaMask);
        const int none = _mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero));
        if (none == 0xffff) continue;  // nothing of these four shows
        auto* at = reinterpret_cast<__m128i*>(to + i);
        const __m128i d = _mm_loadu_si128(at);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, alphaMask)) == 0xffff) {  // all four opaque
            if (kind == Blend::IntoRgba) {
                _mm_storeu_si128(at, s);
            } else {
                _mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(alphaMask, rgbOrder(s)),
                                                  _mm_and_si128(alphaMask, d)));
            }
            continue;
        }
        __m128i out;
        if (kind == Blend::IntoRgb) {
            const __m128i swapped = rgbOrder(s);
            const __m128i up = _mm_subs_epu8(swapped, d), down = _mm_subs_epu8(d, swapped);
            const __m128i lo = rgbTwo(_mm_unpacklo_epi8(swapped, zero), _mm_unpacklo_epi8(d, zero),
                                      _mm_unpacklo_epi8(up, zero), _mm_unpacklo_epi8(down, zero));
            const __m128i hi = rgbTwo(_mm_unpackhi_epi8(swapped, zero), _mm_unpackhi_epi8(d, zero),
                                      _mm_unpackhi_epi8(up, zero), _mm_unpackhi_epi8(down, zero));
            // Alpha 255 puts the picture's colours; the fourth byte stays as it came.
            const __m128i opaque = _mm_cmpeq_epi32(sa, alphaMask);
            out = _mm_or_si128(_mm_and_si128(opaque, swapped),
                               _mm_andnot_si128(opaque, _mm_packus_epi16(lo, hi)));
            out = _mm_or_si128(_mm_andnot_si128(alphaMask, out), _mm_and_si128(alphaMask, d));
        } else {
            const __m128i lo = rgbaTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
            const __m128i hi = rgbaTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
            out = _mm_packus_epi16(lo, hi);
            const __m128i opaque = _mm_cmpeq_epi32(sa, alphaMask);
            out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
        }
        const __m128i keep = _mm_cmpeq_epi32(sa, zero);
        _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, out)));
    }
    blendRowPlain(kind, from + i, to + i, n - i);
}

#else

void blendRow(Blend kind, const uint32_t* from, uint32_t* to, int n) {
    blendRowPlain(kind, from, to, n);
}

#endif

}  // namespace vx::sdl
