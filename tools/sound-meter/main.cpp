// sound-meter: makes every effect and song of the game through its own synthesiser and prints
// what each measures, for whoever changes a sound.
//   sound-meter              the table, and how the effects and the songs sit against each other
//   sound-meter --wav DIR    also writes each sound to DIR/<name>.wav, to listen to and look at

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "meter.h"
#include "shell/sounds.h"

namespace {

std::string db(double v) {
    if (v <= vx::meter::kSilent) return "-inf";
    char b[16];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    std::string wavDir;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--wav") && i + 1 < argc) {
            wavDir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: sound-meter [--wav DIR]\n");
            return 2;
        }
    }
    std::printf("%-16s %6s %7s %7s %6s %7s %6s %7s %7s\n", "sound", "secs", "LUFS", "peak",
                "<200Hz", "phone", "loss", "first", "last");
    double effectLo = 1e9, effectHi = -1e9, songLo = 1e9, songHi = -1e9, no = 0, boo = 0;
    bool written = true;
    for (const vx::synth::SoundDef& d : vx::gameSoundBook()) {
        const std::vector<int16_t> s = vx::synth::render(d);
        const vx::meter::Reading r = vx::meter::read(s);
        std::printf("%-16s %6.2f %7.1f %7.1f %5.0f%% %7.1f %6.1f %7s %7s\n", d.name, d.seconds,
                    r.lufs, r.peakDb, 100 * r.lowShare, r.phoneLufs, r.phoneLoss(),
                    db(r.firstDb).c_str(), db(r.lastDb).c_str());
        double& lo = d.song ? songLo : effectLo;
        double& hi = d.song ? songHi : effectHi;
        lo = std::min(lo, r.lufs);
        hi = std::max(hi, r.lufs);
        if (!std::strcmp(d.name, "snd_no")) no = r.lufs;
        if (!std::strcmp(d.name, "snd_boo")) boo = r.lufs;
        if (!wavDir.empty())
            written = vx::meter::writeWav(wavDir + "/" + d.name + ".wav", s) && written;
    }
    std::printf(
        "\neffects %.1f to %.1f LUFS (%.1f LU apart); the refused move %+.1f LU on the solve\n"
        "songs %.1f to %.1f LUFS (%.1f LU apart), the loudest %.1f LU under the quietest effect\n"
        "the player fades a song in over %.0f ms and out over %.0f ms\n"
        "(LUFS: K-weighted, gated; peak, first, last: dBFS; phone: the LUFS through a 400-800 Hz "
        "ramp, and the loss)\n",
        effectLo, effectHi, effectHi - effectLo, no - boo, songLo, songHi, songHi - songLo,
        effectLo - songHi, 1000 * vx::synth::kSongFadeIn, 1000 * vx::synth::kSongFadeOut);
    if (!written) {
        std::fprintf(stderr, "sound-meter: could not write the sounds to %s\n", wavDir.c_str());
        return 1;
    }
    return 0;
}
