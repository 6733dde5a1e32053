#pragma once
// What the sound meter reads off a sound made by the synthesiser: how loud it is to the ear,
// how much of it is rumble, how much a phone's small speaker still carries, and whether it
// starts and ends in silence. The tests hold the game's sounds to these readings.

#include <cstdint>
#include <string>
#include <vector>

namespace vx::meter {

constexpr double kSilent = -200.0;  // the reading in dB of a sample, or a sound, at zero

struct Reading {
    double lufs;       // loudness (synth::loudness)
    double peakDb;     // the highest sample, dBFS
    double lowShare;   // the share of the energy below 200 Hz, 0 to 1
    double phoneLufs;  // the loudness through a phone speaker's stand-in (throughPhone)
    double firstDb;    // the first sample, dBFS
    double lastDb;     // the last sample, dBFS
    double phoneLoss() const { return lufs - phoneLufs; }
};

Reading read(const std::vector<int16_t>& s);

// A phone speaker's stand-in: nothing below 400 Hz, everything above 800 Hz, and a straight
// ramp of the amplitude between. Samples at full scale are +-1.
std::vector<float> throughPhone(const std::vector<int16_t>& s);

// The share of the sound's energy below `hz`, 0 to 1.
double shareBelow(const std::vector<int16_t>& s, double hz);

double dbfs(double sample);  // |sample| / 32767 in dB, kSilent for 0

// A mono 16-bit WAV file at the synthesiser's rate; false when it cannot be written.
bool writeWav(const std::string& path, const std::vector<int16_t>& s);

}  // namespace vx::meter
