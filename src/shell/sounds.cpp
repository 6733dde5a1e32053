#include "shell/sounds.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

using namespace synth;

double at(size_t i) { return static_cast<double>(i) / kRate; }

// ---- effects: each under a second or so

void beep(Mix& m) {
    addTone(m, 0, 0.14, hz(1046.5), pluck(0.004, 22), 0.7, Wave::Triangle);
    addTone(m, 0, 0.14, hz(2093), pluck(0.002, 40), 0.15);
}

// A blob of paint into a pot: a falling "blop" and a wet low splash.
void paint(Mix& m) {
    addTone(m, 0, 0.2, {90, 420, 9}, pluck(0.003, 14), 0.8);
    Noise nz(7);
    BandPass bp;
    EnvSteps splash(pluck(0.01, 9));
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = at(i);
        const double env = t < 0.02 ? 0 : splash.next();
        m.s[i] += static_cast<float>(1.6 * env * bp.step(nz.next(), 900 - 500 * t, 1.2));
    }
}

// Seeds into soil: a dry patter of tiny ticks.
void zaad(Mix& m) {
    Noise nz(11);
    Noise when(12);
    for (int k = 0; k < 22; ++k) {
        const double start = 0.42 * std::pow(when.uniform(), 1.4);
        const double f = 2500 + 2500 * when.uniform();
        BandPass bp;
        EnvSteps tick(pluck(0, 160));
        const size_t n0 = static_cast<size_t>(start * kRate);
        for (size_t i = 0; i < samplesFor(0.03) && n0 + i < m.size(); ++i)
            m.s[n0 + i] += static_cast<float>(0.9 * tick.next() * bp.step(nz.next(), f, 4));
    }
}

// Water from a can: a soft rush with bubbles rising through it.
void water(Mix& m) {
    Noise nz(21);
    BandPass bp;
    LowPass lp;
    double wobble = 1;
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = at(i);
        const double env = std::min(1.0, t / 0.08) * std::min(1.0, (1.0 - t) / 0.3);
        if (i % 16 == 0) wobble = 1 + 0.3 * sinTurns(5.3 * t);  // slow: afresh every 16 samples
        m.s[i] +=
            static_cast<float>(0.9 * env * lp.step(bp.step(nz.next(), 1400 * wobble, 0.8), 4000));
    }
    Noise when(22);
    for (int k = 0; k < 14; ++k) {
        const double start = 0.05 + 0.8 * when.uniform();
        const double f0 = 500 + 900 * when.uniform();
        addTone(m, start, 0.05, {f0, 0, 0, 12 * f0}, pluck(0.003, 70), 0.25);
    }
}

// A switch: two hard little clicks, down and up, each a snap of noise on a short wooden tock.
void switchClick(Mix& m) {
    Noise nz(31);
    const double dur = static_cast<double>(m.size()) / kRate;
    for (double start : {0.0, 0.05}) {
        BandPass bp;
        EnvSteps snap(pluck(0, 220));
        const size_t n0 = static_cast<size_t>(start * kRate);
        for (size_t i = 0; n0 + i < m.size(); ++i)
            m.s[n0 + i] += static_cast<float>(0.6 * snap.next() *
                                              bp.step(nz.next(), start == 0 ? 3200 : 2400, 3));
        addTone(m, start, dur - start, hz(start == 0 ? 1700 : 1250), pluck(0, 80), 0.8);
    }
}

// Metal on metal: inharmonic partials that ring down, struck a hair apart so they do not all
// peak in the first instant.
void clink(Mix& m) {
    const double partials[][4] = {{2350, 1.0, 6, 0},
                                  {3720, 0.7, 8, 0.0004},
                                  {5140, 0.5, 11, 0.0009},
                                  {6610, 0.3, 15, 0.0015}};
    for (auto& p : partials) addTone(m, p[3], 0.6, hz(p[0]), pluck(0.001, p[2]), p[1] * 0.5);
    Noise nz(41);
    EnvSteps tap(pluck(0, 300));
    for (size_t i = 0; i < samplesFor(0.01); ++i)
        m.s[i] += static_cast<float>(0.15 * nz.next() * tap.next());
}

// The cheer for a solve: a bright rising major arpeggio that lands on a ringing chord.
void boo(Mix& m) {
    const double notes[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        const double f = midiHz(notes[k]);
        const double start = 0.09 * k;
        const double dur = 1.2 - start;
        addTone(m, start, dur, {f, 0, 0, 0, 0.004, 6}, pluck(0.01, k == 3 ? 2.6 : 5), 0.5,
                Wave::Triangle);
        addTone(m, start, dur, hz(2 * f), pluck(0.005, 8), 0.12);
    }
    // a sparkle on top
    Noise when(51);
    for (int k = 0; k < 10; ++k) {
        const double start = 0.3 + 0.6 * when.uniform();
        const double f = midiHz(96 + 12 * when.uniform());
        addTone(m, start, 0.15, hz(f), pluck(0.002, 30), 0.08);
    }
}

// A box sliding in: a rising, swelling rush of air.
void slide(Mix& m) {
    Noise nz(61);
    BandPass bp;
    for (size_t i = 0; i < m.size(); ++i) {
        const double p = at(i) / 0.5;
        const double env = sinTurns(0.5 * std::min(1.0, p)) * (1 - 0.5 * p);
        m.s[i] += static_cast<float>(env * bp.step(nz.next(), 500 + 2200 * p * p, 2.5));
    }
}

// A flame thrower: a low flickering roar, as short as the flame it comes with: a puff, the roar
// while the flame shows, and gone a moment after.
void torch(Mix& m) {
    Noise nz(71), flick(72);
    LowPass lp, lp2;
    double f = 1;
    const double dur = static_cast<double>(m.size()) / kRate;
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = at(i);
        if (i % 600 == 0) f = 0.6 + 0.8 * flick.uniform();
        const double env = std::min(1.0, t / 0.02) * std::min(1.0, (dur - t) / 0.12);
        const double roar = lp.step(nz.next(), 900) * 2.5;
        const double hiss = (nz.next() - lp2.step(nz.next(), 3000)) * 0.2;
        m.s[i] += static_cast<float>(env * (roar * f + hiss));
    }
}

// "No": two buzzy falling notes, uh-uh, on a low buzz an octave under them (a phone's small
// speaker carries the upper notes and loses the low).
void no(Mix& m) {
    const double notes[][4] = {{0, 0.18, 660, -80}, {0.22, 0.24, 494, -120}};
    for (auto& n : notes) {
        const Env e{0.01, 0, n[1] - 0.04, n[1]};
        addTone(m, n[0], n[1], {n[2], 0, 0, n[3]}, e, 0.45, Wave::SoftSquare);
        addTone(m, n[0], n[1], {n[2] / 2, 0, 0, n[3] / 2}, e, 0.3, Wave::SoftSquare);
    }
}

// Balls rolling and knocking together: a rolling rumble under wooden knocks.
void balls(Mix& m, uint32_t seed, int knocks, double base) {
    const double dur = static_cast<double>(m.size()) / kRate;
    Noise nz(seed), when(seed + 1);
    LowPass lp, lp2, drift;
    double env = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        const double t = at(i);
        // the swell and the roll are slow: worked out afresh every 16 samples
        if (i % 16 == 0) env = 1.6 * sinTurns(0.5 * t / dur) * (0.7 + 0.3 * sinTurns(9 * t));
        const double rumble = lp2.step(lp.step(nz.next(), 700), 700);
        // less its slow drift, which would sit off the middle (a silent offset)
        m.s[i] += static_cast<float>(env * (rumble - drift.step(rumble, 30)));
    }
    for (int k = 0; k < knocks; ++k) {
        const double start = (dur - 0.08) * when.uniform();
        const double f = base * (0.8 + 0.5 * when.uniform());
        const double a = 0.15 + 0.15 * when.uniform();
        addTone(m, start, 0.08, {f, 2 * f, 80}, pluck(0.001, 45), a, Wave::Triangle);
    }
}
void ballsPile(Mix& m) { balls(m, 101, 26, 520); }
void ballsFew(Mix& m) { balls(m, 111, 11, 780); }

// A bubble popping: a very fast upward chirp.
void pop(Mix& m) { addTone(m, 0, 0.12, {500, 0, 0, 9000}, pluck(0.002, 38), 0.9); }

// The ball breaks: a crack, a crunchy burst and shards that tinkle down.
void breakSound(Mix& m) {
    Noise nz(91), when(92);
    BandPass bp;
    EnvSteps crack(pluck(0.002, 6));
    for (size_t i = 0; i < m.size(); ++i)
        m.s[i] +=
            static_cast<float>(1.4 * crack.next() * bp.step(nz.next(), 1800 - 1200 * at(i), 0.7));
    addTone(m, 0, 0.15, {110, 200, 25}, pluck(0.002, 18), 0.5);
    for (int k = 0; k < 6; ++k) {
        const double start = 0.06 + 0.25 * when.uniform();
        const double f = 900 + 1600 * when.uniform();
        BandPass grain;
        EnvSteps fall(pluck(0, 90));
        const size_t n0 = static_cast<size_t>(start * kRate);
        for (size_t i = 0; i < samplesFor(0.04) && n0 + i < m.size(); ++i)
            m.s[n0 + i] += static_cast<float>(0.7 * fall.next() * grain.step(nz.next(), f, 2));
    }
    for (int k = 0; k < 16; ++k) {
        const double start = 0.05 + 0.6 * std::pow(when.uniform(), 1.5);
        const double f = 2800 + 3500 * when.uniform();
        addTone(m, start, 0.12, hz(f), pluck(0.001, 35), 0.28);
    }
}

// ---- songs: whole bars at their tempo, so they loop clean

// Intro: bright and welcoming, C major, a plucked arpeggio over soft pads.
void intro(Mix& m) {
    const double bpm = 96;
    const std::vector<std::vector<double>> chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60},
                                                     {55, 59, 62}, {60, 64, 67}, {57, 60, 64},
                                                     {53, 57, 60}, {55, 59, 62}};
    addChords(m, bpm, chords, 4, Voice::Pad, 0.06);
    const double roots[] = {48, 45, 41, 43, 48, 45, 41, 43};
    for (int bar = 0; bar < 8; ++bar) {
        addNote(m, bpm, {bar * 4.0, 2, roots[bar]}, Voice::Bass, 0.16);
        addNote(m, bpm, {bar * 4.0 + 2.5, 1.5, roots[bar] + 7}, Voice::Bass, 0.11);
        const auto& c = chords[static_cast<size_t>(bar)];
        const double arp[] = {c[0] + 12, c[1] + 12, c[2] + 12, c[1] + 12};
        for (int k = 0; k < 8; ++k)
            addNote(m, bpm, {bar * 4.0 + k * 0.5, 0.5, arp[k % 4]}, Voice::Pluck, 0.12);
    }
    const Note melody[] = {{0, 1.5, 76},   {1.5, 0.5, 74}, {2, 2, 72},      {4, 1.5, 72},
                           {5.5, 0.5, 71}, {6, 2, 69},     {8, 1, 69},      {9, 1, 72},
                           {10, 2, 77},    {12, 3, 74},    {16, 1.5, 79},   {17.5, 0.5, 77},
                           {18, 2, 76},    {20, 1.5, 76},  {21.5, 0.5, 74}, {22, 2, 72},
                           {24, 1, 72},    {25, 1, 74},    {26, 2, 77},     {28, 4, 79}};
    for (const Note& n : melody) addNote(m, bpm, {n.beat, n.beats, n.midi + 12}, Voice::Bell, 0.22);
}

// Game song: playful and bouncy, D dorian, walking bass, hats and a hopping tune.
void song(Mix& m) {
    const double bpm = 120;
    const double roots[] = {38, 38, 43, 43, 36, 36, 45, 45};
    for (int bar = 0; bar < 8; ++bar) {
        const double r = roots[bar];
        const double walk[] = {r, r + 7, r + 12, r + 7};
        for (int k = 0; k < 4; ++k)
            addNote(m, bpm, {bar * 4.0 + k, 0.8, walk[k]}, Voice::Bass, 0.10);
        for (int k = 0; k < 4; ++k)
            addNote(m, bpm, {bar * 4.0 + k, 0.2, 0}, Voice::Kick, k % 2 ? 0.04 : 0.10);
        for (int k = 0; k < 8; ++k)
            addNote(m, bpm, {bar * 4.0 + k * 0.5 + 0.25, 0.1, 0}, Voice::Hat, 0.08);
        const double third = bar < 2 || (bar >= 6) ? r + 15 : r + 16;
        addNote(m, bpm, {bar * 4.0 + 1, 0.5, third + 12}, Voice::Pluck, 0.08);
        addNote(m, bpm, {bar * 4.0 + 3, 0.5, r + 19 + 12}, Voice::Pluck, 0.08);
    }
    const double tune[] = {74, 77, 79, 81, 79, 77, 74, 72, 74, 0, 79, 81, 84, 81, 79, 0,
                           72, 74, 76, 79, 76, 74, 72, 71, 69, 0, 72, 76, 74, 72, 69, 0};
    for (int k = 0; k < 32; ++k) {
        if (tune[k] == 0) continue;
        addNote(m, bpm, {k * 1.0, 0.5, tune[k] + 12}, Voice::Pluck, 0.16);
        addNote(m, bpm, {k * 1.0 + 0.5, 0.25, tune[k] + 12 + (k % 4 == 3 ? -2.0 : 0)}, Voice::Pluck,
                0.08);
    }
}

// End song: slow, warm and a little proud, F major with long pads and bells.
void endsong(Mix& m) {
    const double bpm = 72;
    const std::vector<std::vector<double>> chords = {{53, 57, 60, 64}, {50, 53, 57, 60},
                                                     {46, 50, 53, 57}, {48, 52, 55, 58},
                                                     {46, 50, 53, 57}, {48, 53, 55, 60}};
    addChords(m, bpm, chords, 4, Voice::Pad, 0.06);
    const double roots[] = {41, 38, 34, 36, 34, 36};
    for (int bar = 0; bar < 6; ++bar)
        addNote(m, bpm, {bar * 4.0, 3.8, roots[bar]}, Voice::Bass, 0.15);
    const Note melody[] = {{0, 2, 72},  {2, 1, 74},  {3, 1, 76},  {4, 3, 77},  {7, 1, 76},
                           {8, 2, 74},  {10, 2, 70}, {12, 2, 72}, {14, 2, 79}, {16, 2, 77},
                           {18, 1, 76}, {19, 1, 74}, {20, 4, 72}};
    for (const Note& n : melody) addNote(m, bpm, {n.beat, n.beats, n.midi + 12}, Voice::Bell, 0.24);
}

}  // namespace

const synth::SoundBook& gameSoundBook() {
    static const synth::SoundBook book = {
        {"snd_beep", 0.14, false, beep, -1},  // comes in threes,
        {"snd_paint", 0.45, false, paint},       {"snd_zaad", 0.50, false, zaad},
        {"snd_water", 1.00, false, water},       {"snd_switch", 0.11, false, switchClick},
        {"snd_clink", 0.60, false, clink},       {"snd_boo", 1.20, false, boo},
        {"snd_slide", 0.50, false, slide},       {"snd_torch", 0.28, false, torch},
        {"snd_no", 0.46, false, no, -2},  // heard often, and never over the solve,
        {"snd_balls", 1.30, false, ballsPile},   {"snd_balls2", 0.70, false, ballsFew},
        {"snd_pop", 0.12, false, pop},           {"snd_break", 0.80, false, breakSound},
        {"sample_intro", 20.0, true, intro},      // 8 bars at 96 bpm
        {"sample_song", 16.0, true, song},        // 8 bars at 120 bpm
        {"sample_endsong", 20.0, true, endsong},  // 6 bars at 72 bpm
    };
    return book;
}

std::vector<std::string> gameSoundNames() {
    std::vector<std::string> names;
    for (const synth::SoundDef& s : gameSoundBook()) names.emplace_back(s.name);
    return names;
}

}  // namespace vx
