/*
 * Turns a sound's definition into 16-bit samples. render() has the definition add its tones and
 * notes to a float buffer, then scales that to a target loudness and rounds it. A note becomes one
 * or more tones with a pitch and an envelope, and each tone runs through one loop that adds to
 * what the buffer already holds, so the order of notes matters little. Effects get short fades at
 * their ends, while notes ring over a buffer's end into its start. SongFade works apart from this,
 * on finished samples. The filters keep state from sample to sample, so each stream needs its own.
 */
#include "platform/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vx::synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;
constexpr int kTable = 4096;

// One turn of a wave, with a guard sample so the interpolation never wraps.
struct Table {
    std::array<float, kTable + 1> v;
    template <class F>
    explicit Table(F f) {
        for (int i = 0; i <= kTable; ++i) v[static_cast<size_t>(i)] = static_cast<float>(f(i));
    }
    // The highest phases fall in entry 4095 and blend towards entry 4096, the guard, which is why
    // 1 itself is outside the range.
    double at(double phase) const {  // phase in [0, 1)
        const double x = phase * kTable;
        const int i = static_cast<int>(x);
        const double k = x - i;
        return v[static_cast<size_t>(i)] +
               k * (v[static_cast<size_t>(i) + 1] - v[static_cast<size_t>(i)]);
    }
};

// Built on the first call and kept for the rest of the run.
const Table& sineTable() {
    static const Table t([](int i) { return std::sin(kTau * i / kTable); });
    return t;
}

// A sine pushed into a square with soft corners.
const Table& softSquareTable() {
    // tanh(3) is about 0.995, so the flattened tops sit just under 0.8.
    static const Table t([](int i) { return std::tanh(3 * std::sin(kTau * i / kTable)) * 0.8; });
    return t;
}

// Short fades at both ends of an effect, so it starts and ends in silence without a click: a
// very short one in, so that a knock or a click keeps the edge of its attack, and a longer one
// out.
void fadeEnds(std::vector<float>& b) {
    // Held to half the sound, so the two fades cannot overlap. With fewer than two samples the
    // length is 0 and neither loop runs, so nothing is divided by it.
    const size_t in = std::min(samplesFor(0.0005), b.size() / 2);
    for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
    const size_t out = std::min(samplesFor(0.004), b.size() / 2);
    for (size_t i = 0; i < out; ++i)
        b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

// One second-order section of a filter, direct form I.
struct Biquad {
    // Already divided by the section's a0. A braced list of these five leaves the history below at
    // zero, which is how both stages start.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value moves first; the other way round, x2 would only repeat the new input.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting at our rate, from their analogue forms: a shelf that
// lifts everything above about 1.7 kHz by 4 dB, and a high-pass at 38 Hz.
Biquad presenceShelf() {
    const double k = std::tan(kPi * 1681.974450955533 / kRate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}
Biquad rumbleCut() {
    const double k = std::tan(kPi * 38.13547087602444 / kRate), q = 0.5003270373238773;
    const double a0 = 1 + k / q + k * k;
    // The first three add up to 0, so a constant offset dies away and does not count as loudness.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// Silence has no logarithm, so it gets -200, a finite value far below the gate that still compares
// as a number.
double lufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -200.0;
}

// Gated loudness: the mean energy of overlapping 400 ms blocks, leaving out the quiet ones so that
// pauses do not pull the result down.
template <class T>
double loudnessOf(const T* s, size_t n, double scale) {
    if (n == 0) return -200.0;
    // The K-weighted energy in steps of 100 ms; a block is four steps.
    const size_t step = samplesFor(0.1), block = 4 * step;
    Biquad shelf = presenceShelf(), cut = rumbleCut();
    std::vector<double> steps;
    for (size_t from = 0; from < n; from += step) {
        double sum = 0;
        for (size_t i = from; i < std::min(n, from + step); ++i) {
            const double y = cut.step(shelf.step(static_cast<double>(s[i]) * scale));
            sum += y * y;
        }
        steps.push_back(sum);
    }
    // Too short for a single block, so the plain mean over all samples stands in, without a gate.
    if (n < block) {
        double all = 0;
        for (double e : steps) all += e;
        return lufs(all / static_cast<double>(n));
    }
    std::vector<double> blocks;  // mean squares
    // Blocks start 100 ms apart and share three steps with the next. A last step cut short by the
    // end of the sound belongs to no block.
    for (size_t k = 0; (k + 4) * step <= n; ++k)
        blocks.push_back((steps[k] + steps[k + 1] + steps[k + 2] + steps[k + 3]) /
                         static_cast<double>(block));
    // Mean of the blocks louder than `floor`, or 0 when none is, which lufs() turns into -200.
    auto gated = [&](double floor) {
        double total = 0;
        size_t count = 0;
        for (double b : blocks)
            if (lufs(b) > floor) total += b, ++count;
        return count ? total / static_cast<double>(count) : 0.0;
    };
    // Two passes: blocks above -70 give a first loudness, and the second pass drops those more
    // than 10 below it. A first result of -20 puts the floor at -30; when nothing passes, the
    // floor stays at -70 and the result is -200.
    return lufs(gated(std::max(-70.0, lufs(gated(-70.0)) - 10)));
}

}  // namespace

double loudness(const float* s, size_t n) { return loudnessOf(s, n, 1.0); }
double loudness(const std::vector<int16_t>& s) {
    return loudnessOf(s.data(), s.size(), 1.0 / 32767);
}

// Back to the start of a fade-in: gain 0, and the silence left by a finished fade-out is lifted.
void SongFade::restart() {
    gain_.store(0, std::memory_order_relaxed);
    out_.store(false, std::memory_order_relaxed);
    silent_.store(false, std::memory_order_relaxed);
}

// Scales the buffer in place. True comes once, for the buffer in which a fade-out reaches zero;
// later buffers are filled with silence and give false.
bool SongFade::apply(int16_t* s, size_t n) {
    if (silent_.load(std::memory_order_relaxed)) {
        std::fill(s, s + n, int16_t{0});
        return false;
    }
    // Read once a call, so a change of direction takes effect from the next buffer.
    const bool out = out_.load(std::memory_order_relaxed);
    // Change of gain per sample. A fade-out begins at the gain reached so far, so from 0.5 it
    // takes half of kSongFadeOut.
    const double step = out ? -1.0 / (kSongFadeOut * kRate) : 1.0 / (kSongFadeIn * kRate);
    double g = gain_.load(std::memory_order_relaxed);
    if (!out && g >= 1) return false;  // playing at its full level
    for (size_t i = 0; i < n; ++i) {
        s[i] = static_cast<int16_t>(std::lround(s[i] * g));
        g = std::clamp(g + step, 0.0, 1.0);
    }
    gain_.store(g, std::memory_order_relaxed);
    if (out && g <= 0) {
        silent_.store(true, std::memory_order_relaxed);
        return true;
    }
    return false;
}

// Rounds to the nearest sample. `seconds` must not be negative, since the result is unsigned.
size_t samplesFor(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

double sinTurns(double x) {
    // The cast cuts towards zero, so a negative x leaves a negative fraction: -1.25 gives -0.25,
    // which the next line moves to 0.75.
    const double f = x - static_cast<double>(static_cast<int64_t>(x));
    return sineTable().at(f < 0 ? f + 1 : f);
}

// One-pole filter: y moves a fraction `a` of the way to each input. The exponential is worked out
// again only when the cutoff changes.
double LowPass::step(double x, double hz) {
    if (hz != cutoff) {
        cutoff = hz;
        a = 1 - std::exp(-kTau * hz / kRate);
    }
    y += a * (x - y);
    return y;
}

double BandPass::step(double x, double hz, double q) {
    // 2 sin(pi f / rate): the filter's cutoff may sweep every sample, so from a short series
    // (good to 1e-8 up to the highest cutoff, a sixth of the rate) rather than the table
    if (hz != cutoff) {
        cutoff = hz;
        // At the cap of a sixth of the rate x is pi / 6, so f comes to 1. This x hides the input
        // sample inside the block.
        const double x = kPi * std::min(hz, kRate / 6.0) / kRate, x2 = x * x;
        f = 2 * x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42)));
    }
    // The order counts: low takes the previous band, high takes the new low and the previous band,
    // and band is updated last. A larger q damps the band less.
    low += f * band;
    const double high = x - low - band / q;
    band += f * high;
    return band;
}

double decay(double t, double rate) { return std::exp(-t * rate); }

// Level at t seconds: a straight rise to 1, then an exponential fall, times the closing fade. A
// fadeTo of 0 means no fade. Fading from 1 s to 1.2 s, t = 1.1 gives a factor of 0.5; with fadeTo
// not after fadeFrom the level drops to 0 at once.
double envAt(const Env& e, double t) {
    if (t < 0) return 0;
    double v = t < e.attack ? t / e.attack : decay(t - e.attack, e.rate);
    if (e.fadeTo > 0 && t > e.fadeFrom)
        v *= e.fadeTo > e.fadeFrom ? std::clamp((e.fadeTo - t) / (e.fadeTo - e.fadeFrom), 0.0, 1.0)
                                   : 0.0;
    return v;
}

// The rise and fall of envAt() as per-sample steps. An attack of 10.4 samples ends at sample 11,
// so the level starts already decayed by 0.6 of a sample. It is computed from attackEnd_, which
// must therefore be declared before level_.
EnvSteps::EnvSteps(const Env& e)
    : attackEnd_(static_cast<size_t>(std::ceil(e.attack * kRate))),
      attackStep_(e.attack > 0 ? 1.0 / (e.attack * kRate) : 0),
      level_(decay(static_cast<double>(attackEnd_) / kRate - e.attack, e.rate)),
      fall_(std::exp(-e.rate / kRate)) {}

// Note 69 is 440 Hz and every 12 notes double it: 81 gives 880.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

namespace {

// The inner loop of a tone, one wave kind at a time so the loop carries no choice of its own.
// The phase is a 32-bit fraction of a turn, so it wraps by itself: its top 12 bits index the
// table, the rest interpolate.
constexpr double kTurn = 4294967296.0;

// One tone's settings: it starts at sample n0 and lasts n samples. The pitch and envelope are
// references, so they must outlive the run.
struct ToneRun {
    const Pitch& p;
    const Env& e;
    double amp;
    size_t n0, n;
    bool wrap;
};

template <Wave W>
void runTone(Mix& m, const ToneRun& r) {
    const size_t size = m.size();
    const Table& table = W == Wave::SoftSquare ? softSquareTable() : sineTable();
    const double dt = 1.0 / kRate;
    const Pitch& p = r.p;
    // A steady pitch keeps the one increment computed below for the whole tone.
    const bool steady = p.glide == 0 && p.slope == 0 && p.vibDepth == 0;
    uint32_t phase = 0, vib = 0;
    uint32_t inc = static_cast<uint32_t>(std::llround(p.base * dt * kTurn));
    // a vibrato is slow: its pitch is worked out afresh every 16 samples
    const uint32_t vibInc = static_cast<uint32_t>(std::llround(p.vibHz * 16 * dt * kTurn));
    double glide = p.glide;
    const double glideStep = std::exp(-p.glideRate * dt);
    const Env& e = r.e;
    const size_t attackEnd = static_cast<size_t>(std::ceil(e.attack * kRate));
    const double attackStep = e.attack > 0 ? dt / e.attack : 0;
    double level = r.amp;
    const double decayStep = std::exp(-e.rate * dt);
    const bool fades = e.fadeTo > 0;
    const double fadeFrom = e.fadeFrom * kRate, fadeTo = e.fadeTo * kRate;
    const double fadeScale = fadeTo > fadeFrom ? 1 / (fadeTo - fadeFrom) : 0;
    size_t k = r.n0;
    for (size_t i = 0; i < r.n; ++i, ++k) {
        if (k >= size) {
            // A wrapping tone goes on from the buffer's start, several times round if it is long
            // enough; one that starts past the end is dropped either way.
            if (!r.wrap || r.n0 >= size) break;
            k -= size;
        }
        if (!steady) {
            double f = p.base + glide + p.slope * static_cast<double>(i) * dt;
            glide *= glideStep;
            if (p.vibDepth != 0) {
                if ((i & 15) == 0) {
                    f *= 1 + p.vibDepth * table.at(vib * (1.0 / kTurn));
                    vib += vibInc;
                    inc = static_cast<uint32_t>(static_cast<int64_t>(f * dt * kTurn));
                }
            } else {
                // Through a signed integer, because a glide or slope may take the frequency below
                // zero: the increment then wraps and the phase runs backwards.
                inc = static_cast<uint32_t>(static_cast<int64_t>(f * dt * kTurn));
            }
        }
        phase += inc;
        double env;
        if (i < attackEnd) {
            env = r.amp * static_cast<double>(i) * attackStep;
        } else {
            env = level;
            level *= decayStep;
        }
        if (fades && static_cast<double>(i) > fadeFrom) {
            // When the fade has no length fadeScale is 0, so g is 0 and the tone is cut off.
            const double g = (fadeTo - static_cast<double>(i)) * fadeScale;
            env *= g > 0 ? std::min(g, 1.0) : 0.0;
        }
        double v;
        if constexpr (W == Wave::Triangle) {
            // Starts at its peak: phase 0 gives 1, a quarter turn 0, half a turn -1.
            v = 4 * std::abs(phase * (1.0 / kTurn) - 0.5) - 1;
        } else {
            // 12 bits reach exactly 4096 entries, so this shift, the mask below and kTable must
            // change together.
            const uint32_t idx = phase >> 20;
            const float a = table.v[idx], b = table.v[idx + 1];
            v = a + (phase & 0xFFFFF) * (1.0 / 1048576.0) * (b - a);
        }
        m.s[k] += static_cast<float>(env * v);
    }
}

}  // namespace

void addTone(Mix& m, double start, double dur, const Pitch& p, const Env& e, double amp, Wave w,
             bool wrap) {
    // The stop request is looked at between tones, not inside the loop.
    if (m.stopped() || m.size() == 0) return;
    const ToneRun r{p, e, amp, static_cast<size_t>(start * kRate), samplesFor(dur), wrap};
    switch (w) {
        case Wave::Sine: runTone<Wave::Sine>(m, r); break;
        case Wave::Triangle: runTone<Wave::Triangle>(m, r); break;
        case Wave::SoftSquare: runTone<Wave::SoftSquare>(m, r); break;
    }
}

void addNote(Mix& m, double bpm, const Note& n, Voice v, double amp) {
    if (m.stopped()) return;
    // Seconds per beat: at 120 bpm it is 0.5, so beat 4 starts at 2 s.
    const double spb = 60.0 / bpm;
    const double start = n.beat * spb;
    const double f = midiHz(n.midi);
    const double held = n.beats * spb;
    switch (v) {
        case Voice::Pluck:
            addTone(m, start, held + 0.4, hz(f), pluck(0.004, 4.5), amp, Wave::Triangle, true);
            addTone(m, start, held + 0.2, hz(2 * f), pluck(0.002, 9), amp * 0.25, Wave::Sine, true);
            break;
        case Voice::Bell:
            addTone(m, start, 2.5, hz(f), pluck(0.003, 1.8), amp, Wave::Sine, true);
            // The overtone is no whole multiple of the note, which gives the metallic ring. A
            // bell's length does not depend on how long the note is held.
            addTone(m, start, 1.5, hz(2.76 * f), pluck(0.002, 4), amp * 0.3, Wave::Sine, true);
            break;
        case Voice::Pad: {
            Pitch p = hz(f);
            // The pitch sways by 0.3 percent either way.
            p.vibDepth = 0.003;
            p.vibHz = 4.5;
            addTone(m, start, held + 0.3, p, {0.25, 0, held - 0.1, held + 0.3}, amp, Wave::Triangle,
                    true);
            break;
        }
        case Voice::Bass:
            addTone(m, start, held, hz(f), {0.005, 3, held - 0.03, held}, amp, Wave::Sine, true);
            addTone(m, start, held * 0.5, hz(2 * f), pluck(0.003, 7), amp * 0.5, Wave::Triangle,
                    true);
            break;
        case Voice::Kick:
            addTone(m, start, 0.25, {50, 120, 30}, pluck(0.002, 14), amp, Wave::Sine, true);
            break;
        case Voice::Hat: {
            // Seeded from the beat, so a hat sounds the same at every render: beat 0.5 gives 53.
            Noise nz(static_cast<uint32_t>(n.beat * 97 + 5));
            double prev = 0, level = 1;
            const double step = std::exp(-70.0 / kRate);
            const size_t n0 = static_cast<size_t>(start * kRate);
            for (size_t i = 0; i < samplesFor(0.05); ++i) {
                const double x = nz.next();
                // The difference of neighbouring noise samples thins out the low end. By the last
                // sample the level is down to about 0.03.
                m.s[(n0 + i) % m.size()] += static_cast<float>(amp * (x - prev) * level);
                level *= step;
                prev = x;
            }
            break;
        }
    }
}

// Chord k starts at beat k * beatsPerChord and is held until the next: with 4 beats each, the
// third starts at beat 8. An empty chord is a rest.
void addChords(Mix& m, double bpm, const std::vector<std::vector<double>>& chords,
               double beatsPerChord, Voice v, double amp) {
    for (size_t k = 0; k < chords.size(); ++k)
        for (double note : chords[k])
            addNote(m, bpm, {static_cast<double>(k) * beatsPerChord, beatsPerChord, note}, v, amp);
}

// The first entry of that name, or null. The pointer leads into `book`, so it holds only while the
// book is alive and unchanged.
const SoundDef* find(const SoundBook& book, const std::string& name) {
    for (const SoundDef& s : book)
        if (name == s.name) return &s;
    return nullptr;
}

// Empty when stopped, as a half-made mix is of no use.
std::vector<int16_t> render(const SoundDef& def, const std::atomic<bool>* stop) {
    Mix m(samplesFor(def.seconds), stop);
    def.make(m);
    if (m.stopped()) return {};
    // Done before the peak and loudness are measured, so both describe what will be heard. A song
    // gets no fades, as they would leave a gap where its end meets its start.
    if (!def.song) fadeEnds(m.s);
    float peak = 0;
    for (float v : m.s) peak = std::max(peak, std::abs(v));
    // Silence stays as it is; a peak of 0 would be divided by below.
    if (peak > 0) {
        const double target = (def.song ? kSongLoudness : kEffectLoudness) + def.level;
        // 6 dB short of the target asks for a gain of about 2, but a peak of 0.8 would then reach
        // 1.6, so the ceiling sets the smaller gain and the sound stays under its target.
        const double gain = std::min(std::pow(10.0, (target - loudness(m.s.data(), m.size())) / 20),
                                     kPeakCeiling / peak);
        for (float& v : m.s) v *= static_cast<float>(gain);
    }
    std::vector<int16_t> out(m.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(m.s[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

}  // namespace vx::synth
