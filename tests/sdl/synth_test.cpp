// The synthesiser on a small book of its own, and the mixer playing it (dummy audio driver):
// effects over the music channels, songs made on the worker and started when made if still
// wanted, the end of a song nobody wants any more, and silence without a device. The loudness
// measure against the standard's tones, and the songs' fades, on their own and as the mixer
// plays them (recorded through SDL's disk driver).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

// Steady tones that loop seamlessly (whole cycles in 8 s): any hard start or stop shows.
void droneA(Mix& m) { addTone(m, 0, 8.0, hz(441), {0, 0, 0, 0}, 0.5, Wave::Sine, true); }
void droneB(Mix& m) { addTone(m, 0, 8.0, hz(661.5), {0, 0, 0, 0}, 0.5, Wave::Sine, true); }

const SoundBook& book() {
    static const SoundBook b = {
        {"snd_tick", 0.05, false, tick}, {"song_a", 8.0, true, hum},
        {"song_b", 8.0, true, hum},      {"song_c", 8.0, true, hum},
        {"drone_a", 8.0, true, droneA},  {"drone_b", 8.0, true, droneB},
    };
    return b;
}

std::vector<float> sine(double hz, double amp, double seconds) {
    std::vector<float> s(samplesFor(seconds));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amp * std::sin(2 * 3.14159265358979323846 * hz * i / kRate));
    return s;
}

double rms(const std::vector<int16_t>& s, size_t from, size_t n) {
    double sum = 0;
    for (size_t i = from; i < from + n; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(n));
}

int biggestStep(const std::vector<int16_t>& s) {
    int m = 0;
    for (size_t i = 1; i < s.size(); ++i) m = std::max(m, std::abs(s[i] - s[i - 1]));
    return m;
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
    EXPECT_LE(loud(0), static_cast<int>(kPeakCeiling * 32767) + 1);
}

TEST(Synth, ASoundAskedToStopGivesUpAndUnknownNamesAreNotFound) {
    std::atomic<bool> stop{true};
    EXPECT_TRUE(render(book()[1], &stop).empty());
    stop = false;
    EXPECT_EQ(render(book()[1], &stop).size(), static_cast<size_t>(8 * kRate));
    EXPECT_EQ(find(book(), "snd_quack"), nullptr);
    EXPECT_EQ(find(book(), "song_b"), &book()[2]);
}

TEST(Synth, LoudnessReadsTheStandardsTonesAndGatesOutSilence) {
    // A 997 Hz sine at full scale reads -3.01 LUFS, and 20 dB down, 20 LU down.
    const std::vector<float> full = sine(997, 1.0, 2.0), low = sine(997, 0.1, 2.0);
    EXPECT_NEAR(loudness(full.data(), full.size()), -3.01, 0.05);
    EXPECT_NEAR(loudness(low.data(), low.size()), -23.01, 0.05);
    // A sound shorter than a block is measured over its own length; silence after a sound is
    // gated out rather than averaged in (averaged, 6 s of it would take 6 LU off): only the
    // blocks across the tone's end count, a little under it.
    const std::vector<float> blip = sine(997, 0.1, 0.15);
    EXPECT_NEAR(loudness(blip.data(), blip.size()), -23.01, 0.2);
    std::vector<float> thenQuiet = low;
    thenQuiet.resize(thenQuiet.size() + samplesFor(6.0), 0.0f);
    EXPECT_NEAR(loudness(thenQuiet.data(), thenQuiet.size()), -23.35, 0.1);
    // The ear's weighting: the presence band counts more, rumble less.
    const std::vector<float> high = sine(4000, 0.1, 2.0), rumble = sine(30, 0.1, 2.0);
    EXPECT_NEAR(loudness(high.data(), high.size()) + 23.01, 3.3, 0.2);
    EXPECT_LT(loudness(rumble.data(), rumble.size()), -27.0);
    // The 16-bit form reads the same, and silence reads as nothing.
    std::vector<int16_t> pcm(low.size());
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(low[i] * 32767));
    EXPECT_NEAR(loudness(pcm), -23.01, 0.05);
    EXPECT_LE(loudness(std::vector<int16_t>(1000, 0)), -200);
}

TEST(Synth, ASongFadesInFromSilenceAndOutToSilenceFromWhereverItIs) {
    const size_t in = samplesFor(kSongFadeIn), out = samplesFor(kSongFadeOut);
    ASSERT_GE(in, samplesFor(0.01));
    ASSERT_GE(out, samplesFor(0.01));
    const int16_t level = 20000;
    SongFade fade;
    fade.restart();
    std::vector<int16_t> s(in + 500, level);
    EXPECT_FALSE(fade.apply(s.data(), s.size()));
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s.back(), level);  // at its full level once the fade is over
    EXPECT_LE(biggestStep(s), level / int(in) + 1);
    EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    // Told to go, in the middle of a block: it falls to nothing over the fade, in small steps,
    // says so once, and stays silent.
    fade.out();
    std::vector<int16_t> tail(out + 300, level), next(200, level);
    EXPECT_TRUE(fade.apply(tail.data(), tail.size()));
    EXPECT_TRUE(std::is_sorted(tail.rbegin(), tail.rend()));
    EXPECT_GT(tail[out - samplesFor(0.005)], 0);
    EXPECT_EQ(tail[out], 0);
    EXPECT_LE(biggestStep(tail), level / int(out) + 1);
    EXPECT_FALSE(fade.apply(next.data(), next.size()));
    EXPECT_EQ(next, std::vector<int16_t>(200, 0));
    // Stopped as it starts: not a sound. Started again: from silence again.
    fade.restart();
    fade.out();
    std::vector<int16_t> none(100, level);
    EXPECT_TRUE(fade.apply(none.data(), none.size()));
    EXPECT_EQ(none, std::vector<int16_t>(100, 0));
    fade.restart();
    std::vector<int16_t> again(in, level);
    fade.apply(again.data(), again.size());
    EXPECT_EQ(again.front(), 0);
    EXPECT_GT(again.back(), level * 9 / 10);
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

// What the mixer plays, as SDL's disk driver writes it down: songs started, switched, stopped,
// and a stop followed at once by a start, each fading rather than cutting in or off.
TEST_F(Mixer, SongsFadeInAndOutAndASwitchCrossesOverWithoutAClick) {
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("velmorix-fades-" + std::to_string(::getpid()) + ".raw"))
                                 .string();
    const char* was = SDL_getenv("SDL_AUDIODRIVER");
    const std::string keep = was ? was : "";
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    bool heard = false;
    {
        sdl::SdlAudio audio(book(), true, log);
        heard = !audio.silent();
        if (heard) {
            const SoundPtr a = audio.sound("drone_a"), b = audio.sound("drone_b");
            audio.waitForSongs();
            auto wait = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
            ChannelPtr song = audio.play(a, 9999);
            wait(150);
            song = audio.play(b, 9999);  // a new song over the one playing
            wait(150);
            song->stop();  // the music stopped, and at once a song again (the game coming back)
            song = audio.play(a, 9999);
            EXPECT_FALSE(song->idle());
            wait(150);
            song->stop();
            EXPECT_TRUE(song->idle());
            // The stopped song leaves its channel once it has faded.
            for (int k = 0; k < 400 && (Mix_Playing(0) || Mix_Playing(1) || Mix_Playing(2)); ++k)
                wait(5);
            EXPECT_FALSE(Mix_Playing(0) || Mix_Playing(1) || Mix_Playing(2));
            wait(50);
        }
    }
    SDL_setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    if (!heard) GTEST_SKIP() << "no disk audio driver here: " << log.str();
    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> r;
    for (int16_t v; in.read(reinterpret_cast<char*>(&v), sizeof v);) r.push_back(v);
    in.close();
    std::remove(file.c_str());
    const std::vector<int16_t> da = render(book()[4]), db = render(book()[5]);
    const double full = rms(da, 0, da.size());
    const size_t window = samplesFor(0.005);
    auto first = std::find_if(r.begin(), r.end(), [](int16_t v) { return v != 0; });
    auto last = std::find_if(r.rbegin(), r.rend(), [](int16_t v) { return v != 0; });
    ASSERT_GT(last.base() - first, static_cast<long>(samplesFor(0.3))) << "nothing played";
    const size_t from = static_cast<size_t>(first - r.begin());
    const size_t to = static_cast<size_t>(last.base() - r.begin());
    // It played at full level between, and came in and went out softly at its ends.
    double loudest = 0;
    for (size_t i = from; i + window < to; i += window)
        loudest = std::max(loudest, rms(r, i, window));
    EXPECT_GT(loudest, 0.9 * full);
    EXPECT_LT(rms(r, from, window), 0.35 * full) << "a song started at full level";
    EXPECT_LT(rms(r, to - window, window), 0.35 * full) << "a song stopped at full level";
    // And nowhere a jump bigger than the two songs' own steps and the fades' at once: a song
    // started, cut or switched at full level leaps by up to its whole height.
    EXPECT_LE(biggestStep(r), biggestStep(da) + biggestStep(db) + 40) << "a click";
    EXPECT_EQ(r.back(), 0);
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
