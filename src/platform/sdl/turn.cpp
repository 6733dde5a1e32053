#include "platform/sdl/turn.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vx::sdl {

Ring ringAbout(const uint8_t* pixels, int pitch, int w, int h, int alphaByte, SDL_FPoint centre) {
    // Row by row: the farthest pixels are the first and the last that show, the nearest the
    // ones that show closest to the centre's column on either side.
    double inner2 = 1e300, outer2 = -1;
    const double cx = centre.x, cy = centre.y;
    const int mid = std::clamp(static_cast<int>(std::floor(cx)), 0, std::max(w - 1, 0));
    auto shows = [&](const uint8_t* row, int x) { return row[4 * x + alphaByte] != 0; };
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        int first = 0;
        while (first < w && !shows(row, first)) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (!shows(row, last)) --last;
        const double dy = y + 0.5 - cy;
        auto dist2 = [&](int x) {
            const double dx = x + 0.5 - cx;
            return dx * dx + dy * dy;
        };
        outer2 = std::max({outer2, dist2(first), dist2(last)});
        if (mid >= first && mid <= last) {
            int l = mid, r = mid;
            while (l >= first && !shows(row, l)) --l;
            while (r <= last && !shows(row, r)) ++r;
            if (l >= first) inner2 = std::min(inner2, dist2(l));
            if (r <= last) inner2 = std::min(inner2, dist2(r));
        } else {
            inner2 = std::min(inner2, dist2(mid < first ? first : last));
        }
    }
    if (outer2 < 0) return Ring{};
    return Ring{std::sqrt(inner2), std::sqrt(outer2)};
}

std::optional<Turn> Turn::of(int w, int h, double degrees, SDL_FPoint centre) {
    // SDL's own steps (SDLgfx_rotozoomSurfaceSizeTrig and SDLgfx_rotateSurface), in its order
    // of operations, so every rounding falls the same way.
    const int angle90 = static_cast<int>(degrees / 90);
    if (angle90 == degrees / 90 || w < 1 || h < 1) return std::nullopt;
    constexpr double kPi = 3.14159265358979323846264338327950288;
    const double radangle = degrees * (kPi / 180.0);
    const double sinangle = std::sin(radangle);
    const double cosangle = std::cos(radangle);
    const double cx = centre.x, cy = centre.y;
    const double x0 = 0.5 - cx, y0 = 0.5 - cy;
    const double x1 = w - 0.5 - cx, y1 = 0.5 - cy;
    const double x2 = 0.5 - cx, y2 = h - 0.5 - cy;
    const double x3 = w - 0.5 - cx, y3 = h - 0.5 - cy;
    const double ax[4] = {x0 * cosangle - y0 * sinangle + cx, x1 * cosangle - y1 * sinangle + cx,
                          x2 * cosangle - y2 * sinangle + cx, x3 * cosangle - y3 * sinangle + cx};
    const double ay[4] = {x0 * sinangle + y0 * cosangle + cy, x1 * sinangle + y1 * cosangle + cy,
                          x2 * sinangle + y2 * cosangle + cy, x3 * sinangle + y3 * cosangle + cy};
    const int minx =
        static_cast<int>(std::floor(std::min(std::min(ax[0], ax[1]), std::min(ax[2], ax[3]))));
    const int maxx =
        static_cast<int>(std::ceil(std::max(std::max(ax[0], ax[1]), std::max(ax[2], ax[3]))));
    const int miny =
        static_cast<int>(std::floor(std::min(std::min(ay[0], ay[1]), std::min(ay[2], ay[3]))));
    const int maxy =
        static_cast<int>(std::ceil(std::max(std::max(ay[0], ay[1]), std::max(ay[2], ay[3]))));
    Turn t;
    t.box = SDL_Rect{minx, miny, maxx - minx, maxy - miny};
    // Turned clockwise: the steps back into the picture go the other way.
    const double sangle = -sinangle, cangle = cosangle;
    t.isin = static_cast<int>(sangle * 65536.0);
    t.icos = static_cast<int>(cangle * 65536.0);
    t.w = w;
    t.h = h;
    t.centre = centre;
    return t;
}

namespace {

// Where pixel (i0, j) of the box samples the picture, in 16.16.
struct Start {
    int sdx, sdy;
};

Start startOf(const Turn& t, int j, int i0) {
    const double src_x = t.box.x + 0 + 0.5 - t.centre.x;
    const double src_y = t.box.y + j + 0.5 - t.centre.y;
    const int cx = static_cast<int>(t.centre.x * 65536.0);
    const int cy = static_cast<int>(t.centre.y * 65536.0);
    constexpr int fpHalf = 1 << 15;
    const int sdx = static_cast<int>((t.icos * src_x - t.isin * src_y) + cx - fpHalf);
    const int sdy = static_cast<int>((t.isin * src_x + t.icos * src_y) + cy - fpHalf);
    // SDL steps from the box's first column: the same sums.
    return Start{static_cast<int>(static_cast<unsigned>(sdx) +
                                  static_cast<unsigned>(i0) * static_cast<unsigned>(t.icos)),
                 static_cast<int>(static_cast<unsigned>(sdy) +
                                  static_cast<unsigned>(i0) * static_cast<unsigned>(t.isin))};
}

uint32_t samplePlain(const uint8_t* pixels, int pitch, int sdx, int sdy) {
    const int dx = sdx >> 16, dy = sdy >> 16;
    const uint8_t* p = pixels + static_cast<ptrdiff_t>(dy) * pitch + 4 * static_cast<ptrdiff_t>(dx);
    const uint8_t* q = p + pitch;
    const int ex = sdx & 0xffff, ey = sdy & 0xffff;
    uint8_t out[4];
    for (int k = 0; k < 4; ++k) {
        const int c00 = p[k], c01 = p[4 + k], c10 = q[k], c11 = q[4 + k];
        const int t1 = ((((c01 - c00) * ex) >> 16) + c00) & 0xff;
        const int t2 = ((((c11 - c10) * ex) >> 16) + c10) & 0xff;
        out[k] = static_cast<uint8_t>((((t2 - t1) * ey) >> 16) + t1);
    }
    uint32_t v;
    std::memcpy(&v, out, 4);
    return v;
}

}  // namespace

void Turn::sampleRowPlain(const uint8_t* pixels, int pitch, int j, int i0, int i1,
                          uint32_t* out) const {
    Start s = startOf(*this, j, i0);
    for (int i = i0; i < i1; ++i) {
        const int dx = s.sdx >> 16, dy = s.sdy >> 16;
        *out++ = dx > -1 && dy > -1 && dx < w - 1 && dy < h - 1
                     ? samplePlain(pixels, pitch, s.sdx, s.sdy)
                     : 0;
        s.sdx += icos;
        s.sdy += isin;
    }
}

#if defined(__SSE2__)

namespace {

// a + floor((b - a) * wt / 65536) in each 16-bit lane, wt from 0 to 65535 held as its 16
// bits: a signed multiply's high half gives floor((b - a) * (wt - 65536) / 65536) where the
// top bit is set, and (b - a) makes up the difference.
inline __m128i lerp(__m128i a, __m128i b, __m128i wt) {
    const __m128i d = _mm_sub_epi16(b, a);
    const __m128i top = _mm_srai_epi16(wt, 15);
    return _mm_add_epi16(_mm_add_epi16(a, _mm_mulhi_epi16(d, wt)), _mm_and_si128(d, top));
}

}  // namespace

void Turn::sampleRow(const uint8_t* pixels, int pitch, int j, int i0, int i1, uint32_t* out) const {
    Start s = startOf(*this, j, i0);
    const unsigned wl = static_cast<unsigned>(w - 1), hl = static_cast<unsigned>(h - 1);
    auto inside = [&](int sdx, int sdy) {  // an unsigned compare takes -1 for far out
        return static_cast<unsigned>(sdx >> 16) < wl && static_cast<unsigned>(sdy >> 16) < hl;
    };
    // The points sampled step along a line, so those inside the picture are one run: the
    // pixels before it and after it are SDL's zeros, one at a time, and the run itself is
    // sampled without a test.
    int i = i0;
    while (i < i1 && !inside(s.sdx, s.sdy)) {
        *out++ = 0;
        s.sdx += icos;
        s.sdy += isin;
        ++i;
    }
    int end = i;  // the run is [i, end)
    {
        int lo = i, hi = i1;  // inside at lo (when lo < i1); find the last inside, binary
        if (lo < hi) {
            auto at = [&](int k) {
                const auto d = static_cast<unsigned>(k - i);
                return inside(static_cast<int>(static_cast<unsigned>(s.sdx) +
                                               d * static_cast<unsigned>(icos)),
                              static_cast<int>(static_cast<unsigned>(s.sdy) +
                                               d * static_cast<unsigned>(isin)));
            };
            while (hi - lo > 1) {
                const int mid = lo + (hi - lo) / 2;
                (at(mid) ? lo : hi) = mid;
            }
            end = lo + 1;
        }
    }
    const __m128i zero = _mm_setzero_si128();
    // The weights, the low 16 bits of the two pixels' points, each in its pixel's four
    // lanes, stepped two pixels on (16-bit lanes wrap as the low bits of the sums do).
    auto lanes = [](unsigned a, unsigned b) {
        const auto wa = static_cast<short>(a & 0xffffu), wb = static_cast<short>(b & 0xffffu);
        return _mm_setr_epi16(wa, wa, wa, wa, wb, wb, wb, wb);
    };
    const auto x0 = static_cast<unsigned>(s.sdx), y0 = static_cast<unsigned>(s.sdy);
    const auto cx = static_cast<unsigned>(icos), sy = static_cast<unsigned>(isin);
    __m128i wx = lanes(x0, x0 + cx), wy = lanes(y0, y0 + sy);
    const __m128i stepX = lanes(2 * cx, 2 * cx), stepY = lanes(2 * sy, 2 * sy);
    for (; i + 2 <= end; i += 2) {
        const int sdxA = s.sdx, sdyA = s.sdy;
        const int sdxB = sdxA + icos, sdyB = sdyA + isin;
        s.sdx = sdxB + icos;
        s.sdy = sdyB + isin;
        const uint8_t* pA = pixels + static_cast<ptrdiff_t>(sdyA >> 16) * pitch + 4 * (sdxA >> 16);
        const uint8_t* pB = pixels + static_cast<ptrdiff_t>(sdyB >> 16) * pitch + 4 * (sdxB >> 16);
        // The rows below, which the next rows of the box sample about here: asked for from
        // memory now, one line of them every eight pixels (a prefetch never faults).
        if (((i - i0) & 7) == 0) {
            _mm_prefetch(reinterpret_cast<const char*>(pA + 2 * pitch), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(pA + 3 * pitch), _MM_HINT_T0);
        }
        const __m128i a0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pA));
        const __m128i a1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pA + pitch));
        const __m128i b0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pB));
        const __m128i b1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pB + pitch));
        // [A00 A01 B00 B01] -> [A00 B00 A01 B01], then bytes to 16-bit lanes.
        const __m128i top = _mm_shuffle_epi32(_mm_unpacklo_epi64(a0, b0), _MM_SHUFFLE(3, 1, 2, 0));
        const __m128i bottom =
            _mm_shuffle_epi32(_mm_unpacklo_epi64(a1, b1), _MM_SHUFFLE(3, 1, 2, 0));
        const __m128i t1 = lerp(_mm_unpacklo_epi8(top, zero), _mm_unpackhi_epi8(top, zero), wx);
        const __m128i t2 =
            lerp(_mm_unpacklo_epi8(bottom, zero), _mm_unpackhi_epi8(bottom, zero), wx);
        const __m128i px = _mm_packus_epi16(lerp(t1, t2, wy), zero);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), px);
        out += 2;
        wx = _mm_add_epi16(wx, stepX);
        wy = _mm_add_epi16(wy, stepY);
    }
    if (i < i1) sampleRowPlain(pixels, pitch, j, i, i1, out);
}

#else

void Turn::sampleRow(const uint8_t* pixels, int pitch, int j, int i0, int i1, uint32_t* out) const {
    sampleRowPlain(pixels, pitch, j, i0, i1, out);
}

#endif

}  // namespace vx::sdl
