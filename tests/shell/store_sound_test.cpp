// The local store: what start-up reads back from it, and what the game writes and commits.
// The sounds: effects under their rules, and the one music channel.
#include <gtest/gtest.h>

#include "shell/screen_table.h"
#include "support/harness.h"

namespace vx {
namespace {

using nlohmann::json;
using test::Harness;
using test::HarnessOptions;

// The harness is built directly in the caller's variable, without a copy or move, so pointers the
// game took to the harness's record during construction stay valid.
Harness withStored(const json& record) {
    HarnessOptions o;
    o.stored = record;
    return Harness(o);
}

// Builds a full list of 106 entries from index and value pairs, zero elsewhere: stars({{1, 3}, {2,
// 2}}) has 3 at index 1 and 2 at index 2. Indexes must stay below 106, as they are not checked.
std::vector<int32_t> stars(std::initializer_list<std::pair<int, int32_t>> set) {
    std::vector<int32_t> s(106, 0);
    for (auto [i, v] : set) s[i] = v;
    return s;
}

TEST(StoreRead, AFreshDeviceGivesTheDefaults) {
    Harness h;
    EXPECT_EQ(h.game->hoogste, 1);
    EXPECT_EQ(h.game->lvl, 1);
    EXPECT_EQ(h.game->starsarray, std::vector<int32_t>(106, 0));
    EXPECT_TRUE(h.game->musicon);
    EXPECT_TRUE(h.game->soundon);
    // Reading defaults must not write them back.
    EXPECT_EQ(h.commits(), 0);
}

// The limits are 1 and 100, and a fraction is cut, so 57.9 gives 57. The upper limit has to apply
// before any wrap to int: 1e300 is a multiple of 2^32, would wrap to 0 and then be raised to 1
// instead of 100. Strings, booleans, lists and null count as missing and give 1.
TEST(StoreRead, TheHighestLevelIsClampedAndAWrongTypeReadsAsMissing) {
    const struct {
        json stored;
        int32_t want;
    } cases[] = {
        {57, 57},     {2, 2},     {1, 1},       {0, 1},    {-8, 1},   {57.9, 57},
        {100, 100},   {101, 100}, {1e300, 100}, {"57", 1}, {true, 1}, {json::array({57}), 1},
        {nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        Harness h = withStored({{"sohigh", c.stored}});
        EXPECT_EQ(h.game->hoogste, c.want);
        EXPECT_EQ(h.game->lvl, c.want);
    }
}

// The clamp applies to the game's copy only. Writing 100 back would lose the stored 101, the mark
// that level 100 has been solved too.
TEST(StoreRead, AllLevelsSolvedOpensAtLevel100AndLeavesTheStoreAt101) {
    Harness h = withStored({{"sohigh", 101}});
    EXPECT_EQ(h.game->hoogste, 100);
    EXPECT_EQ(h.game->lvl, 100);
    EXPECT_EQ(h.record().get("sohigh"), json(101));
    EXPECT_EQ(h.commits(), 0);
}

// Only the length and the number type are normalised, never the range: 5 and -1 come through as
// they are. 1e10 wraps to 10000000000 - 2 * 4294967296 = 1410065408. An entry that is not a number
// becomes 0 without spoiling its neighbours, whereas a value that is not a list discards
// everything.
TEST(StoreRead, TheStarsAreReadAsStoredAsIntsOfTheGame) {
    std::vector<int32_t> full(106, 0);
    for (int i = 1; i <= 100; ++i) full[i] = i % 4;
    const struct {
        const char* what;
        json stored;
        std::vector<int32_t> want;
    } cases[] = {
        {"a whole list", full, full},
        {"short: padded", json::array({0, 3, 2}), stars({{1, 3}, {2, 2}})},
        {"long: cut", json(std::vector<int>(300, 2)), std::vector<int32_t>(106, 2)},
        {"outside 0..3: as stored", json::array({5, -1, 7, 3}),
         stars({{0, 5}, {1, -1}, {2, 7}, {3, 3}})},
        {"fractions: truncated toward zero, past the int wrapped",
         json::array({0, 2.5, -1.5, 3.99, 1e10, 2.0}),
         stars({{1, 2}, {2, -1}, {3, 3}, {4, 1410065408}, {5, 2}})},
        {"no number: 0", json::array({0, "3", nullptr, true, json::array({2}), 1}),
         stars({{5, 1}})},
        {"not a list: the default", "3,3,3", std::vector<int32_t>(106, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h = withStored({{"starsarray", c.stored}});
        EXPECT_EQ(h.game->starsarray, c.want);
    }
}

// The list goes back as the game holds it (ints of the game, 106 of them) when a level's stars
// rise, and stays as stored when they do not.
TEST(StoreWrite, AStoredListGoesBackAsTheGameReadIt) {
    // Each entry would look different after a trip through the game's ints, apart from the 0, the
    // 7 and the -1, so the two commits below can be told apart.
    const json stored = json::array({0, 7, 2.5, -1, 1e10, "3"});
    Harness h = withStored({{"starsarray", stored}});
    Main& m = *h.game;
    // With false as the second argument the list is not written, so the commit still holds 2.5,
    // 1e10 and "3" in their stored form.
    m.storeProgress(std::nullopt, false);
    EXPECT_EQ(h.record().committed()["starsarray"], stored);
    m.starsarray[6] = 3;
    // With true the whole list is written from starsarray, not just the raised entry: 2.5 has
    // become 2, the string at index 5 has become 0, and the length has grown to 106.
    m.storeProgress(std::nullopt, true);
    EXPECT_EQ(h.record().committed()["starsarray"],
              json(stars({{1, 7}, {2, 2}, {3, -1}, {4, 1410065408}, {6, 3}})));
}

// Two copies of the game on one device: a commit keeps the higher sohigh and each level's
// better stars of what the other copy committed meanwhile.
TEST(StoreWrite, AMergeKeepsTheBestProgressOfBothCopies) {
    // sohigh is compared as a number but kept as stored, so 101.5 is not cut. Stars are compared
    // entry by entry after conversion to ints: 2.5 against 2 gives 2, "3" counts as 0, and the
    // longer list's last entry survives where the other list has ended.
    const struct {
        const char* what;
        json onDevice, mine, want;
    } cases[] = {
        {"the higher sohigh", {{"sohigh", 20}}, {{"sohigh", 6}}, {{"sohigh", 20}}},
        {"this copy's higher sohigh", {{"sohigh", 6}}, {{"sohigh", 20}}, {{"sohigh", 20}}},
        {"sohigh as stored", {{"sohigh", 101.5}}, {{"sohigh", 6}}, {{"sohigh", 101.5}}},
        {"a number beats no number", {{"sohigh", 6}}, {{"sohigh", "x"}}, {{"sohigh", 6}}},
        {"no number never wins", {{"sohigh", "x"}}, {{"sohigh", 6}}, {{"sohigh", 6}}},
        {"each level's better stars, as ints",
         {{"starsarray", {0, 3, 0, 2.5, "3", 1}}},
         {{"starsarray", {0, 1, 2, 2, 0}}},
         {{"starsarray", {0, 3, 2, 2, 0, 1}}}},
        {"a list beats no list",
         {{"starsarray", {0, 3}}},
         {{"starsarray", 7}},
         {{"starsarray", {0, 3}}}},
        {"no list changes nothing",
         {{"starsarray", "x"}},
         {{"starsarray", {0, 3}}},
         {{"starsarray", {0, 3}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // keepBestProgress merges into its second argument, so it works on a copy of the case's
        // own record.
        json record = c.mine;
        Main::keepBestProgress(c.onDevice, record);
        EXPECT_EQ(record, c.want);
    }
}

// Both settings follow one rule: a number equal to zero means off, and everything else means on.
// The string "0" and the boolean false are not numbers and leave the setting on.
TEST(StoreRead, OnlyAStoredZeroTurnsASettingOff) {
    const struct {
        json stored;
        bool want;
    } cases[] = {{0, false}, {0.0, false}, {1, true}, {2, true}, {"0", true}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        Harness h = withStored({{"musicon", c.stored}, {"soundon", c.stored}});
        EXPECT_EQ(h.game->musicon, c.want);
        EXPECT_EQ(h.game->soundon, c.want);
    }
}

TEST(StoreWrite, EveryWriteIsCommittedAtOnce) {
    Harness h;
    Main& m = *h.game;
    m.musicon = false;
    m.storeMusicSetting();
    // The setting is stored as the number 0. A stored false would be read back as on by the next
    // run.
    EXPECT_EQ(h.record().committed()["musicon"], 0);
    m.soundon = false;
    m.storeSoundSetting();
    EXPECT_EQ(h.record().committed()["soundon"], 0);
    EXPECT_EQ(h.commits(), 2);

    m.starsarray[7] = 2;
    // The first argument is the new sohigh, or nullopt to leave it alone; the second tells whether
    // the star list is written. Both go out in a single commit.
    m.storeProgress(8, true);
    EXPECT_EQ(h.record().committed()["sohigh"], 8);
    EXPECT_EQ(h.record().committed()["starsarray"], json(m.starsarray));
    EXPECT_EQ(h.commits(), 3);

    // A solve that improves nothing still commits, and writes nothing new.
    m.storeProgress(std::nullopt, false);
    EXPECT_EQ(h.commits(), 4);
    EXPECT_EQ(h.record().committed()["sohigh"], 8);
}

// The second harness starts from what the first one committed, not from its pending values, so a
// write without a commit would show up here. The 101 is stored in full and clamped to 100 on
// reading; soundon was never written and keeps its default.
TEST(StoreWrite, WhatIsWrittenIsReadBackByTheNextRun) {
    Harness first;
    first.game->hoogste = 101;
    first.game->starsarray[100] = 3;
    first.game->musicon = false;
    first.game->storeProgress(101, true);
    first.game->storeMusicSetting();
    Harness next = withStored(first.record().committed());
    EXPECT_EQ(next.game->hoogste, 100);
    EXPECT_EQ(next.game->starsarray[100], 3);
    EXPECT_FALSE(next.game->musicon);
    EXPECT_TRUE(next.game->soundon);
}

// playSound looks at the sound setting alone, while playLevelSound also needs the application to
// be active. Of the six calls, sndPaint falls to the second condition, and sndPop and sndBreak to
// the setting, which leaves three plays.
TEST(Effects, PlayOnceOnlyWithSoundOnAndInLevelPlayOnlyWhileActive) {
    Harness h;
    Main& m = *h.game;
    m.playSound(m.sndBalls2);
    m.playLevelSound(m.sndBeep);
    h.deactivate();
    m.playLevelSound(m.sndPaint);  // the application is away: silent
    m.playSound(m.sndBalls);       // the shell's rule asks for sound effects on only
    h.activate();
    m.soundon = false;
    m.playSound(m.sndPop);
    m.playLevelSound(m.sndBreak);
    EXPECT_EQ(h.audio.played(), (std::vector<std::string>{"snd_balls2", "snd_beep", "snd_balls"}));
    for (const auto& e : h.audio.log()) EXPECT_EQ(e.loops, 0);
}

// Six songs are started in all, but each start stops the held channel first, so only the last one
// is still looping. Starting the same song again restarts it rather than keeping the running one,
// which is why sample_song is logged twice.
TEST(Music, NeverTwoSongsAtOnce) {
    Harness h;
    Main& m = *h.game;
    m.startSong(Main::Song::Intro);
    m.startSong(Main::Song::Game);
    m.startSong(Main::Song::Game);
    m.startSong(Main::Song::End);
    m.musicTurnedOff();
    m.musicTurnedOn();
    m.musicTurnedOn();  // never doubles: the held channel stops first
    EXPECT_EQ(h.audio.looping(), std::vector<std::string>{"sample_intro"});
    EXPECT_EQ(h.audio.played(),
              (std::vector<std::string>{"sample_intro", "sample_song", "sample_song",
                                        "sample_endsong", "sample_intro", "sample_intro"}));
}

// Two ways to start a song are tried in every state: a direct request and a return from the
// background. The end song is not even created, since it is made only when it is about to play.
TEST(Music, MusicOffStartsNoSongAnywhere) {
    Harness h(HarnessOptions{.stored = json{{"musicon", 0}}});
    Main& m = *h.game;
    for (int32_t state : {0, 1, 2, 4, 5, 6, 99, 100}) {
        m.backstatus = state;
        m.startSong(Main::Song::Game);
        h.deactivate();
        h.activate();
    }
    EXPECT_TRUE(h.audio.log().empty());
    EXPECT_FALSE(m.theSongEnd);
}

// A request made while music is off is dropped, not remembered: after the game song was refused,
// turning music on starts the intro song. That fits the settings screen, whose song is the
// intro's.
TEST(Music, TurnedOffInSettingsTheLevelStaysSilentAndTurnedOnTheIntroSongStarts) {
    Harness h;
    Main& m = *h.game;
    m.startSong(Main::Song::Intro);
    m.musicTurnedOff();
    EXPECT_FALSE(m.musicon);
    EXPECT_TRUE(h.audio.looping().empty());
    m.startSong(Main::Song::Game);  // the level select's play button
    EXPECT_TRUE(h.audio.looping().empty());
    m.musicTurnedOn();
    EXPECT_EQ(h.audio.looping(), std::vector<std::string>{"sample_intro"});
}

// While the application is away, musicTurnedOn changes the setting but starts nothing, or the song
// would sound in the background. Activation then finds music on and chooses the song from the
// state.
TEST(Music, TurnedOnWhileAwayStartsNothingUntilActivation) {
    Harness h(HarnessOptions{.stored = json{{"musicon", 0}}});
    Main& m = *h.game;
    m.backstatus = BACK_CONFIG;
    h.deactivate();
    m.musicTurnedOn();
    EXPECT_TRUE(h.audio.looping().empty());
    h.activate();
    EXPECT_EQ(h.audio.looping(), std::vector<std::string>{"sample_intro"});
}

// The interlude shares the level's song and the end screen has its own; the menu, info, settings
// and balls screens use the intro's. The splash has none.
TEST(Music, ActivationStartsTheSongOfTheScreenState) {
    const struct {
        int32_t state;
        const char* song;  // nullptr: none
    } cases[] = {
        {BACK_SPLASH, nullptr},          {BACK_MENU, "sample_intro"},
        {BACK_LEVEL, "sample_song"},     {BACK_INFO, "sample_intro"},
        {BACK_CONFIG, "sample_intro"},   {BACK_BALLS, "sample_intro"},
        {BACK_INTERLUDE, "sample_song"}, {BACK_END, "sample_endsong"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Harness h;
        h.game->backstatus = c.state;
        h.deactivate();  // holds the idle channel: nothing to stop while music is on
        h.activate();
        std::vector<std::string> want;
        if (c.song) want.push_back(c.song);
        EXPECT_EQ(h.audio.looping(), want);
        // A held channel means a song is playing: in the splash, activation leaves the channel
        // empty rather than putting back an idle one.
        EXPECT_EQ(h.game->myChannel != nullptr, c.song != nullptr);
    }
}

// Activation without an earlier deactivation still releases the held channel before looking for a
// song. Here that is the idle one from start-up, so the log holds a single stop with an empty name
// and no play.
TEST(Music, ActivationInTheSplashStopsTheIdleChannelAndStartsNothing) {
    Harness h;
    h.activate();
    using K = SoundEvent::Kind;
    EXPECT_EQ(h.audio.log(), (std::vector<SoundEvent>{{K::Stop, "", 0, 0}}));
    EXPECT_FALSE(h.game->myChannel);
}

}  // namespace
}  // namespace vx
