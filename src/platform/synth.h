#pragma once
// The game's sounds, made in code at start-up (tones, noise, envelopes) so the game ships no
// audio files: the fourteen effects and the three looping songs. Pure sample generation, no
// device: the desktop audio hands the samples to the mixer, tests look at them directly.

#include <cstdint>
#include <string>
#include <vector>

namespace vx::synth {

constexpr int kRate = 44100;  // samples a second, mono

struct SoundInfo {
    const char* name;  // library name (snd_beep, sample_song, ...)
    double seconds;    // intended length
    bool song;         // a looping song (music channel) rather than an effect
};

// Every sound the game plays by name, effects first, then the songs.
const std::vector<SoundInfo>& sounds();
// The entry for a name, or nullptr when the game has no such sound.
const SoundInfo* find(const std::string& name);

// The samples of a sound in [-1, 1], exactly round(seconds * kRate) long; the same on every
// run. Throws std::invalid_argument for an unknown name.
std::vector<float> generate(const std::string& name);

// 16-bit PCM, clipped.
std::vector<int16_t> toPcm16(const std::vector<float>& samples);
// A complete mono 16-bit WAV file in memory (what the mixer loads).
std::vector<uint8_t> toWav(const std::vector<float>& samples);

}  // namespace vx::synth
