/*
 * Measures 16-bit mono samples and saves them as WAV. A sound is turned once into a zero-padded
 * spectrum, from which both the low-frequency share and the phone version are taken; the phone
 * version goes back through the inverse transform to samples so that its loudness can be measured
 * like the original's. Peak and end levels come straight from the samples, and loudness from the
 * synthesiser's own measure.
 */
#include "meter.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>

#include "platform/synth.h"

namespace vx::meter {
namespace {

using Spectrum = std::vector<std::complex<double>>;

// In place, any power of two long; `inverse` leaves the result n times too large.
void fft(Spectrum& a, bool inverse) {
    const size_t n = a.size();
    // Puts the entries in bit-reversed order, which the in-place passes below need. j counts with
    // its bits mirrored: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping only when i < j keeps
    // a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    std::vector<std::complex<double>> turn(n / 2);
    for (size_t k = 0; k < n / 2; ++k)
        turn[k] = std::polar(1.0, (inverse ? 2 : -2) * 3.14159265358979323846 *
                                      static_cast<double>(k) / static_cast<double>(n));
    for (size_t len = 2; len <= n; len <<= 1) {
        const size_t stride = n / len;
        for (size_t i = 0; i < n; i += len) {
            for (size_t k = 0; k < len / 2; ++k) {
                // A block of len needs every stride-th entry of the one table made for n.
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * turn[k * stride];
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// The sound's spectrum, padded with a quarter second of silence or more to a power of two (so a
// filter's ringing goes into the padding rather than round onto the sound's start).
Spectrum spectrum(const std::vector<int16_t>& s) {
    size_t n = 1;
    while (n < s.size() + synth::samplesFor(0.25)) n <<= 1;
    Spectrum a(n);
    for (size_t i = 0; i < s.size(); ++i) a[i] = s[i] / 32767.0;
    fft(a, false);
    return a;
}

double binHz(size_t k, size_t n) {
    const size_t f = std::min(k, n - k);  // the mirrored half stands for the same frequency
    return static_cast<double>(f) * synth::kRate / static_cast<double>(n);
}

}  // namespace

double dbfs(double sample) {
    const double a = std::abs(sample) / 32767.0;
    return a > 0 ? 20 * std::log10(a) : kSilent;
}

namespace {

// Takes the spectrum by value because it scales it in place and read() still owns its copy. A bin
// at 600 Hz is halved; mirrored bins get the same gain, so the result stays real.
std::vector<float> phoneOf(Spectrum a, size_t length) {
    const size_t n = a.size();
    for (size_t k = 0; k < n; ++k) a[k] *= std::clamp((binHz(k, n) - 400) / 400, 0.0, 1.0);
    fft(a, true);
    std::vector<float> out(length);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(a[i].real() / static_cast<double>(n));
    return out;
}

// Both halves of the spectrum count in both sums, so the ratio is unaffected. Silence gives 0
// rather than a division by zero.
double shareOf(const Spectrum& a, double hz) {
    double low = 0, all = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        const double e = std::norm(a[k]);
        all += e;
        if (binHz(k, a.size()) < hz) low += e;
    }
    return all > 0 ? low / all : 0.0;
}

}  // namespace

std::vector<float> throughPhone(const std::vector<int16_t>& s) {
    return phoneOf(spectrum(s), s.size());
}

double shareBelow(const std::vector<int16_t>& s, double hz) { return shareOf(spectrum(s), hz); }

Reading read(const std::vector<int16_t>& s) {
    Reading r{};
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    r.lufs = synth::loudness(s);
    r.peakDb = dbfs(peak);
    const Spectrum a = spectrum(s);
    r.lowShare = shareOf(a, 200);
    const std::vector<float> phone = phoneOf(a, s.size());
    r.phoneLufs = synth::loudness(phone.data(), phone.size());
    r.firstDb = s.empty() ? kSilent : dbfs(s.front());
    r.lastDb = s.empty() ? kSilent : dbfs(s.back());
    return r;
}

bool writeWav(const std::string& path, const std::vector<int16_t>& s) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        f.put(static_cast<char>(v));
        f.put(static_cast<char>(v >> 8));
    };
    const uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples. 100 samples give 236.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // plain samples
    u16(1);  // mono
    u32(synth::kRate);
    u32(synth::kRate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (int16_t v : s) u16(static_cast<uint16_t>(v));
    return static_cast<bool>(f);
}

}  // namespace vx::meter
