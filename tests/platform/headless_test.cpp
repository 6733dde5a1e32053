// The headless services record what the game asked of them, so later tests can trust them.
#include "platform/headless.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(HeadlessAudio, LogsPlaysAndStopsInOrderAndKnowsWhatStillLoops) {
    HeadlessAudio audio({"snd_beep", "sample_song"});
    const SoundPtr song = audio.sound("sample_song");
    EXPECT_EQ(audio.sound("sample_song"), song);  // one sound per name
    EXPECT_THROW(audio.sound("snd_missing"), std::runtime_error);

    ChannelPtr idle = audio.idleChannel();
    EXPECT_TRUE(idle->idle());
    ChannelPtr music = audio.play(song, 9999);
    audio.play(audio.sound("snd_beep"), 0);
    EXPECT_FALSE(music->idle());
    // The beep was never stopped either, but with a repeat count of 0 it does not count as
    // looping.
    EXPECT_EQ(audio.looping(), std::vector<std::string>{"sample_song"});
    music->stop();
    idle->stop();
    EXPECT_TRUE(music->idle());
    EXPECT_TRUE(audio.looping().empty());

    using K = SoundEvent::Kind;
    // The last number tells the plays apart: 1 and 2 in order of play, and a stop carries that of
    // its play. Stopping the idle channel is logged too, under 0.
    const std::vector<SoundEvent> want{{K::Play, "sample_song", 9999, 1},
                                       {K::Play, "snd_beep", 0, 2},
                                       {K::Stop, "sample_song", 9999, 1},
                                       {K::Stop, "", 0, 0}};
    EXPECT_EQ(audio.log(), want);
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"sample_song", "snd_beep"}));
}

TEST(MemoryStore, KeepsWhatWasCommittedApartFromWhatWasSet) {
    MemoryStore store;
    store.preload("vmrxo", {{"sohigh", 5}});
    MemoryRecord& r = store.open("vmrxo");
    EXPECT_EQ(&store.open("vmrxo"), &r);
    EXPECT_EQ(r.get("sohigh"), nlohmann::json(5));
    EXPECT_FALSE(r.get("soundon"));
    EXPECT_EQ(r.commits(), 0);  // a preload is an earlier run's commit, not this run's

    // A set value stays out of committed() until commit() is called.
    r.set("soundon", 0);
    EXPECT_FALSE(r.committed().contains("soundon"));
    r.commit();
    EXPECT_EQ(r.commits(), 1);
    EXPECT_EQ(r.committed()["soundon"], 0);
}

}  // namespace
}  // namespace vx
