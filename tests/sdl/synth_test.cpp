// The sounds made at start-up, looked at as samples: each one there, of its length, not
// silent, not clipped, distinct from every other, the same on every run, and playable by the
// mixer (dummy audio driver).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/sdl/audio.h"
#include "platform/synth.h"

namespace vx {
namespace {

double rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

TEST(Synth, EverySoundIsThereWithItsLengthAudibleAndUnclipped) {
    const std::set<std::string> game = {
        "snd_beep", "snd_paint", "snd_zaad",     "snd_water",   "snd_switch",    "snd_clink",
        "snd_boo",  "snd_slide", "snd_torch",    "snd_no",      "snd_balls",     "snd_balls2",
        "snd_pop",  "snd_break", "sample_intro", "sample_song", "sample_endsong"};
    std::set<std::string> made;
    for (const synth::SoundInfo& info : synth::sounds()) {
        made.insert(info.name);
        const std::vector<float> s = synth::generate(info.name);
        ASSERT_EQ(s.size(), static_cast<size_t>(std::lround(info.seconds * synth::kRate)))
            << info.name;
        EXPECT_GT(rms(s, 0, s.size()), 0.02) << info.name << " is (nearly) silent";
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_LE(peak, 1.0f) << info.name;
        EXPECT_EQ(info.song, std::string(info.name).rfind("sample_", 0) == 0) << info.name;
        if (info.song) {
            // A loop that sounds all the way through: no quiet bar at its end or start.
            const size_t bar = s.size() / 8;
            EXPECT_GT(rms(s, 0, bar), 0.02) << info.name;
            EXPECT_GT(rms(s, s.size() - bar, s.size()), 0.02) << info.name;
            EXPECT_GE(info.seconds, 8.0) << info.name;
        } else {
            EXPECT_LE(info.seconds, 1.5) << info.name << ": an effect is short";
            EXPECT_EQ(s.front(), 0.0f) << info.name << " starts with a click";
        }
    }
    EXPECT_EQ(made, game);
}

TEST(Synth, NoTwoSoundsAreAlikeAndEachIsTheSameEveryRun) {
    const auto& all = synth::sounds();
    std::vector<std::vector<float>> made;
    for (const auto& info : all) made.push_back(synth::generate(info.name));
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(made[i], synth::generate(all[i].name)) << all[i].name;
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Not merely unequal: not one sound at another length or loudness either. Compare
            // the loudness over time in 20 ms steps.
            const size_t step = synth::kRate / 50;
            const size_t n = std::min(made[i].size(), made[j].size()) / step;
            double diff = 0;
            for (size_t k = 0; k < n; ++k)
                diff += std::abs(rms(made[i], k * step, (k + 1) * step) -
                                 rms(made[j], k * step, (k + 1) * step));
            EXPECT_NE(made[i], made[j]) << all[i].name << " = " << all[j].name;
            EXPECT_GT(diff / double(n), 0.005) << all[i].name << " sounds like " << all[j].name;
        }
    }
}

TEST(Synth, UnknownNamesAreRefusedAndWavesAreWellFormed) {
    EXPECT_THROW(synth::generate("snd_quack"), std::invalid_argument);
    EXPECT_EQ(synth::find("snd_quack"), nullptr);
    const std::vector<uint8_t> wav = synth::toWav({0.0f, 1.0f, -1.0f, 2.0f});
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    const std::vector<int16_t> pcm = synth::toPcm16({0.0f, 1.0f, -1.0f, 2.0f});
    EXPECT_EQ(pcm, (std::vector<int16_t>{0, 32767, -32767, 32767}));  // clipped, not wrapped
}

struct Mixer : ::testing::Test {
    std::ostringstream log;
    void TearDown() override { SDL_Quit(); }
};

TEST_F(Mixer, PlaysEffectsOverOneMusicChannelAndStopsOnlyItsOwnSound) {
    sdl::SdlAudio audio(true, log);
    if (audio.silent()) GTEST_SKIP() << "no audio driver here: " << log.str();
    EXPECT_THROW(audio.sound("snd_quack"), std::runtime_error);
    EXPECT_TRUE(audio.idleChannel()->idle());
    ChannelPtr song = audio.play(audio.sound("sample_intro"), 9999);
    ChannelPtr beep = audio.play(audio.sound("snd_beep"), 0);
    EXPECT_FALSE(song->idle());
    EXPECT_FALSE(beep->idle());
    beep->stop();
    EXPECT_TRUE(beep->idle());
    EXPECT_FALSE(song->idle());
    // A new song takes the music channel; the old handle no longer owns it.
    ChannelPtr next = audio.play(audio.sound("sample_song"), 9999);
    EXPECT_TRUE(song->idle());
    song->stop();
    EXPECT_FALSE(next->idle());
    next->stop();
    EXPECT_TRUE(next->idle());
}

TEST_F(Mixer, WithoutSoundEverythingIsQuietButTheNamesStillHold) {
    sdl::SdlAudio audio(false, log);
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(log.str(), "");  // asked for silence: nothing to say
    EXPECT_THROW(audio.sound("snd_quack"), std::runtime_error);
    ChannelPtr c = audio.play(audio.sound("sample_song"), 9999);
    EXPECT_TRUE(c->idle());
    c->stop();
}

TEST_F(Mixer, NoAudioDeviceMeansSilenceSaidOnce) {
    const char* was = SDL_getenv("SDL_AUDIODRIVER");
    const std::string keep = was ? was : "";
    SDL_setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    {
        sdl::SdlAudio audio(true, log);
        EXPECT_TRUE(audio.silent());
        EXPECT_TRUE(audio.play(audio.sound("snd_pop"), 0)->idle());
        audio.play(audio.sound("snd_pop"), 0);
    }
    SDL_setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    const std::string said = log.str();
    EXPECT_NE(said.find("no audio device"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace vx
