// Start-up, the application's lifecycle and the back key.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "shell/screen_table.h"
#include "support/harness.h"

namespace vx {
namespace {

using test::Harness;
using test::HarnessOptions;

// With callInit off the harness constructs the game but leaves init() unrun, so these are the
// values the constructor alone sets. The three factors start as NaN and need isnan, because NaN
// compares unequal even to itself and EXPECT_EQ could not match it.
TEST(GameObject, FieldsStartAtTheirValuesBeforeStartUp) {
    HarnessOptions o;
    o.callInit = false;
    Harness h(o);
    const Main& m = *h.game;
    EXPECT_EQ(m.omgeving, Main::ENV_ANDROID);
    EXPECT_EQ(m.backstatus, 0);
    EXPECT_EQ(m.vmrxshared, &h.record());
    EXPECT_EQ(m.lvl, 1);
    EXPECT_EQ(m.hoogste, 1);
    EXPECT_EQ(m.endlvl, 100);
    EXPECT_EQ(m.starsarray, std::vector<int32_t>(106, 0));
    EXPECT_EQ(m.ipauze, 23);
    EXPECT_EQ(m.ipauze2, 23);
    EXPECT_EQ(m.voetlenl, 1);
    EXPECT_TRUE(std::isnan(m.scalefactor));
    EXPECT_TRUE(std::isnan(m.boordfactor));
    EXPECT_TRUE(std::isnan(m.xscale));
    // 1.2 degrees in radians; the next check repeats it as a plain number, so a slip in the
    // formula cannot hide on both sides.
    EXPECT_DOUBLE_EQ(m.kSpinR, 1.2 * std::numbers::pi / 180);
    EXPECT_NEAR(m.kSpinR, 0.020943951, 1e-9);
    EXPECT_EQ(m.balwid2, 55);
    EXPECT_TRUE(m.musicon);
    EXPECT_TRUE(m.soundon);
    EXPECT_FALSE(m.myChannel);
    EXPECT_FALSE(m.sceneScherm);
    EXPECT_EQ(h.app.onBackKey, nullptr);  // nothing subscribed before start-up
}

// toInt drops the fraction first and then wraps modulo 2^32. 4294967297 is 2^32 + 1 and gives 1;
// -2147483649 lies one below the smallest int, so adding 2^32 gives 2147483647. NaN gives 0. The
// smallest int is spelled -2147483647 - 1 because 2147483648 does not fit an int literal.
TEST(GameObject, IntFieldsTruncateTowardZeroAndWrap) {
    const struct {
        double v;
        int32_t want;
    } cases[] = {
        {-150.7, -150},
        {150.7, 150},
        {299.0 / 3, 99},
        {-0.5, 0},
        {2147483648.0, -2147483647 - 1},
        {4294967297.0, 1},
        {-2147483649.0, 2147483647},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(toInt(c.v), c.want) << c.v;
}

// The arguments are elapsed time, start value, change and duration; the third is a distance, not
// the end value. Halfway through, three quarters of the change is done: 0 + 100 * 0.75 = 75, and
// with a negative change 100 - 40 * 0.75 = 70.
TEST(GameObject, EaseOutRunsFromStartToEndQuadratically) {
    EXPECT_EQ(Main::myEaseOut(0, 7, 10, 20), 7);
    EXPECT_EQ(Main::myEaseOut(20, 7, 10, 20), 17);
    EXPECT_EQ(Main::myEaseOut(10, 0, 100, 20), 75);
    EXPECT_EQ(Main::myEaseOut(5, 100, -40, 10), 70);
}

// The smaller side becomes the width, so 960x540 is stored as 540x960. The edge factor jumps to
// 1.75 only for an inset above 50; exactly 50 still gives 1. A failed inset query counts as 0, and
// without a display service the inset of 80 is ignored as well.
TEST(StartUp, MeasuresTheScreenInPortraitAndDerivesTheEdgeFactor) {
    const struct {
        const char* what;
        int w, h;
        std::optional<int> cutout;
        bool available;
        int wantW, wantH, wantCutout;
        double wantFactor;
    } cases[] = {
        {"plain phone", 540, 960, 0, true, 540, 960, 0, 1},
        {"reported landscape", 960, 540, 0, true, 540, 960, 0, 1},
        {"inset of exactly 50", 540, 960, 50, true, 540, 960, 50, 1},
        {"inset of 51", 540, 960, 51, true, 540, 960, 51, 1.75},
        {"inset query fails", 540, 960, std::nullopt, true, 540, 960, 0, 1},
        {"no display service", 540, 960, 80, false, 540, 960, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HarnessOptions o;
        o.width = c.w;
        o.height = c.h;
        o.cutout = c.cutout;
        o.displayAvailable = c.available;
        Harness h(o);
        EXPECT_EQ(h.game->stageWidth, c.wantW);
        EXPECT_EQ(h.game->stageHeight, c.wantH);
        EXPECT_EQ(h.game->topcutout, c.wantCutout);
        EXPECT_EQ(h.game->boordfactor, c.wantFactor);
        // Immersive mode is requested exactly when the display service exists, even if the inset
        // query failed.
        EXPECT_EQ(h.display.immersive, c.available);
    }
}

// The harness's full-screen size stays 540x960 while the metrics say 1080x720, so the result tells
// which source was used. The metrics also go through the portrait swap and come out as 720x1080.
TEST(StartUp, DisplayMetricsWinOverTheFullScreenSizeOnlyWhenTheServiceExists) {
    for (bool available : {true, false}) {
        HarnessOptions o;
        o.displayAvailable = available;
        // Start-up is held back because the screen is measured there: the metrics have to be
        // changed before h.start() runs.
        o.callInit = false;
        Harness h(o);
        h.display.config.metricsWidth = 1080;  // landscape metrics: still portrait
        h.display.config.metricsHeight = 720;
        h.start();
        EXPECT_EQ(h.game->stageWidth, available ? 720 : 540);
        EXPECT_EQ(h.game->stageHeight, available ? 1080 : 960);
    }
}

TEST(StartUp, SetsUpTheDeviceReadsTheStoreAndRunsOnce) {
    HarnessOptions o;
    o.stored = nlohmann::json{{"sohigh", 14}};
    Harness h(o);
    const Main& m = *h.game;
    EXPECT_TRUE(h.audio.ambient());
    EXPECT_EQ(h.stage.background, 0x171D25u);
    EXPECT_FALSE(m.isdeactivated);
    EXPECT_TRUE(h.app.onActivate && h.app.onDeactivate && h.app.onBackKey);
    EXPECT_EQ(m.hoogste, 14);
    EXPECT_TRUE(m.sndBeep && m.sndBreak && m.theSongIntro && m.theSong);
    EXPECT_FALSE(m.theSongEnd);  // made only when the end screen needs it
    ASSERT_TRUE(m.myChannel);
    EXPECT_TRUE(m.myChannel->idle());
    EXPECT_TRUE(h.audio.log().empty());  // start-up plays nothing by itself
    EXPECT_EQ(h.game->backstatus, 0);

    // The new value goes straight into the record. Had init() read the store again, hoogste would
    // become 50; it stays 14, so the second call returns without redoing the set-up.
    h.record().set("sohigh", 50);
    h.game->init();  // a second arrival on the stage changes nothing
    EXPECT_EQ(m.hoogste, 14);
}

// Deactivation stops the song and releases the channel, and remembers no song. Activation picks
// the song from backstatus, so the state must stay correct while the application is away.
TEST(Lifecycle, DeactivationStopsTheSongAndActivationRestartsTheScreensSong) {
    Harness h;
    Main& m = *h.game;
    m.backstatus = BACK_LEVEL;
    m.startSong(Main::Song::Game);
    h.deactivate();
    EXPECT_TRUE(m.isdeactivated);
    EXPECT_TRUE(h.audio.looping().empty());
    EXPECT_FALSE(m.myChannel);
    h.activate();
    EXPECT_FALSE(m.isdeactivated);
    EXPECT_EQ(h.audio.looping(), std::vector<std::string>{"sample_song"});
    EXPECT_EQ(h.audio.log().back().loops, 9999);  // from its beginning, looped
    EXPECT_EQ(m.backstatus, BACK_LEVEL);          // the screen state never changes here
}

// The same channel object must still be held afterwards, and the log must be empty of stops as
// well as plays: with music off, neither lifecycle step touches the channel.
TEST(Lifecycle, WithMusicOffTheChannelIsLeftAlone) {
    Harness h;
    Main& m = *h.game;
    m.backstatus = BACK_MENU;
    m.musicon = false;
    const ChannelPtr idle = m.myChannel;
    h.deactivate();
    h.activate();
    EXPECT_EQ(m.myChannel, idle);
    EXPECT_TRUE(h.audio.log().empty());
}

// The back key by screen state: exit, swallow, or leave the screen.
TEST(BackKey, ExitsOrSwallowsByScreenState) {
    // States 3 and 7 have no screen of their own in this table and fall through to exit, like the
    // splash and the menu. The interlude swallows the key and stays at 99, while the other
    // closable screens go to state 1. The level state without a level scene swallows the key and
    // changes nothing.
    const struct {
        int32_t state;
        bool swallowed;
        int32_t after;
    } cases[] = {
        {BACK_SPLASH, false, 0}, {BACK_MENU, false, 1},      {3, false, 3},
        {7, false, 7},           {BACK_INFO, true, 1},       {BACK_CONFIG, true, 1},
        {BACK_BALLS, true, 1},   {BACK_INTERLUDE, true, 99}, {BACK_END, true, 1},
        {BACK_LEVEL, true, 2},  // no level scene up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Harness h;
        h.game->backstatus = c.state;
        EXPECT_EQ(h.back(), c.swallowed);
        // A press is either swallowed or asks for exit, never both and never neither.
        EXPECT_EQ(h.exitRequested(), !c.swallowed);
        EXPECT_EQ(h.game->backstatus, c.after);
    }
}

// Puts a level screen up directly, without playing through the opening. Each test gets a new
// fixture, so leaving the level in one test does not affect the next.
struct BackKeyInLevel : ::testing::Test {
    HarnessOptions options() {
        HarnessOptions o;
        o.libraryDir = test::testLibraryDir();
        return o;
    }
    Harness h{options()};
    void SetUp() override {
        Main& m = *h.game;
        m.buildScreen("spel", true);
        // buildScreen is called directly here, so the level's handles are set by hand. They point
        // into clips owned by sceneScherm and are valid only while that screen is up.
        m.scene.spel = m.sceneScherm.get();
        m.scene.buttonback = &m.sceneScherm->child("buttonback");
        m.backstatus = BACK_LEVEL;
        m.startSong(Main::Song::Game);
    }
};

// The key follows the on-screen button: while that is hidden the level cannot be left, yet the
// press is still swallowed so that the game does not exit. Comparing the clip pointer shows that
// the level was not rebuilt.
TEST_F(BackKeyInLevel, DoesNothingWhileTheBackButtonIsHidden) {
    Clip* level = h.game->sceneScherm.get();
    h.find("buttonback")->shown = false;
    EXPECT_TRUE(h.back());
    EXPECT_FALSE(h.exitRequested());
    EXPECT_EQ(h.game->backstatus, BACK_LEVEL);
    EXPECT_EQ(h.game->sceneScherm.get(), level);
    EXPECT_EQ(h.audio.looping(), std::vector<std::string>{"sample_song"});
}

// With the on-screen button the state stays at level until the title intro's tick 0; with the key
// it is menu as soon as the call returns.
TEST_F(BackKeyInLevel, LeavesTheLevelWithTheStateAlreadyMenuAndTheMusicStopped) {
    EXPECT_TRUE(h.back());
    EXPECT_FALSE(h.exitRequested());
    EXPECT_EQ(h.game->backstatus, BACK_MENU);
    const Clip* up = h.game->sceneScherm.get();
    // No screen at all is accepted too; only a level still standing fails.
    EXPECT_FALSE(up && up->symbol()->name == "spel");  // the level scene is gone
    EXPECT_TRUE(h.audio.looping().empty());
}

TEST_F(BackKeyInLevel, DoesNothingWhenAnotherScreenIsUp) {
    // Between the level's back button and the title intro's tick 0 the state is still 2.
    h.game->detachLevelScene();
    // The level's handles are detached before its screen is dropped, so none of them is left
    // pointing at a destroyed clip.
    h.game->dropScreen(false);
    h.game->buildScreen("test_screen", true);
    EXPECT_TRUE(h.back());
    EXPECT_EQ(h.game->backstatus, BACK_LEVEL);
    EXPECT_NE(h.find("knop"), nullptr);
}

// Leaving the end screen must also release the channel, not just silence it.
TEST(BackKey, OnTheEndScreenStopsTheEndSong) {
    Harness h;
    h.game->backstatus = BACK_END;
    h.game->startSong(Main::Song::End);
    EXPECT_EQ(h.audio.looping(), std::vector<std::string>{"sample_endsong"});
    EXPECT_TRUE(h.back());
    EXPECT_TRUE(h.audio.looping().empty());
    EXPECT_FALSE(h.game->myChannel);
}

}  // namespace
}  // namespace vx
