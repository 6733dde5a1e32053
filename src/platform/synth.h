#pragma once
// A small sound synthesiser: oscillators read from a wavetable by a phase increment, envelopes
// and pitch glides stepped sample by sample, noise and filters, and a little sequencer of
// instruments for looping songs. It plays whatever sound descriptions it is handed (a name, a
// length and a recipe that draws into a buffer) and knows none of its own: the game's effects
// and songs are the game's. Pure sample generation, no device.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vx::synth {

constexpr int kRate = 44100;  // samples a second, mono

// Every effect is made to one loudness, nudged by its own `level`, and every song to one a
// good way under it, so that effects carry over the song beneath them and none drowns another.
// No sample goes past the ceiling: an effect over a song, or two effects started in one tick
// over it, stay below full scale.
constexpr double kEffectLoudness = -21.0;  // LUFS
constexpr double kSongLoudness = -27.5;    // LUFS
constexpr double kPeakCeiling = 0.45;      // -7 dBFS

// The buffer a recipe draws into, with the flag that asks an unfinished song to give up
// (quitting never waits for music). Drawing into a stopped mix does nothing.
class Mix {
  public:
    Mix(size_t samples, const std::atomic<bool>* stop = nullptr) : s(samples, 0.0f), stop_(stop) {}
    std::vector<float> s;
    size_t size() const { return s.size(); }
    bool stopped() const { return stop_ && stop_->load(std::memory_order_relaxed); }

  private:
    const std::atomic<bool>* stop_;
};

using Recipe = void (*)(Mix&);

struct SoundDef {
    const char* name;  // library name the game asks for
    double seconds;    // length
    bool song;         // a looping song (music channel) rather than an effect
    Recipe make;
    double level = 0;  // LU above (or under) the loudness of its kind
};
using SoundBook = std::vector<SoundDef>;

const SoundDef* find(const SoundBook& book, const std::string& name);

// The sound as 16-bit samples, exactly round(seconds * kRate) long and the same on every run:
// at the loudness of its kind plus its level (as far as the ceiling lets it), an effect with
// short fades at both ends so that it starts and ends in silence.
// Empty when `stop` was raised before it was done.
std::vector<int16_t> render(const SoundDef& def, const std::atomic<bool>* stop = nullptr);

size_t samplesFor(double seconds);

// ---- the player's fades

// How long a song takes to come in when it starts, and to go when it is stopped or another
// takes its place: long enough that neither clicks, short enough that the first beat keeps its
// edge and a song stopped is gone at once.
constexpr double kSongFadeIn = 0.02;
constexpr double kSongFadeOut = 0.08;

// A playing song's level, sample by sample: from silence up over kSongFadeIn from its first
// sample, and once told to go, down to silence over kSongFadeOut from wherever it is, then
// silent for good. The audio thread runs `apply`; `restart` (while the song is not playing) and
// `out` come from the game's.
class SongFade {
  public:
    void restart();
    void out() { out_.store(true, std::memory_order_relaxed); }
    // Scales the next samples in place; true in the one call in which the song fell silent.
    bool apply(int16_t* s, size_t n);

  private:
    std::atomic<double> gain_{0};
    std::atomic<bool> out_{false}, silent_{false};
};

// ---- measuring

// How loud a sound is to the ear: K-weighted (the ear's lift of the presence band and its
// deafness to rumble), in LUFS, over blocks of 400 ms that overlap by three quarters, gated
// at -70 LUFS and then at 10 LU under the mean of the blocks left. A sound shorter than a block
// is measured as one block of its own length. Samples at full scale are +-1 (or +-32767).
// Silence reads -200.
double loudness(const float* s, size_t n);
double loudness(const std::vector<int16_t>& s);

// ---- building blocks for recipes

// sin(2 pi x) from a table, linearly interpolated; x in turns (any real).
double sinTurns(double x);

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
    double y = 0, cutoff = -1, a = 0;
    double step(double x, double hz);
};

// State-variable band-pass: noise through it sounds like air, water or a sweep.
struct BandPass {
    double low = 0, band = 0, cutoff = -1, f = 0;
    double step(double x, double hz, double q);
};

// An envelope: a linear attack, then an exponential decay at `rate` a second (0 holds), and a
// linear fade from 1 at `fadeFrom` to 0 at `fadeTo` seconds (fadeTo 0: none).
struct Env {
    double attack = 0.002, rate = 0, fadeFrom = 0, fadeTo = 0;
};
inline Env pluck(double attack, double rate) { return {attack, rate, 0, 0}; }
// The envelope's level at t seconds (0 before it starts), for recipes that shape noise.
double envAt(const Env& e, double t);
// The same level sample by sample from the envelope's start (its fade aside), at the cost of a
// multiplication a sample rather than an exponential: for recipes' loops.
class EnvSteps {
  public:
    explicit EnvSteps(const Env& e);
    double next() {
        const double v = i_ < attackEnd_ ? static_cast<double>(i_) * attackStep_ : level_;
        if (i_++ >= attackEnd_) level_ *= fall_;
        return v;
    }

  private:
    size_t i_ = 0, attackEnd_;
    double attackStep_, level_, fall_;
};

// A pitch: base + glide * e^(-glideRate t) + slope * t hertz, times a vibrato
// (1 + vibDepth sin(2 pi vibHz t)).
struct Pitch {
    double base = 440, glide = 0, glideRate = 0, slope = 0, vibDepth = 0, vibHz = 0;
};
inline Pitch hz(double f) { return {f}; }

enum class Wave { Sine, Triangle, SoftSquare };

// A tone added at `start` seconds for `dur` seconds. Wraps past the end to the start when
// `wrap` (songs, so their loop joins without a seam), else stops at the end.
void addTone(Mix& m, double start, double dur, const Pitch& p, const Env& e, double amp,
             Wave w = Wave::Sine, bool wrap = false);

double decay(double t, double rate);
double midiHz(double note);

// ---- the sequencer: notes in beats on a few instruments, every note wrapping round the loop.

struct Note {
    double beat, beats, midi;
};

enum class Voice { Pluck, Bell, Pad, Bass, Kick, Hat };

void addNote(Mix& m, double bpm, const Note& n, Voice v, double amp);
// One chord of notes each `beatsPerChord` beats.
void addChords(Mix& m, double bpm, const std::vector<std::vector<double>>& chords,
               double beatsPerChord, Voice v, double amp);

}  // namespace vx::synth
