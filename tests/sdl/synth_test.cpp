// The synthesiser on a small book of its own, and the mixer playing it (dummy audio driver):
// effects over one music channel, songs made on the worker and started when made if still
// wanted, the end of a song nobody wants any more, and silence without a device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <sstream>
#include <thread>

#include "platform/sdl/audio.h"
#include "platform/synth.h"

namespace vx {
namespace {

using namespace synth;

void tick(Mix& m) { addTone(m, 0, 0.05, hz(880), pluck(0.002, 30), 0.5); }
void hum(Mix& m) {
    for (int k = 0; k < 16; ++k) addNote(m, 120, {k * 1.0, 1, 57.0 + k % 5}, Voice::Pluck, 0.2);
}

const SoundBook& book() {
    static const SoundBook b = {
        {"snd_tick", 0.05, false, tick},
        {"song_a", 8.0, true, hum},
        {"song_b", 8.0, true, hum},
        {"song_c", 8.0, true, hum},
    };
    return b;
}

TEST(Synth, TheTableSineFollowsSinEverywhere) {
    double worst = 0;
    for (int i = -20000; i <= 20000; ++i) {
        const double x = i * 0.000731;
        worst = std::max(worst, std::abs(sinTurns(x) - std::sin(2 * 3.14159265358979323846 * x)));
    }
    EXPECT_LT(worst, 1e-6);
}

TEST(Synth, TonesKeepTheirPitchAndEnvelope) {
    // 441 Hz for one second: 441 rising zero crossings, and a pluck that decays
    const SoundDef def{"t", 1.0, false,
                       [](Mix& m) { addTone(m, 0, 1.0, hz(441), pluck(0.01, 3), 1.0); }};
    const std::vector<int16_t> s = render(def);
    ASSERT_EQ(s.size(), static_cast<size_t>(kRate));
    int rises = 0;
    for (size_t i = 1; i < s.size(); ++i) rises += s[i - 1] < 0 && s[i] >= 0;
    EXPECT_NEAR(rises, 441, 1);
    auto loud = [&](size_t from) {
        int m = 0;
        for (size_t i = from; i < from + 2000; ++i) m = std::max(m, std::abs(int(s[i])));
        return m;
    };
    EXPECT_GT(loud(1000), 2 * loud(20000));
    EXPECT_LE(loud(0), static_cast<int>(kEffectPeak * 32767) + 1);
}

TEST(Synth, ASoundAskedToStopGivesUpAndUnknownNamesAreNotFound) {
    std::atomic<bool> stop{true};
    EXPECT_TRUE(render(book()[1], &stop).empty());
    stop = false;
    EXPECT_EQ(render(book()[1], &stop).size(), static_cast<size_t>(8 * kRate));
    EXPECT_EQ(find(book(), "snd_quack"), nullptr);
    EXPECT_EQ(find(book(), "song_b"), &book()[2]);
}

struct Mixer : ::testing::Test {
    std::ostringstream log;
    void TearDown() override { SDL_Quit(); }
};

TEST_F(Mixer, PlaysEffectsOverOneMusicChannelAndStopsOnlyItsOwnSound) {
    sdl::SdlAudio audio(book(), true, log);
    if (audio.silent()) GTEST_SKIP() << "no audio driver here: " << log.str();
    EXPECT_FALSE(audio.play(audio.sound("snd_tick"), 0)->idle());  // an effect plays at once
    EXPECT_TRUE(audio.ready("snd_tick"));
    EXPECT_THROW(audio.sound("snd_quack"), std::runtime_error);
    EXPECT_TRUE(audio.idleChannel()->idle());
    const SoundPtr a = audio.sound("song_a"), b = audio.sound("song_b");
    audio.waitForSongs();
    ChannelPtr song = audio.play(a, 9999);
    ChannelPtr beep = audio.play(audio.sound("snd_tick"), 0);
    EXPECT_FALSE(song->idle());
    EXPECT_FALSE(beep->idle());
    beep->stop();
    EXPECT_TRUE(beep->idle());
    EXPECT_FALSE(song->idle());
    // A new song takes the music channel; the old handle no longer owns it.
    ChannelPtr next = audio.play(b, 9999);
    EXPECT_TRUE(song->idle());
    song->stop();
    EXPECT_FALSE(next->idle());
    next->stop();
    EXPECT_TRUE(next->idle());
}

TEST_F(Mixer, SongsAreMadeWhenFirstAskedForAndStartWhenMadeIfStillWanted) {
    sdl::SdlAudio audio(book(), true, log);
    if (audio.silent()) GTEST_SKIP() << "no audio driver here: " << log.str();
    EXPECT_FALSE(audio.ready("song_a"));  // nothing is made before it is asked for
    // Played at once, before it can be made: it waits, and starts once made.
    ChannelPtr a = audio.play(audio.sound("song_a"), 9999);
    EXPECT_FALSE(a->idle());
    audio.waitForSongs();
    EXPECT_TRUE(audio.ready("song_a"));
    EXPECT_FALSE(a->idle());
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_FALSE(audio.ready("song_c"));
    // One stopped before it is made never starts; one replaced before it is made neither.
    a->stop();
    ChannelPtr b = audio.play(audio.sound("song_b"), 9999);
    ChannelPtr c = audio.play(audio.sound("song_c"), 9999);
    EXPECT_TRUE(b->idle());
    EXPECT_FALSE(c->idle());
    c->stop();
    audio.waitForSongs();
    EXPECT_TRUE(audio.ready("song_b") && audio.ready("song_c"));
    EXPECT_EQ(Mix_Playing(0), 0);
    EXPECT_TRUE(b->idle() && c->idle());
}

TEST_F(Mixer, ADeviceOpenedLaterKeepsTheSongsAskedForAndThePlayedOneStartsWhenItOpens) {
    {
        sdl::SdlAudio audio(book(), true, log, /*openLater=*/true);
        EXPECT_TRUE(audio.silent());
        const SoundPtr a = audio.sound("song_a");
        audio.waitForSongs();  // nothing is made before the device opens, and nothing hangs
        EXPECT_FALSE(audio.ready("song_a") || audio.ready("snd_tick"));
        audio.open();
        if (audio.silent()) GTEST_SKIP() << "no audio driver here: " << log.str();
        audio.waitForSongs();
        EXPECT_TRUE(audio.ready("song_a") && audio.ready("snd_tick"));
        EXPECT_FALSE(audio.ready("song_b"));
        audio.open();  // once open, open again changes nothing
        EXPECT_FALSE(audio.play(a, 9999)->idle());
    }
    // Played before the device opens (a window's game made ready beside its opening, on
    // another thread): nothing opens; the song waits, an effect is not heard.
    sdl::SdlAudio audio(book(), true, log, /*openLater=*/true);
    ChannelPtr song, tick;
    std::thread([&] {
        song = audio.play(audio.sound("song_a"), 9999);
        tick = audio.play(audio.sound("snd_tick"), 0);
        EXPECT_THROW(audio.open(), std::logic_error);  // SDL starts on the main thread only
    }).join();
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(song->idle());
    EXPECT_TRUE(tick->idle());
    audio.open();
    EXPECT_FALSE(audio.silent());
    audio.waitForSongs();
    EXPECT_FALSE(song->idle());
    EXPECT_EQ(Mix_Playing(0), 1);
    // One stopped before the device opens never starts.
    sdl::SdlAudio other(book(), true, log, /*openLater=*/true);
    ChannelPtr stopped = other.play(other.sound("song_b"), 9999);
    stopped->stop();
    EXPECT_TRUE(stopped->idle());
    EXPECT_EQ(log.str(), "");
}

TEST_F(Mixer, ClosingWhileSongsAreMadeLeavesThemUnfinished) {
    for (int k = 0; k < 3; ++k) {
        sdl::SdlAudio audio(book(), true, log);
        if (audio.silent()) GTEST_SKIP() << "no audio driver here: " << log.str();
        audio.play(audio.sound("song_a"), 9999);
        audio.sound("song_b");
        audio.sound("song_c");
    }
}

TEST_F(Mixer, WithoutSoundEverythingIsQuietButTheNamesStillHold) {
    sdl::SdlAudio audio(book(), false, log);
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(log.str(), "");  // asked for silence: nothing to say
    EXPECT_THROW(audio.sound("snd_quack"), std::runtime_error);
    ChannelPtr c = audio.play(audio.sound("song_a"), 9999);
    EXPECT_TRUE(c->idle());
    c->stop();
    audio.waitForSongs();  // nothing to wait for
}

TEST_F(Mixer, NoAudioDeviceMeansSilenceSaidOnce) {
    const char* was = SDL_getenv("SDL_AUDIODRIVER");
    const std::string keep = was ? was : "";
    SDL_setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    {
        sdl::SdlAudio audio(book(), true, log);
        EXPECT_TRUE(audio.silent());
        EXPECT_TRUE(audio.play(audio.sound("snd_tick"), 0)->idle());
        audio.play(audio.sound("snd_tick"), 0);
    }
    {
        // Opened later, it is tried once: the plays after a failed open stay silent.
        std::ostringstream laterLog;
        sdl::SdlAudio later(book(), true, laterLog, /*openLater=*/true);
        later.sound("song_a");
        later.open();
        EXPECT_TRUE(later.silent());
        EXPECT_TRUE(later.play(later.sound("song_a"), 9999)->idle());
        later.waitForSongs();
        const std::string laterSaid = laterLog.str();
        EXPECT_EQ(std::count(laterSaid.begin(), laterSaid.end(), '\n'), 1) << laterSaid;
    }
    SDL_setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    const std::string said = log.str();
    EXPECT_NE(said.find("no audio device"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace vx
