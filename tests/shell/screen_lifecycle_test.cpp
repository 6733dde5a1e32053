// The background and the back key on the screens of the game's start, moment by moment.
#include <gtest/gtest.h>

#include "shell/screen_table.h"
#include "support/harness.h"

namespace vx {
namespace {

using test::Harness;
using test::HarnessOptions;

struct Moment {
    const char* what;
    int ticks;              // start-up ticks before the moment
    bool runsInBackground;  // its handler goes on counting while the application is away
    const char* song;       // what a return from the background starts (music on)
    bool backExits;
};

// clang-format off
const Moment kMoments[] = {
    {"logo splash",          50,  true,  nullptr,        true},
    {"short pause",          120, true,  nullptr,        true},
    {"intro before tick 0",  150, false, nullptr,        true},
    {"intro frame 2",        250, false, "sample_intro", true},
    {"intro under a flash",  330, false, "sample_intro", true},
    {"intro, balls falling", 520, false, "sample_intro", true},
};
// clang-format on

TEST(ScreenLifecycle, TheBackgroundFreezesAllButTheSplashAndThePause) {
    for (const Moment& m : kMoments) {
        for (bool music : {true, false}) {
            SCOPED_TRACE(testing::Message() << m.what << (music ? ", music on" : ", music off"));
            HarnessOptions o;
            if (!music) o.stored = nlohmann::json{{"musicon", 0}};
            Harness h(o);
            h.tick(m.ticks);
            const int32_t before = h.game->pauzetel;
            const double alpha = h.game->fadescherm ? h.game->fadescherm->alpha : -1;
            h.deactivate();
            EXPECT_TRUE(h.audio.looping().empty());
            h.tick(5);
            EXPECT_EQ(h.game->pauzetel != before, m.runsInBackground);
            if (alpha >= 0) {
                EXPECT_EQ(h.game->fadescherm->alpha, alpha);
            }
            h.activate();
            std::vector<std::string> want;
            if (music && m.song) want.push_back(m.song);
            EXPECT_EQ(h.audio.looping(), want);
        }
    }
}

TEST(ScreenLifecycle, TheBackKeyLeavesTheGameFromEveryOpeningScreen) {
    for (const Moment& m : kMoments) {
        SCOPED_TRACE(m.what);
        Harness h;
        h.tick(m.ticks);
        EXPECT_EQ(h.back(), !m.backExits);
        EXPECT_EQ(h.exitRequested(), m.backExits);
    }
}

// After a level's back button the intro waits one tick for its tick 0 with the state still 2:
// the back key finds no level scene and does nothing.
TEST(ScreenLifecycle, TheBackKeyBetweenALevelsBackButtonAndTheIntrosTick0DoesNothing) {
    Harness h;
    h.game->startAtLevel(5);
    h.tick(60);
    ASSERT_TRUE(h.press("buttonback"));
    EXPECT_TRUE(h.back());
    EXPECT_FALSE(h.exitRequested());
    EXPECT_EQ(h.game->backstatus, BACK_LEVEL);
    EXPECT_EQ(h.screenSymbol(), "atkgame");
    h.tick();
    EXPECT_EQ(h.game->backstatus, BACK_MENU);
    EXPECT_FALSE(h.back());  // from tick 0 on the intro is the menu: the game exits
}

}  // namespace
}  // namespace vx
