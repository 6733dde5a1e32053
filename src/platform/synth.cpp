#include "platform/synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vx::synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

// Effects last under a second or so; songs are whole bars at their tempo so they loop clean.
const std::vector<SoundInfo> kSounds = {
    {"snd_beep", 0.14, false},      {"snd_paint", 0.45, false},
    {"snd_zaad", 0.50, false},      {"snd_water", 1.00, false},
    {"snd_switch", 0.09, false},    {"snd_clink", 0.60, false},
    {"snd_boo", 1.20, false},       {"snd_slide", 0.50, false},
    {"snd_torch", 0.90, false},     {"snd_no", 0.46, false},
    {"snd_balls", 1.30, false},     {"snd_balls2", 0.70, false},
    {"snd_pop", 0.12, false},       {"snd_break", 0.80, false},
    {"sample_intro", 20.0, true},    // 8 bars at 96 bpm
    {"sample_song", 16.0, true},     // 8 bars at 120 bpm
    {"sample_endsong", 20.0, true},  // 6 bars at 72 bpm
};

// A small deterministic noise source, so every run makes the same sounds.
struct Noise {
    uint32_t s;
    explicit Noise(uint32_t seed) : s(seed ? seed : 1) {}
    double next() {  // [-1, 1)
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s >> 8) * (2.0 / 16777216.0) - 1.0;
    }
    double uniform() { return (next() + 1) / 2; }
};

// One-pole low-pass, for taking the hiss off noise.
struct LowPass {
    double y = 0;
    double step(double x, double cutoff) {
        const double a = 1 - std::exp(-kTau * cutoff / kRate);
        y += a * (x - y);
        return y;
    }
};

// State-variable band-pass: noise through it sounds like air, water or a sweep.
struct BandPass {
    double low = 0, band = 0;
    double step(double x, double freq, double q) {
        const double f = 2 * std::sin(kPi * std::min(freq, kRate / 6.0) / kRate);
        low += f * band;
        const double high = x - low - band / q;
        band += f * high;
        return band;
    }
};

using Buf = std::vector<float>;

size_t len(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

double decay(double t, double rate) { return std::exp(-t * rate); }

// Attack then exponential decay, zero outside [0, dur].
double pluckEnv(double t, double attack, double rate) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return decay(t - attack, rate);
}

// A tone whose frequency follows `freq(t)`, added at `start` for `dur` seconds with envelope
// `env(t)`; `shape` 0 sine, 1 triangle, 2 soft square. Wraps around when `wrap` (songs).
template <class Freq, class Env>
void addTone(Buf& b, double start, double dur, const Freq& freq, const Env& env, double amp,
             int shape = 0, bool wrap = false) {
    const size_t n0 = static_cast<size_t>(start * kRate);
    const size_t n = len(dur);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t k = n0 + i;
        if (k >= b.size()) {
            if (!wrap) break;
            k %= b.size();
        }
        const double t = static_cast<double>(i) / kRate;
        phase += freq(t) / kRate;
        phase -= std::floor(phase);
        double v;
        if (shape == 0) {
            v = std::sin(kTau * phase);
        } else if (shape == 1) {
            v = 4 * std::abs(phase - 0.5) - 1;
        } else {
            v = std::tanh(3 * std::sin(kTau * phase)) * 0.8;
        }
        b[k] += static_cast<float>(amp * env(t) * v);
    }
}

void normalise(Buf& b, double peak) {
    float m = 0;
    for (float v : b) m = std::max(m, std::abs(v));
    if (m <= 0) return;
    const float k = static_cast<float>(peak / m);
    for (float& v : b) v *= k;
}

// Short fades at both ends of an effect, so it never starts or stops with a click.
void fadeEnds(Buf& b, double seconds = 0.004) {
    const size_t n = std::min(len(seconds), b.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

// ---- effects

Buf beep(Buf b) {
    addTone(
        b, 0, 0.14, [](double) { return 1046.5; }, [](double t) { return pluckEnv(t, 0.004, 22); },
        0.7, 1);
    addTone(
        b, 0, 0.14, [](double) { return 2093; }, [](double t) { return pluckEnv(t, 0.002, 40); },
        0.15);
    return b;
}

// A blob of paint into a pot: a falling "blop" and a wet low splash.
Buf paint(Buf b) {
    addTone(
        b, 0, 0.2, [](double t) { return 420 * std::exp(-t * 9) + 90; },
        [](double t) { return pluckEnv(t, 0.003, 14); }, 0.8);
    Noise nz(7);
    BandPass bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = t < 0.02 ? 0 : pluckEnv(t - 0.02, 0.01, 9);
        b[i] += static_cast<float>(1.6 * env * bp.step(nz.next(), 900 - 500 * t, 1.2));
    }
    return b;
}

// Seeds into soil: a dry patter of tiny ticks.
Buf zaad(Buf b) {
    Noise nz(11);
    Noise when(12);
    for (int k = 0; k < 22; ++k) {
        const double start = 0.42 * std::pow(when.uniform(), 1.4);
        const double f = 2500 + 2500 * when.uniform();
        BandPass bp;
        const size_t n0 = static_cast<size_t>(start * kRate);
        for (size_t i = 0; i < len(0.03) && n0 + i < b.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            b[n0 + i] += static_cast<float>(0.9 * decay(t, 160) * bp.step(nz.next(), f, 4));
        }
    }
    return b;
}

// Water from a can: a soft rush with bubbles rising through it.
Buf water(Buf b) {
    Noise nz(21);
    BandPass bp;
    LowPass lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / 0.08) * std::min(1.0, (1.0 - t) / 0.3);
        const double wobble = 1 + 0.3 * std::sin(kTau * 5.3 * t);
        b[i] +=
            static_cast<float>(0.9 * env * lp.step(bp.step(nz.next(), 1400 * wobble, 0.8), 4000));
    }
    Noise when(22);
    for (int k = 0; k < 14; ++k) {
        const double start = 0.05 + 0.8 * when.uniform();
        const double f0 = 500 + 900 * when.uniform();
        addTone(
            b, start, 0.05, [f0](double t) { return f0 * (1 + 12 * t); },
            [](double t) { return pluckEnv(t, 0.003, 70); }, 0.25);
    }
    return b;
}

// A switch: two hard little clicks, down and up.
Buf switchClick(Buf b) {
    Noise nz(31);
    for (double start : {0.0, 0.045}) {
        BandPass bp;
        const size_t n0 = static_cast<size_t>(start * kRate);
        for (size_t i = 0; i < len(0.03) && n0 + i < b.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double e = decay(t, 260);
            b[n0 + i] += static_cast<float>(e * (bp.step(nz.next(), start == 0 ? 3200 : 2400, 3) +
                                                 0.5 * std::sin(kTau * 1800 * t)));
        }
    }
    return b;
}

// Metal on metal: inharmonic partials that ring down.
Buf clink(Buf b) {
    const double partials[][3] = {{2350, 1.0, 7}, {3720, 0.7, 9}, {5140, 0.5, 12}, {6610, 0.3, 16}};
    for (auto& p : partials) {
        const double f = p[0], a = p[1], r = p[2];
        addTone(
            b, 0, 0.6, [f](double) { return f; }, [r](double t) { return pluckEnv(t, 0.001, r); },
            a * 0.5);
    }
    Noise nz(41);
    for (size_t i = 0; i < len(0.01); ++i)
        b[i] += static_cast<float>(0.6 * nz.next() * decay(i / double(kRate), 300));
    return b;
}

// The cheer for a solve: a bright rising major arpeggio that lands on a ringing chord.
Buf boo(Buf b) {
    const double notes[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        const double f = midiHz(notes[k]);
        const double start = 0.09 * k;
        const double dur = 1.2 - start;
        addTone(
            b, start, dur, [f](double t) { return f * (1 + 0.004 * std::sin(kTau * 6 * t)); },
            [k](double t) { return pluckEnv(t, 0.01, k == 3 ? 2.6 : 5); }, 0.5, 1);
        addTone(
            b, start, dur, [f](double) { return 2 * f; },
            [](double t) { return pluckEnv(t, 0.005, 8); }, 0.12);
    }
    // a sparkle on top
    Noise when(51);
    for (int k = 0; k < 10; ++k) {
        const double start = 0.3 + 0.6 * when.uniform();
        const double f = midiHz(96 + 12 * when.uniform());
        addTone(
            b, start, 0.15, [f](double) { return f; },
            [](double t) { return pluckEnv(t, 0.002, 30); }, 0.08);
    }
    return b;
}

// A box sliding in: a rising, swelling rush of air.
Buf slide(Buf b) {
    Noise nz(61);
    BandPass bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double p = t / 0.5;
        const double env = std::sin(kPi * std::min(1.0, p)) * (1 - 0.5 * p);
        b[i] += static_cast<float>(env * bp.step(nz.next(), 500 + 2200 * p * p, 2.5));
    }
    return b;
}

// A flame thrower: a low flickering roar.
Buf torch(Buf b) {
    Noise nz(71), flick(72);
    LowPass lp, lp2;
    double f = 1;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        if (i % 600 == 0) f = 0.6 + 0.8 * flick.uniform();
        const double env = std::min(1.0, t / 0.05) * std::min(1.0, (0.9 - t) / 0.35);
        const double roar = lp.step(nz.next(), 700) * 2.5;
        const double hiss = (nz.next() - lp2.step(nz.next(), 3000)) * 0.15;
        b[i] += static_cast<float>(env * (roar * f + hiss));
    }
    return b;
}

// "No": two buzzy falling notes, uh-uh.
Buf no(Buf b) {
    addTone(
        b, 0, 0.18, [](double t) { return 330 - 40 * t; },
        [](double t) { return std::min(1.0, t / 0.01) * std::min(1.0, (0.18 - t) / 0.04); }, 0.6,
        2);
    addTone(
        b, 0.22, 0.24, [](double t) { return 247 - 60 * t; },
        [](double t) { return std::min(1.0, t / 0.01) * std::min(1.0, (0.24 - t) / 0.08); }, 0.6,
        2);
    return b;
}

// Balls rolling and knocking together: a rumble under wooden knocks.
Buf balls(Buf b, uint32_t seed, int knocks, double base) {
    const double dur = static_cast<double>(b.size()) / kRate;
    Noise nz(seed), when(seed + 1);
    LowPass lp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::sin(kPi * t / dur);
        b[i] += static_cast<float>(1.8 * env * lp.step(nz.next(), 160) *
                                   (0.7 + 0.3 * std::sin(kTau * 9 * t)));
    }
    for (int k = 0; k < knocks; ++k) {
        const double start = (dur - 0.08) * when.uniform();
        const double f = base * (0.8 + 0.5 * when.uniform());
        const double a = 0.25 + 0.3 * when.uniform();
        addTone(
            b, start, 0.08, [f](double t) { return f * (1 + 2 * decay(t, 80)); },
            [](double t) { return pluckEnv(t, 0.001, 55); }, a, 1);
    }
    return b;
}

// A bubble popping: a very fast upward chirp.
Buf pop(Buf b) {
    addTone(
        b, 0, 0.12, [](double t) { return 250 + 9000 * t; },
        [](double t) { return pluckEnv(t, 0.002, 38); }, 0.9);
    return b;
}

// The ball breaks: a crack, a crunchy burst and shards that tinkle down.
Buf breakSound(Buf b) {
    Noise nz(91), when(92);
    BandPass bp;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        b[i] += static_cast<float>(1.4 * pluckEnv(t, 0.001, 12) *
                                   bp.step(nz.next(), 1800 - 1200 * t, 0.7));
    }
    addTone(
        b, 0, 0.15, [](double t) { return 160 * std::exp(-t * 8); },
        [](double t) { return pluckEnv(t, 0.001, 20); }, 0.7);
    for (int k = 0; k < 12; ++k) {
        const double start = 0.05 + 0.6 * std::pow(when.uniform(), 1.5);
        const double f = 2800 + 3500 * when.uniform();
        addTone(
            b, start, 0.12, [f](double) { return f; },
            [](double t) { return pluckEnv(t, 0.001, 45); }, 0.18);
    }
    return b;
}

// ---- songs: a little sequencer. Notes that ring past the end wrap to the start, so the loop
// joins without a seam.

struct Note {
    double beat, beats, midi;
};

enum class Voice { Pluck, Bell, Pad, Bass, Kick, Hat };

void addNote(Buf& b, double bpm, const Note& n, Voice v, double amp) {
    const double spb = 60.0 / bpm;
    const double start = n.beat * spb;
    const double f = midiHz(n.midi);
    const double held = n.beats * spb;
    switch (v) {
        case Voice::Pluck:
            addTone(
                b, start, held + 0.4, [f](double) { return f; },
                [](double t) { return pluckEnv(t, 0.004, 4.5); }, amp, 1, true);
            addTone(
                b, start, held + 0.2, [f](double) { return 2 * f; },
                [](double t) { return pluckEnv(t, 0.002, 9); }, amp * 0.25, 0, true);
            break;
        case Voice::Bell:
            addTone(
                b, start, 2.5, [f](double) { return f; },
                [](double t) { return pluckEnv(t, 0.003, 1.8); }, amp, 0, true);
            addTone(
                b, start, 1.5, [f](double) { return 2.76 * f; },
                [](double t) { return pluckEnv(t, 0.002, 4); }, amp * 0.3, 0, true);
            break;
        case Voice::Pad:
            addTone(
                b, start, held + 0.3,
                [f](double t) { return f * (1 + 0.003 * std::sin(kTau * 4.5 * t)); },
                [held](double t) {
                    return std::min(1.0, t / 0.25) * std::clamp((held + 0.3 - t) / 0.4, 0.0, 1.0);
                },
                amp, 1, true);
            break;
        case Voice::Bass:
            addTone(
                b, start, held, [f](double) { return f; },
                [held](double t) {
                    return pluckEnv(t, 0.005, 3) * std::clamp((held - t) / 0.03, 0.0, 1.0);
                },
                amp, 0, true);
            addTone(
                b, start, held * 0.5, [f](double) { return 2 * f; },
                [](double t) { return pluckEnv(t, 0.003, 10); }, amp * 0.3, 1, true);
            break;
        case Voice::Kick:
            addTone(
                b, start, 0.25, [](double t) { return 50 + 120 * std::exp(-t * 30); },
                [](double t) { return pluckEnv(t, 0.002, 14); }, amp, 0, true);
            break;
        case Voice::Hat: {
            Noise nz(static_cast<uint32_t>(n.beat * 97 + 5));
            double prev = 0;
            const size_t n0 = static_cast<size_t>(start * kRate);
            for (size_t i = 0; i < len(0.05); ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double x = nz.next();
                b[(n0 + i) % b.size()] += static_cast<float>(amp * (x - prev) * decay(t, 70));
                prev = x;
            }
            break;
        }
    }
}

// Chord roots and their triads, one chord per `beatsPerChord`.
void addChords(Buf& b, double bpm, const std::vector<std::vector<double>>& chords,
               double beatsPerChord, Voice v, double amp) {
    for (size_t k = 0; k < chords.size(); ++k)
        for (double m : chords[k]) addNote(b, bpm, {k * beatsPerChord, beatsPerChord, m}, v, amp);
}

// Intro: bright and welcoming, C major, a plucked arpeggio over soft pads.
Buf intro(Buf b) {
    const double bpm = 96;
    const std::vector<std::vector<double>> chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60},
                                                     {55, 59, 62}, {60, 64, 67}, {57, 60, 64},
                                                     {53, 57, 60}, {55, 59, 62}};
    addChords(b, bpm, chords, 4, Voice::Pad, 0.10);
    const double roots[] = {48, 45, 41, 43, 48, 45, 41, 43};
    for (int bar = 0; bar < 8; ++bar) {
        addNote(b, bpm, {bar * 4.0, 2, roots[bar]}, Voice::Bass, 0.30);
        addNote(b, bpm, {bar * 4.0 + 2.5, 1.5, roots[bar] + 7}, Voice::Bass, 0.20);
        const auto& c = chords[bar];
        const double arp[] = {c[0] + 12, c[1] + 12, c[2] + 12, c[1] + 12};
        for (int k = 0; k < 8; ++k)
            addNote(b, bpm, {bar * 4.0 + k * 0.5, 0.5, arp[k % 4]}, Voice::Pluck, 0.12);
    }
    const Note melody[] = {{0, 1.5, 76},   {1.5, 0.5, 74}, {2, 2, 72},      {4, 1.5, 72},
                           {5.5, 0.5, 71}, {6, 2, 69},     {8, 1, 69},      {9, 1, 72},
                           {10, 2, 77},    {12, 3, 74},    {16, 1.5, 79},   {17.5, 0.5, 77},
                           {18, 2, 76},    {20, 1.5, 76},  {21.5, 0.5, 74}, {22, 2, 72},
                           {24, 1, 72},    {25, 1, 74},    {26, 2, 77},     {28, 4, 79}};
    for (const Note& n : melody) addNote(b, bpm, n, Voice::Bell, 0.22);
    return b;
}

// Game song: playful and bouncy, D dorian, walking bass, hats and a hopping tune.
Buf song(Buf b) {
    const double bpm = 120;
    const double roots[] = {38, 38, 43, 43, 36, 36, 45, 45};
    for (int bar = 0; bar < 8; ++bar) {
        const double r = roots[bar];
        const double walk[] = {r, r + 7, r + 12, r + 7};
        for (int k = 0; k < 4; ++k)
            addNote(b, bpm, {bar * 4.0 + k, 0.8, walk[k]}, Voice::Bass, 0.28);
        for (int k = 0; k < 4; ++k)
            addNote(b, bpm, {bar * 4.0 + k, 0.2, 0}, Voice::Kick, k % 2 ? 0.12 : 0.3);
        for (int k = 0; k < 8; ++k)
            addNote(b, bpm, {bar * 4.0 + k * 0.5 + 0.25, 0.1, 0}, Voice::Hat, 0.08);
        const double third = bar < 2 || (bar >= 6) ? r + 15 : r + 16;
        addNote(b, bpm, {bar * 4.0 + 1, 0.5, third + 12}, Voice::Pluck, 0.08);
        addNote(b, bpm, {bar * 4.0 + 3, 0.5, r + 19 + 12}, Voice::Pluck, 0.08);
    }
    const double tune[] = {74, 77, 79, 81, 79, 77, 74, 72, 74, 0, 79, 81, 84, 81, 79, 0,
                           72, 74, 76, 79, 76, 74, 72, 71, 69, 0, 72, 76, 74, 72, 69, 0};
    for (int k = 0; k < 32; ++k) {
        if (tune[k] == 0) continue;
        addNote(b, bpm, {k * 1.0, 0.5, tune[k]}, Voice::Pluck, 0.16);
        addNote(b, bpm, {k * 1.0 + 0.5, 0.25, tune[k] + (k % 4 == 3 ? -2.0 : 0)}, Voice::Pluck,
                0.08);
    }
    return b;
}

// End song: slow, warm and a little proud, F major with long pads and bells.
Buf endsong(Buf b) {
    const double bpm = 72;
    const std::vector<std::vector<double>> chords = {{53, 57, 60, 64}, {50, 53, 57, 60},
                                                     {46, 50, 53, 57}, {48, 52, 55, 58},
                                                     {46, 50, 53, 57}, {48, 53, 55, 60}};
    addChords(b, bpm, chords, 4, Voice::Pad, 0.09);
    const double roots[] = {41, 38, 34, 36, 34, 36};
    for (int bar = 0; bar < 6; ++bar)
        addNote(b, bpm, {bar * 4.0, 3.8, roots[bar]}, Voice::Bass, 0.28);
    const Note melody[] = {{0, 2, 72},  {2, 1, 74},  {3, 1, 76},  {4, 3, 77},  {7, 1, 76},
                           {8, 2, 74},  {10, 2, 70}, {12, 2, 72}, {14, 2, 79}, {16, 2, 77},
                           {18, 1, 76}, {19, 1, 74}, {20, 4, 72}};
    for (const Note& n : melody) addNote(b, bpm, n, Voice::Bell, 0.24);
    return b;
}

Buf make(const std::string& name, size_t n) {
    Buf b(n, 0.0f);
    if (name == "snd_beep") return beep(std::move(b));
    if (name == "snd_paint") return paint(std::move(b));
    if (name == "snd_zaad") return zaad(std::move(b));
    if (name == "snd_water") return water(std::move(b));
    if (name == "snd_switch") return switchClick(std::move(b));
    if (name == "snd_clink") return clink(std::move(b));
    if (name == "snd_boo") return boo(std::move(b));
    if (name == "snd_slide") return slide(std::move(b));
    if (name == "snd_torch") return torch(std::move(b));
    if (name == "snd_no") return no(std::move(b));
    if (name == "snd_balls") return balls(std::move(b), 101, 26, 520);
    if (name == "snd_balls2") return balls(std::move(b), 111, 11, 780);
    if (name == "snd_pop") return pop(std::move(b));
    if (name == "snd_break") return breakSound(std::move(b));
    if (name == "sample_intro") return intro(std::move(b));
    if (name == "sample_song") return song(std::move(b));
    if (name == "sample_endsong") return endsong(std::move(b));
    throw std::invalid_argument("no such sound: " + name);
}

void putLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

const std::vector<SoundInfo>& sounds() { return kSounds; }

const SoundInfo* find(const std::string& name) {
    for (const SoundInfo& s : kSounds)
        if (name == s.name) return &s;
    return nullptr;
}

std::vector<float> generate(const std::string& name) {
    const SoundInfo* info = find(name);
    if (!info) throw std::invalid_argument("no such sound: " + name);
    Buf b = make(name, len(info->seconds));
    if (info->song) {
        normalise(b, 0.55);  // songs sit under the effects
    } else {
        normalise(b, 0.85);
        fadeEnds(b);
    }
    return b;
}

std::vector<int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

std::vector<uint8_t> toWav(const std::vector<float>& samples) {
    const std::vector<int16_t> pcm = toPcm16(samples);
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
    putLe(out, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    putLe(out, 16, 4);         // fmt chunk size
    putLe(out, 1, 2);          // PCM
    putLe(out, 1, 2);          // mono
    putLe(out, kRate, 4);      // sample rate
    putLe(out, kRate * 2, 4);  // byte rate
    putLe(out, 2, 2);          // block align
    putLe(out, 16, 2);         // bits a sample
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    putLe(out, dataBytes, 4);
    for (int16_t s : pcm) putLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace vx::synth
