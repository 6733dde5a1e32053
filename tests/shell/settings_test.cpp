// The settings screen as a player meets it: opened from the level select, the two switches
// that store their setting at once, the privacy statement, and the way back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/info.h"
#include "shell/screen_table.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx {
namespace {

using test::Harness;
using test::HarnessOptions;

// A level select whose buttons are alive (whatever start-up showed before it goes first), and
// the way into one of the screens it opens.
struct FromLevelSelect {
    explicit FromLevelSelect(HarnessOptions o = {}) : h(o) {
        test::openLevelSelect(h);
        h.tick(20);
    }
    Main& game() { return *h.game; }
    void open(const char* button) {
        EXPECT_TRUE(h.press(button));
        h.audio.clearLog();
    }
    Harness h;
};

struct Settings : FromLevelSelect {
    explicit Settings(HarnessOptions o = {}) : FromLevelSelect(o) { open("buttonconfig"); }
    // Past the overlay, so the switches take touches.
    Settings& ready() {
        h.tick(10);
        return *this;
    }
};

TEST(Settings, OpensWithThePotAtTheFootAndTheBackKeyAtTheTop) {
    struct Case {
        int cutout;
        double backY;
    };
    for (Case c : {Case{0, -483}, Case{60, -445.5}}) {
        SCOPED_TRACE(c.cutout);
        HarnessOptions o;
        o.cutout = c.cutout;
        Settings s(o);
        Main& g = s.game();
        const ClipPtr fresh = Clip::create(s.h.library, "schermConfig");
        EXPECT_EQ(g.backstatus, BACK_CONFIG);
        EXPECT_EQ(s.h.screenSymbol(), "schermConfig");
        EXPECT_EQ(s.h.overlays(), 1);
        EXPECT_EQ(g.sceneschermhoogte, 533);
        EXPECT_EQ(s.h.find("verfpot")->y, 353);
        EXPECT_EQ(s.h.find("buttonback")->y, c.backY);
        // The puddle and the crown move with the pot, by the move from its whole-unit y.
        const int32_t move = toInt(fresh->child("verfpot").y) - 353;
        EXPECT_EQ(g.rem1, move);
        EXPECT_EQ(s.h.find("plas")->y, fresh->child("plas").y - move);
        EXPECT_EQ(s.h.find("kroon")->y, fresh->child("kroon").y - move);
        EXPECT_TRUE(s.h.find("kroon")->shown);
        // The intro song plays on: opening the screen touches no song.
        EXPECT_TRUE(s.h.audio.log().empty());
    }
}

TEST(Settings, TheSwitchesShowTheStoredSettings) {
    for (bool music : {false, true})
        for (bool sound : {false, true}) {
            SCOPED_TRACE(std::to_string(music) + std::to_string(sound));
            HarnessOptions o;
            o.stored = nlohmann::json{{"musicon", music ? 1 : 0}, {"soundon", sound ? 1 : 0}};
            Settings s(o);
            EXPECT_EQ(s.h.find("buttonmusic.aan")->shown, music);
            EXPECT_EQ(s.h.find("buttonsound.aan")->shown, sound);
        }
}

TEST(Settings, TheOverlayTakesEveryTouchForTenTicks) {
    Settings s;
    Main& g = s.game();
    for (int t = 0; t < 9; ++t) {
        SCOPED_TRACE(t);
        for (const char* b : {"buttonsound", "buttonmusic", "sprivacy", "buttonback"})
            EXPECT_FALSE(s.h.press(b)) << b;
        s.h.tick();
    }
    EXPECT_TRUE(g.soundon);
    EXPECT_TRUE(g.musicon);
    EXPECT_TRUE(s.h.browser.opened.empty());
    EXPECT_EQ(g.backstatus, BACK_CONFIG);
    s.h.tick();
    EXPECT_EQ(s.h.overlays(), 0);
    EXPECT_TRUE(s.h.press("buttonsound"));
}

TEST(Settings, TheOverlayStandsStillInTheBackground) {
    Settings s;
    s.h.tick(3);
    s.h.deactivate();
    s.h.tick(20);
    s.h.activate();
    s.h.tick(6);
    EXPECT_EQ(s.h.overlays(), 1);
    s.h.tick(1);
    EXPECT_EQ(s.h.overlays(), 0);
}

TEST(Settings, TheSoundSwitchStoresAndCommitsAtOnce) {
    Settings s;
    s.ready();
    Main& g = s.game();
    for (int expected : {0, 1, 0}) {
        SCOPED_TRACE(expected);
        const int commits = s.h.commits();
        EXPECT_TRUE(s.h.press("buttonsound"));
        EXPECT_EQ(g.soundon, expected == 1);
        EXPECT_EQ(s.h.find("buttonsound.aan")->shown, expected == 1);
        EXPECT_EQ(s.h.commits(), commits + 1);
        EXPECT_EQ(s.h.record().committed()["soundon"], expected);
    }
    // No sound answers the switch; the next effect is silent at once.
    EXPECT_TRUE(s.h.audio.log().empty());
    g.playSound(g.sndBeep);
    EXPECT_TRUE(s.h.audio.played().empty());
}

TEST(Settings, MusicOffStopsTheSongAndOnStartsTheIntroSongFromItsBeginning) {
    Settings s;
    s.ready();
    Main& g = s.game();
    g.startSong(Main::Song::Intro);
    ASSERT_EQ(s.h.audio.looping(), std::vector<std::string>{"sample_intro"});
    s.h.audio.clearLog();

    int commits = s.h.commits();
    EXPECT_TRUE(s.h.press("buttonmusic"));
    EXPECT_FALSE(g.musicon);
    EXPECT_FALSE(s.h.find("buttonmusic.aan")->shown);
    EXPECT_TRUE(s.h.audio.looping().empty());
    EXPECT_EQ(s.h.commits(), commits + 1);
    EXPECT_EQ(s.h.record().committed()["musicon"], 0);

    s.h.audio.clearLog();
    commits = s.h.commits();
    EXPECT_TRUE(s.h.press("buttonmusic"));
    EXPECT_TRUE(g.musicon);
    EXPECT_TRUE(s.h.find("buttonmusic.aan")->shown);
    EXPECT_EQ(s.h.commits(), commits + 1);
    EXPECT_EQ(s.h.record().committed()["musicon"], 1);
    EXPECT_EQ(s.h.audio.looping(), std::vector<std::string>{"sample_intro"});
    ASSERT_FALSE(s.h.audio.log().empty());
    const SoundEvent& last = s.h.audio.log().back();
    EXPECT_EQ(last.sound, "sample_intro");
    EXPECT_EQ(last.loops, 9999);
}

// A touch can land in the moment the game goes to the background: the setting is stored, but
// the song waits for the game to come back, which starts the song of the screen.
TEST(Settings, MusicOnInTheBackgroundStartsNoSong) {
    HarnessOptions o;
    o.stored = nlohmann::json{{"musicon", 0}};
    Settings s(o);
    s.ready();
    Main& g = s.game();
    g.isdeactivated = true;
    TouchEvent e;
    g.buttonmusicClick(e);
    EXPECT_TRUE(g.musicon);
    EXPECT_EQ(s.h.record().committed()["musicon"], 1);
    EXPECT_TRUE(s.h.audio.looping().empty());
}

TEST(Settings, MusicTurnedOffStaysOffAfterARestart) {
    Settings s;
    s.ready();
    EXPECT_TRUE(s.h.press("buttonmusic"));
    HarnessOptions o;
    o.stored = s.h.record().committed();
    Harness next(o);
    EXPECT_FALSE(next.game->musicon);
    EXPECT_TRUE(next.audio.looping().empty());
}

TEST(Settings, PrivacyOpensTheStatementOnTheMakersSite) {
    Settings s;
    s.ready();
    EXPECT_TRUE(s.h.press("sprivacy"));
    ASSERT_EQ(s.h.browser.opened.size(), 1u);
    const std::string& url = s.h.browser.opened[0];
    EXPECT_EQ(url, privacyAddress());
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_TRUE(url.ends_with("/privacy_velmorix.html")) << url;
    EXPECT_EQ(s.h.screenSymbol(), "schermConfig");
}

// The back button and the back key both leave for a fresh level select and leave nothing of
// the settings screen behind, also while its overlay is still up (the key).
TEST(Settings, BackButtonAndBackKeyLeaveForTheLevelSelect) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "key" : "button");
        Settings s;
        Main& g = s.game();
        if (key) {
            s.h.tick(4);
            EXPECT_TRUE(s.h.back());
        } else {
            s.ready();
            EXPECT_TRUE(s.h.press("buttonback"));
        }
        EXPECT_FALSE(g.config.bound());
        test::expectOnlyAFreshLevelSelect(s.h);
    }
}

}  // namespace
}  // namespace vx
