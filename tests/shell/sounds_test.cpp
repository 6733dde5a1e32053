// The game's own sounds, looked at as samples: each one there, of its length, audible, below
// full scale, distinct from every other and the same on every run; and the sounds the game
// starts together (the entry's slide and beeps, an action's sound with the cheer that ends
// it) stay below full scale over the song beneath them.
#include "shell/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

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

}  // namespace
}  // namespace vx
