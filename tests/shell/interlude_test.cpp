// The milestone interlude: after levels 10, 20, ... 100 the count of levels solved and that
// many balls dropping onto the bottom edge, then the next level on a fresh scene or, after the
// last level, the end screen with the end song. Reached here as a player reaches it: the
// level solved by its stored moves and left by next.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalogue/solutions.h"
#include "shell/interlude.h"
#include "shell/screen_table.h"
#include "shell/sounds.h"
#include "support/game_level.h"

namespace vx::test {
namespace {

// Plays level n by its stored moves, runs the solved sequence, presses next and runs the exit
// up to its hand-over (its t 25), after which the interlude stands before its first tick.
void solveAndLeave(LevelPlay& p, int32_t n) {
    p.open();
    for (int32_t code : solutions[static_cast<size_t>(n - 1)]) ASSERT_TRUE(p.act(code)) << code;
    ASSERT_TRUE(p.g.level_solved);
    p.until("solutionLoop");
    while (p.has("solutionLoop")) p.h.tick();
    ASSERT_TRUE(p.h.press("buttonnext"));
    p.h.tick(26);
    ASSERT_EQ(p.h.screenSymbol(), "tussen99");
}

// The audio of the game with a count of every sound it was asked to make.
struct CountingAudio : Audio {
    HeadlessAudio inner{gameSoundNames()};
    std::map<std::string, int> made;
    SoundPtr sound(const std::string& name) override {
        ++made[name];
        return inner.sound(name);
    }
    ChannelPtr play(const SoundPtr& s, int loops) override { return inner.play(s, loops); }
    ChannelPtr idleChannel() override { return inner.idleChannel(); }
    void setAmbientMode() override { inner.setAmbientMode(); }
};

TEST(Interlude, AfterEveryTenthLevelDropsTheCountAndHandsOver) {
    struct Row {
        int32_t level;
        double startSpeed;
        int shownTicks;  // the handler's tick that hands over
        const char* next;
        int32_t nextState;
    };
    // Every tenth level: the more balls, the slower they start and the longer the count stays.
    // clang-format off
    const Row rows[] = {
        {10,  125, 114, "spel",        BACK_LEVEL},
        {20,  121, 124, "spel",        BACK_LEVEL},
        {30,  120, 124, "spel",        BACK_LEVEL},
        {40,  120, 124, "spel",        BACK_LEVEL},
        {50,  120, 134, "spel",        BACK_LEVEL},
        {60,  120, 159, "spel",        BACK_LEVEL},
        {70,  120, 189, "spel",        BACK_LEVEL},
        {80,  120, 199, "spel",        BACK_LEVEL},
        {90,  120, 214, "spel",        BACK_LEVEL},
        {100, 120, 239, "schermEinde", BACK_END},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        HarnessOptions o;
        o.stored = nlohmann::json{{"sohigh", r.level}};
        LevelPlay p(r.level, o);
        Main& g = p.g;
        solveAndLeave(p, r.level);
        const int32_t n = r.level;
        const double H = g.sceneschermhoogte;

        // The builder's 360 and the exit's own step.
        EXPECT_EQ(g.pauzetel, 361);
        EXPECT_EQ(g.backstatus, BACK_INTERLUDE);
        EXPECT_EQ(g.nbrtussenballs, n);
        EXPECT_EQ(g.tussen.tekst->text, std::to_string(n) + "!");
        EXPECT_EQ(g.ipauze2, 0);
        EXPECT_EQ(p.h.overlays(), 1);
        EXPECT_TRUE(g.tussen.s10->playing());
        EXPECT_EQ(g.tussen.s10->currentFrame(), 2);
        // bal0 1313 units above the bottom edge, every ball that drops on its way down at the
        // start speed; the balls beyond the count stay above the screen, untouched.
        EXPECT_NEAR(g.tussen.bal[0]->y, H - 1313, 1);
        for (int32_t i = 0; i < n; ++i) {
            EXPECT_EQ(g.tussen.bal[static_cast<size_t>(i)]->vx, 0);
            EXPECT_EQ(g.tussen.bal[static_cast<size_t>(i)]->vy, r.startSpeed);
        }
        std::vector<double> restY;
        for (size_t i = static_cast<size_t>(n); i < 100; ++i) {
            restY.push_back(g.tussen.bal[i]->y);
            EXPECT_LT(restY.back() + pile::kRadius, -H) << i;
        }

        p.h.tick(8);
        EXPECT_EQ(p.count("snd_balls2"), 0);
        p.h.tick();  // the 9th tick
        EXPECT_EQ(p.count("snd_balls2"), 1);
        p.h.tick(10);
        EXPECT_EQ(p.count("snd_balls"), 0);
        p.h.tick();  // the 20th
        EXPECT_EQ(p.count("snd_balls"), 1);
        // The floor holds the first ten until tick 394: they lie just above the bottom edge.
        p.h.tick(394 - g.pauzetel);
        for (size_t i = 0; i < 10; ++i) EXPECT_LT(g.tussen.bal[i]->y + pile::kRadius, H + 1) << i;

        p.h.tick(r.shownTicks - 1 - (g.pauzetel - 361));
        ASSERT_EQ(p.h.screenSymbol(), "tussen99");
        EXPECT_EQ(g.backstatus, BACK_INTERLUDE);
        for (size_t i = static_cast<size_t>(n); i < 100; ++i)
            EXPECT_EQ(g.tussen.bal[i]->y, restY[i - static_cast<size_t>(n)]) << i;
        p.h.tick();
        EXPECT_EQ(p.h.screenSymbol(), r.next);
        EXPECT_EQ(g.backstatus, r.nextState);
        EXPECT_FALSE(g.tussen.bound());
        EXPECT_FALSE(p.has("Tussen99Checker"));
        EXPECT_EQ(p.count("snd_balls2"), 1);
        EXPECT_EQ(p.count("snd_balls"), 1);
        if (r.nextState == BACK_LEVEL) {
            // The next level on a fresh scene, its entry from t 0; the game song plays on.
            EXPECT_EQ(g.lvl, r.level + 1);
            EXPECT_EQ(g.pauzetel, 0);
            EXPECT_EQ(p.h.leftovers().handlers, std::vector<std::string>{"start_Level"});
            EXPECT_EQ(p.h.audio.looping(), std::vector<std::string>{"sample_song"});
        } else {
            EXPECT_EQ(g.pauzetel, 0);
            EXPECT_EQ(p.h.leftovers().handlers, std::vector<std::string>{"EindschermChecker"});
            EXPECT_EQ(p.h.audio.looping(), std::vector<std::string>{"sample_endsong"});
        }
    }
}

TEST(Interlude, TheEndSongIsMadeOnceOverEveryLastInterlude) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music);
        CountingAudio audio;
        HarnessOptions o;
        o.audio = &audio;
        o.stored = nlohmann::json{{"sohigh", 100}, {"musicon", music ? 1 : 0}};
        LevelPlay p(100, o);
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            if (round > 1) p.g.startAtLevel(100);
            solveAndLeave(p, 100);
            p.h.tick(239);
            ASSERT_EQ(p.h.screenSymbol(), "schermEinde");
            EXPECT_EQ(audio.made["sample_endsong"], music ? 1 : 0);
            EXPECT_EQ(audio.inner.looping(), music ? std::vector<std::string>{"sample_endsong"}
                                                   : std::vector<std::string>{});
        }
        EXPECT_EQ(p.g.theSongEnd != nullptr, music);
    }
}

TEST(Interlude, TheBackKeyIsSwallowedAndTheBackgroundPausesIt) {
    LevelPlay p(10);
    Main& g = p.g;
    solveAndLeave(p, 10);
    p.h.tick(5);
    EXPECT_TRUE(p.h.back());
    EXPECT_FALSE(p.h.exitRequested());
    EXPECT_EQ(p.h.screenSymbol(), "tussen99");
    EXPECT_EQ(g.backstatus, BACK_INTERLUDE);

    const int32_t t = g.pauzetel;
    const double y = g.tussen.bal[9]->y;
    p.h.deactivate();
    EXPECT_TRUE(p.h.audio.looping().empty());
    p.h.tick(200);  // longer than the whole interlude
    EXPECT_EQ(g.pauzetel, t);
    EXPECT_EQ(g.tussen.bal[9]->y, y);
    EXPECT_EQ(p.h.screenSymbol(), "tussen99");
    p.h.activate();  // the game song again, from its beginning
    EXPECT_EQ(p.h.audio.looping(), std::vector<std::string>{"sample_song"});
    p.h.tick(114 - (t - 361));
    EXPECT_EQ(p.h.screenSymbol(), "spel");
}

TEST(Interlude, ItsTeardownLeavesNothingBehind) {
    LevelPlay p(10);
    solveAndLeave(p, 10);
    p.h.tick(3);  // the overlay still up
    EXPECT_EQ(p.h.leftovers().handlers, std::vector<std::string>{"Tussen99Checker"});
    EXPECT_EQ(p.h.leftovers().listeners, 0);  // the screen takes no touch
    p.g.tearDownInterlude();
    EXPECT_TRUE(p.h.leftovers().none());
    EXPECT_FALSE(p.g.tussen.bound());
    EXPECT_TRUE(p.g.tussenPile.balls.empty());
}

// The first interlude of a run moves the title intro's later steps 23 ticks on for the rest
// of the run: the first flash at 180 and the level select at 450.
TEST(Interlude, MovesEveryLaterTitleIntro) {
    LevelPlay p(10);
    Main& g = p.g;
    ASSERT_EQ(g.ipauze2, 23);
    solveAndLeave(p, 10);
    p.h.tick(114);
    ASSERT_EQ(p.h.screenSymbol(), "spel");
    p.open();
    ASSERT_TRUE(p.h.press("buttonback"));
    ASSERT_EQ(p.h.screenSymbol(), "atkgame");
    p.h.tick(158);  // tick 157: where the flash came before any interlude
    EXPECT_EQ(p.h.overlays(), 0);
    p.h.tick(23);  // tick 180
    EXPECT_EQ(p.h.overlays(), 1);
    p.h.tick(449 - 180);
    EXPECT_EQ(p.h.screenSymbol(), "atkgame");
    p.h.tick();  // tick 450
    EXPECT_EQ(p.h.screenSymbol(), "tumbler");
}

}  // namespace
}  // namespace vx::test
