// The end screen after level 100: the share of all stars counted up, the box that opens and
// lets the heart rise, the more-games block shown one control at a time, and the way back to
// the title intro.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/info.h"
#include "shell/screen_table.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx {
namespace {

using test::Harness;

// The end screen as the milestone interlude after level 100 opens it: screen state 100 and the
// end song playing, with `stars` spread over the levels (3 each from level 1 on, the rest on
// the next level).
struct EndScreen {
    explicit EndScreen(int stars = 300) {
        test::dropStartUp(h);
        Main& g = *h.game;
        for (int lv = 1; lv <= 100 && stars > 0; ++lv) {
            g.starsarray[static_cast<size_t>(lv)] = stars >= 3 ? 3 : stars;
            stars -= 3;
        }
        g.backstatus = BACK_END;
        g.startSong(Main::Song::End);
        g.initEindscherm();
    }
    Main& game() { return *h.game; }
    bool shown(const std::string& n) { return h.find(n)->shown; }
    std::string text() { return h.find("porsent")->text; }
    // Ticks until the screen's counter reads t.
    void to(int t) { h.tick(t - game().pauzetel); }
    Harness h;
};

TEST(EndScreen, CountsTheStarShareUpOneATick) {
    struct Case {
        int stars;
        int share;
    };
    for (Case c : {Case{0, 0}, Case{100, 33}, Case{299, 99}, Case{300, 100}}) {
        SCOPED_TRACE(c.stars);
        EndScreen s(c.stars);
        EXPECT_EQ(s.game().eindtotaal, c.share);
        EXPECT_FALSE(s.shown("porsent"));
        s.to(120);
        EXPECT_FALSE(s.shown("porsent"));
        s.to(121);
        EXPECT_TRUE(s.shown("porsent"));
        EXPECT_EQ(s.text(), "STARS: 0%");
        // One more a tick; the share itself from tick 121 + share on, and no further.
        if (c.share > 0) {
            s.to(121 + c.share - 1);
            EXPECT_EQ(s.text(), "STARS: " + std::to_string(c.share - 1) + "%");
        }
        s.to(121 + c.share);
        EXPECT_EQ(s.text(), "STARS: " + std::to_string(c.share) + "%");
        s.to(300);
        EXPECT_EQ(s.text(), "STARS: " + std::to_string(c.share) + "%");
    }
}

// The stars are read from the store as they stand: outside 0..3 they make a share outside
// 0..100, and 100 large ones no longer overflow the sum (an int of the game wraps).
TEST(EndScreen, TheShareOfStoredStarsOutsideZeroToThree) {
    const struct {
        int32_t each;
        int32_t share;
    } cases[] = {{7, 233}, {-1, -33}, {INT32_MAX, -1431655799}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.each);
        Harness h;
        test::dropStartUp(h);
        Main& g = *h.game;
        std::fill(g.starsarray.begin() + 1, g.starsarray.begin() + 101, c.each);
        g.backstatus = BACK_END;
        g.initEindscherm();
        EXPECT_EQ(g.eindtotaal, c.share);
        EXPECT_EQ(h.find("porsent")->text, "STARS: " + std::to_string(c.share) + "%");
    }
}

TEST(EndScreen, TheBoxSlidesInAndOpensAndTheHeartRises) {
    EndScreen s;
    const Clip& doos = *s.h.find("enddoos");
    const Clip& voor = *s.h.find("enddoosvoor");
    const Clip& heart = *s.h.find("endheart");
    const double heartY = heart.y;
    s.to(59);
    EXPECT_FALSE(s.shown("endcompleted"));
    s.to(60);
    EXPECT_TRUE(s.shown("endcompleted"));
    s.to(239);
    for (const char* c : {"endthanks", "enddoos", "enddoosvoor", "endheart"})
        EXPECT_FALSE(s.shown(c)) << c;
    s.to(240);
    for (const char* c : {"endthanks", "enddoos", "enddoosvoor", "endheart"})
        EXPECT_TRUE(s.shown(c)) << c;
    EXPECT_EQ(doos.currentFrame(), 28);
    EXPECT_EQ(voor.currentFrame(), 28);
    EXPECT_EQ(doos.x, 500);
    EXPECT_EQ(heart.y, heartY + 260);
    EXPECT_EQ(heart.x, 500 - 107);
    s.to(264);
    EXPECT_EQ(doos.x, -99);
    EXPECT_EQ(voor.x, -99);
    EXPECT_EQ(heart.x, -206);
    s.to(265);
    EXPECT_EQ(doos.currentFrame(), 22);
    s.to(286);
    EXPECT_EQ(doos.currentFrame(), 1);
    EXPECT_EQ(voor.currentFrame(), 1);
    s.to(293);
    EXPECT_DOUBLE_EQ(heart.y, doos.y - Main::myEaseOut(14, 0, doos.y + 40, 15));
    s.to(340);
    EXPECT_DOUBLE_EQ(heart.y, doos.y - Main::myEaseOut(14, 0, doos.y + 40, 15));
}

// Each control of the more-games block answers from the tick it shows, not before; only this
// build's store button ever shows.
TEST(EndScreen, TheMoreGamesBlockComesOneControlAtATime) {
    EndScreen s;
    struct Step {
        int tick;
        const char* clip;
        std::string opens;
    };
    const std::vector<Step> steps = {{360, "endmoregames", ""},
                                     {362, "buttongoogleplay", storeAddress(Main::ENV_ANDROID)},
                                     {364, "endmorekravel", ""},
                                     {366, "tklink1", outsideLinkAddress(1)},
                                     {368, "tklink2", outsideLinkAddress(2)},
                                     {370, "tklink3", outsideLinkAddress(3)}};
    s.to(11);  // the overlay is gone
    for (const Step& st : steps) {
        SCOPED_TRACE(st.clip);
        s.to(st.tick - 1);
        EXPECT_FALSE(s.shown(st.clip));
        EXPECT_FALSE(s.h.press(st.clip));
        EXPECT_TRUE(s.h.browser.opened.empty());
        s.to(st.tick);
        EXPECT_TRUE(s.shown(st.clip));
        if (!st.opens.empty()) {
            EXPECT_TRUE(s.h.press(st.clip));
            EXPECT_EQ(s.h.browser.opened, std::vector<std::string>{st.opens});
            s.h.browser.opened.clear();
        }
    }
    EXPECT_FALSE(s.h.press("buttonback"));
    EXPECT_EQ(s.game().backstatus, BACK_END);
    s.to(372);
    EXPECT_TRUE(s.shown("buttonback"));
    EXPECT_FALSE(s.shown("buttonamazon"));
    EXPECT_FALSE(s.shown("buttonappstore"));
    EXPECT_EQ(s.h.find("buttonback")->y, -483);
    s.to(600);
    EXPECT_FALSE(s.shown("buttonamazon"));
}

TEST(EndScreen, TheScreenPausesInTheBackground) {
    EndScreen s;
    s.to(100);
    s.h.deactivate();
    s.h.tick(50);
    EXPECT_EQ(s.game().pauzetel, 100);
    s.h.activate();
    s.h.tick();
    EXPECT_EQ(s.game().pauzetel, 101);
}

// The back button (from tick 372) and the back key (at any time, here at tick 1 with the
// overlay still up) both stop the end song and leave for the title intro.
TEST(EndScreen, BackStopsTheEndSongAndLeavesForTheTitleIntro) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "key at tick 1" : "button");
        EndScreen s;
        Main& g = s.game();
        ASSERT_EQ(s.h.audio.looping(), std::vector<std::string>{"sample_endsong"});
        if (key) {
            s.to(1);
            EXPECT_TRUE(s.h.back());
            EXPECT_EQ(s.h.overlays(), 1);  // left to the title intro to lower
        } else {
            s.to(372);
            EXPECT_TRUE(s.h.press("buttonback"));
        }
        EXPECT_EQ(g.backstatus, BACK_MENU);
        EXPECT_TRUE(s.h.audio.looping().empty());
        EXPECT_FALSE(g.einde.bound());
        EXPECT_EQ(s.h.screenSymbol(), "atkgame");  // the title intro, built at once
        const Harness::Leftovers left = s.h.leftovers();
        for (const std::string& k : left.handlers) EXPECT_NE(k, "EindschermChecker");
        EXPECT_EQ(left.listeners, 1);  // the intro's skip button alone
    }
}

TEST(EndScreen, WithMusicOffNoSongPlaysAndNoneIsStopped) {
    EndScreen s;
    Main& g = s.game();
    g.stopMusic();
    g.musicon = false;
    s.h.audio.clearLog();
    g.backstatus = BACK_END;
    s.to(372);
    EXPECT_TRUE(s.h.press("buttonback"));
    EXPECT_TRUE(s.h.audio.log().empty());
}

}  // namespace
}  // namespace vx
