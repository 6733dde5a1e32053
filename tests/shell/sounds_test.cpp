// The game's own sounds, looked at as samples: each one there, of its length, audible, below
// full scale, centred (any offset under -60 dBFS), distinct from every other and the same on
// every run; the sounds the game starts together (the entry's slide and beeps, an action's
// sound with the cheer that ends it) stay below full scale over the song beneath them; and as
// the sound meter reads them, the effects sit at one loudness with the songs under them, and
// the songs carry on a phone's speaker.
#include "shell/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "meter.h"

namespace vx {
namespace {

using synth::kRate;

double rms(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from)) / 32767.0;
}

int peak(const std::vector<int16_t>& s) {
    int m = 0;
    for (int16_t v : s) m = std::max(m, std::abs(int(v)));
    return m;
}

constexpr double kBelowFull = 29204;  // -1 dBFS

const std::map<std::string, std::vector<int16_t>>& made() {
    static const auto all = [] {
        std::map<std::string, std::vector<int16_t>> m;
        for (const synth::SoundDef& d : gameSoundBook()) m[d.name] = synth::render(d);
        return m;
    }();
    return all;
}

TEST(GameSounds, EveryOneIsThereWithItsLengthAudibleAndBelowFullScale) {
    const std::set<std::string> game = {
        "snd_beep", "snd_paint", "snd_zaad",     "snd_water",   "snd_switch",    "snd_clink",
        "snd_boo",  "snd_slide", "snd_torch",    "snd_no",      "snd_balls",     "snd_balls2",
        "snd_pop",  "snd_break", "sample_intro", "sample_song", "sample_endsong"};
    const std::vector<std::string> names = gameSoundNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), game);
    for (const synth::SoundDef& d : gameSoundBook()) {
        const std::vector<int16_t>& s = made().at(d.name);
        ASSERT_EQ(s.size(), static_cast<size_t>(std::lround(d.seconds * kRate))) << d.name;
        EXPECT_GT(rms(s, 0, s.size()), 0.01) << d.name << " is (nearly) silent";
        EXPECT_LT(peak(s), kBelowFull) << d.name << " reaches full scale";
        double sum = 0;
        for (int16_t v : s) sum += v;
        EXPECT_LT(std::abs(sum / double(s.size())), 33) << d.name << " sits off the middle";
        EXPECT_EQ(d.song, std::string(d.name).rfind("sample_", 0) == 0) << d.name;
        if (d.song) {
            // A loop that sounds all the way through: no quiet bar at its end or start.
            const size_t bar = s.size() / 8;
            EXPECT_GT(rms(s, 0, bar), 0.01) << d.name;
            EXPECT_GT(rms(s, s.size() - bar, s.size()), 0.01) << d.name;
            EXPECT_GE(d.seconds, 8.0) << d.name;
        } else {
            EXPECT_LE(d.seconds, 1.5) << d.name << ": an effect is short";
            EXPECT_EQ(s.front(), 0) << d.name << " starts with a click";
            EXPECT_EQ(s.back(), 0) << d.name << " ends with a click";
        }
    }
}

TEST(GameSounds, NoTwoAreAlikeAndEachIsTheSameEveryRun) {
    const synth::SoundBook& book = gameSoundBook();
    for (size_t i = 0; i < book.size(); ++i) {
        const std::vector<int16_t>& a = made().at(book[i].name);
        EXPECT_EQ(a, synth::render(book[i])) << book[i].name;
        for (size_t j = i + 1; j < book.size(); ++j) {
            // Not merely unequal: not one sound at another length or loudness either. Compare
            // the loudness over time in 20 ms steps.
            const std::vector<int16_t>& b = made().at(book[j].name);
            const size_t step = kRate / 50;
            const size_t n = std::min(a.size(), b.size()) / step;
            double diff = 0;
            for (size_t k = 0; k < n; ++k)
                diff +=
                    std::abs(rms(a, k * step, (k + 1) * step) - rms(b, k * step, (k + 1) * step));
            EXPECT_GT(diff / double(n), 0.002) << book[i].name << " sounds like " << book[j].name;
        }
    }
}

// Effects started `ticks` apart (60 a second) over a song: even where the song is loudest the
// sum stays below full scale.
TEST(GameSounds, SoundsStartedTogetherStayBelowFullScaleOverTheSong) {
    struct Part {
        const char* name;
        int tick;
    };
    struct Moment {
        const char* what;
        std::vector<Part> parts;
    };
    const std::vector<Moment> moments = {
        {"level entry", {{"snd_slide", 0}, {"snd_beep", 0}, {"snd_beep", 4}, {"snd_beep", 8}}},
        {"dip solves", {{"snd_paint", 0}, {"snd_boo", 12}}},
        {"seed dip solves", {{"snd_zaad", 0}, {"snd_boo", 12}}},
        {"watering solves", {{"snd_water", 0}, {"snd_boo", 18}}},
        {"flame solves", {{"snd_torch", 0}, {"snd_boo", 18}}},
        {"hammer solves", {{"snd_clink", 0}, {"snd_boo", 6}}},
        {"tool solves", {{"snd_switch", 0}, {"snd_boo", 10}}},
        {"interlude", {{"snd_balls2", 0}, {"snd_balls", 11}}},
        {"ball break", {{"snd_torch", 0}, {"snd_break", 6}}},
    };
    int loudestSong = 0;
    for (const char* s : {"sample_intro", "sample_song", "sample_endsong"})
        loudestSong = std::max(loudestSong, peak(made().at(s)));
    for (const Moment& m : moments) {
        std::vector<int> mix;
        for (const Part& p : m.parts) {
            const std::vector<int16_t>& s = made().at(p.name);
            const size_t at = static_cast<size_t>(p.tick) * kRate / 60;
            mix.resize(std::max(mix.size(), at + s.size()), 0);
            for (size_t i = 0; i < s.size(); ++i) mix[at + i] += s[i];
        }
        int loudest = 0;
        for (int v : mix) loudest = std::max(loudest, std::abs(v));
        EXPECT_LT(loudest + loudestSong, kBelowFull) << m.what;
    }
}

const meter::Reading& reading(const std::string& name) {
    static const auto all = [] {
        std::map<std::string, meter::Reading> m;
        for (const auto& [n, s] : made()) m[n] = meter::read(s);
        return m;
    }();
    return all.at(name);
}

TEST(GameSounds, EffectsSitAtOneLoudnessAndTheSongsUnderThem) {
    double quietestEffect = 0, songLo = 0, songHi = -200;
    for (const synth::SoundDef& d : gameSoundBook()) {
        const meter::Reading& r = reading(d.name);
        if (d.song) {
            songLo = std::min(songLo, r.lufs);
            songHi = std::max(songHi, r.lufs);
            continue;
        }
        // One window of 6 LU for all: none drowns another, none is lost under the song.
        EXPECT_GE(r.lufs, -23.5) << d.name;
        EXPECT_LE(r.lufs, -17.5) << d.name;
        quietestEffect = std::min(quietestEffect, r.lufs);
    }
    // The refused move is heard often: it is never louder than the solve.
    EXPECT_LE(reading("snd_no").lufs, reading("snd_boo").lufs);
    EXPECT_LE(songHi - songLo, 3.0);
    EXPECT_LE(songHi, quietestEffect - 3.0) << "an effect is lost in the song";
}

// The flame shows for its frames 2 to 13, 0.2 s from the tick the roar starts: the roar is gone
// within a moment of it, not long after the flame.
TEST(GameSounds, TheFlamesRoarEndsWithTheFlame) {
    const std::vector<int16_t>& s = made().at("snd_torch");
    const size_t window = kRate / 100;
    size_t heard = 0;  // the end of the last 10 ms in which the roar is still heard (-40 dBFS)
    for (size_t i = 0; i + window <= s.size(); i += window)
        if (rms(s, i, i + window) > 0.01) heard = i + window;
    EXPECT_LE(double(heard) / kRate, 0.2 + 0.1);
    EXPECT_GE(double(heard) / kRate, 0.2);
}

TEST(GameSounds, SongsCarryTheirTuneAboveTheBassAndOnAPhoneSpeaker) {
    for (const char* song : {"sample_intro", "sample_song", "sample_endsong"}) {
        const meter::Reading& r = reading(song);
        EXPECT_LE(r.lowShare, 0.45) << song << ": mostly bass";
        EXPECT_LE(r.phoneLoss(), 4.0) << song << ": faint on a phone";
    }
}

TEST(SoundMeter, ReadsAPhoneSpeakersCutAndTheShareOfRumble) {
    auto tone = [](std::initializer_list<double> hz, double seconds) {
        std::vector<int16_t> s(synth::samplesFor(seconds));
        for (size_t i = 0; i < s.size(); ++i) {
            double v = 0;
            for (double f : hz) v += 0.2 * std::sin(2 * 3.14159265358979323846 * f * i / kRate);
            s[i] = static_cast<int16_t>(std::lround(v * 32767));
        }
        return s;
    };
    // Above 800 Hz a phone loses nothing, at 600 Hz half the height (6 dB), under 400 all.
    EXPECT_NEAR(meter::read(tone({1000}, 1)).phoneLoss(), 0.0, 0.1);
    EXPECT_NEAR(meter::read(tone({600}, 1)).phoneLoss(), 6.0, 0.3);
    EXPECT_GT(meter::read(tone({200}, 1)).phoneLoss(), 40);
    EXPECT_NEAR(meter::shareBelow(tone({100, 1000}, 1), 200), 0.5, 0.02);
    const meter::Reading r = meter::read(tone({1000}, 0.3));
    EXPECT_NEAR(r.peakDb, 20 * std::log10(0.2), 0.05);
    EXPECT_EQ(r.firstDb, meter::kSilent);
    EXPECT_EQ(meter::dbfs(-32767), 0.0);
}

}  // namespace
}  // namespace vx
