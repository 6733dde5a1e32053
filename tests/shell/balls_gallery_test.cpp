// The balls gallery as a player meets it: opened from the level select's stars button, four
// pages of 25 balls that are solved, open or locked, a ball that starts its level, and the way
// back to the level select.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/screen_table.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx {
namespace {

using test::Harness;
using test::HarnessOptions;

// The level select of a game whose levels have the given stars, its buttons alive, and the
// stars button pressed. `stars[n - 1]` is the best of level n; levels past the list have none.
struct Gallery {
    explicit Gallery(const std::vector<int32_t>& stars = {}, HarnessOptions o = {}) : h(o) {
        EXPECT_TRUE(test::openBallsGallery(h, stars));
    }
    Main& game() { return *h.game; }
    enum Look { Solved, Open, Locked };
    // Entry k of the page on show, with the stars it shows earned.
    void expectEntry(int k, Look look, int32_t level, int earned = 0) {
        const std::string n = std::to_string(k);
        SCOPED_TRACE("entry " + n + " on page " + std::to_string(game().ballspage));
        const std::string number = std::to_string(level);
        EXPECT_EQ(h.find("levels" + n)->text, look == Locked ? "" : number);
        EXPECT_EQ(h.find("levelsb" + n)->text, look == Locked ? number : "");
        EXPECT_EQ(h.find("stars" + n)->shown, look != Locked);
        EXPECT_EQ(h.find("ballbutton" + n)->currentFrame(), look == Locked ? 2 : 1);
        if (look == Locked) return;
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(h.find("stars" + n + ".star" + std::to_string(s))->currentFrame(),
                      s <= earned ? 2 : 1)
                << "star " << s;
    }
    void toPage(int page) {
        while (game().ballspage < page) ASSERT_TRUE(h.press("buttonr"));
        while (game().ballspage > page) ASSERT_TRUE(h.press("buttonl"));
    }
    Harness h;
};

std::vector<int32_t> solvedUpTo(int last, int32_t stars = 3) {
    return std::vector<int32_t>(static_cast<size_t>(last), stars);
}

TEST(BallsGallery, AFreshGameHasLevelOneOpenAndEveryOtherLocked) {
    Gallery s;
    Main& g = s.game();
    EXPECT_EQ(g.backstatus, BACK_BALLS);
    EXPECT_EQ(s.h.screenSymbol(), "schermBalls");
    EXPECT_EQ(g.rem1, 1);
    EXPECT_EQ(g.ballspage, 1);
    s.expectEntry(1, Gallery::Open, 1);
    for (int k = 2; k <= 25; ++k) s.expectEntry(k, Gallery::Locked, k);
    for (int page = 2; page <= 4; ++page) {
        s.toPage(page);
        for (int k = 1; k <= 25; ++k) s.expectEntry(k, Gallery::Locked, (page - 1) * 25 + k);
    }
    // A locked ball starts nothing; the screen stays as it was.
    s.toPage(1);
    EXPECT_TRUE(s.h.press("ballbutton2"));
    EXPECT_EQ(g.backstatus, BACK_BALLS);
    EXPECT_EQ(s.h.screenSymbol(), "schermBalls");
    EXPECT_TRUE(s.h.ticker.has("BallsChecker"));
}

TEST(BallsGallery, AfterThirtyLevelsLevelThirtyOneIsOpenOnPageTwo) {
    std::vector<int32_t> stars = solvedUpTo(30);
    stars[0] = 1;
    stars[1] = 2;
    stars[28] = 2;
    Gallery s(stars);
    EXPECT_EQ(s.game().rem1, 31);
    s.expectEntry(1, Gallery::Solved, 1, 1);
    s.expectEntry(2, Gallery::Solved, 2, 2);
    s.expectEntry(3, Gallery::Solved, 3, 3);
    s.expectEntry(25, Gallery::Solved, 25, 3);
    s.toPage(2);
    s.expectEntry(4, Gallery::Solved, 29, 2);
    s.expectEntry(5, Gallery::Solved, 30, 3);
    s.expectEntry(6, Gallery::Open, 31);
    s.expectEntry(7, Gallery::Locked, 32);
    s.expectEntry(25, Gallery::Locked, 50);
}

// Stars beyond the first open level (an older store may have them) show, but the ball is shut.
TEST(BallsGallery, StarsBeyondTheFirstOpenLevelShowButDoNotPlay) {
    std::vector<int32_t> stars = solvedUpTo(12);
    stars[4] = 0;  // level 5 never solved
    Gallery s(stars);
    EXPECT_EQ(s.game().rem1, 5);
    s.expectEntry(5, Gallery::Open, 5);
    s.expectEntry(6, Gallery::Solved, 6, 3);
    s.expectEntry(13, Gallery::Locked, 13);
    EXPECT_TRUE(s.h.press("ballbutton6"));
    EXPECT_EQ(s.game().backstatus, BACK_BALLS);
}

TEST(BallsGallery, EveryLevelStarredLeavesNoOpenBallAndEveryBallPlays) {
    Gallery s(solvedUpTo(100, 2));
    EXPECT_EQ(s.game().rem1, 101);
    for (int page = 1; page <= 4; ++page) {
        s.toPage(page);
        for (int k = 1; k <= 25; ++k) s.expectEntry(k, Gallery::Solved, (page - 1) * 25 + k, 2);
    }
    for (int level : {1, 50, 76, 100}) {
        SCOPED_TRACE(level);
        Gallery t(solvedUpTo(100, 2));
        t.toPage((level - 1) / 25 + 1);
        ASSERT_TRUE(t.h.press("ballbutton" + std::to_string((level - 1) % 25 + 1)));
        EXPECT_EQ(t.game().lvl, level);
        EXPECT_EQ(t.h.screenSymbol(), "spel");
    }
}

// The pages run 1 to 4 and stop at both ends.
TEST(BallsGallery, ThePagesDoNotWrap) {
    Gallery s;
    Main& g = s.game();
    EXPECT_TRUE(s.h.press("buttonl"));
    EXPECT_EQ(g.ballspage, 1);
    s.expectEntry(1, Gallery::Open, 1);
    for (int page : {2, 3, 4, 4}) {
        EXPECT_TRUE(s.h.press("buttonr"));
        EXPECT_EQ(g.ballspage, page);
    }
    s.expectEntry(1, Gallery::Locked, 76);
    s.expectEntry(25, Gallery::Locked, 100);
    EXPECT_TRUE(s.h.press("buttonl"));
    EXPECT_EQ(g.ballspage, 3);
    s.expectEntry(1, Gallery::Locked, 51);
}

// The back button and the arrows keep to the screen's edges on a short and a tall display.
TEST(BallsGallery, ButtonsKeepToTheEdges) {
    for (int height : {800, 960, 1400}) {
        SCOPED_TRACE(height);
        HarnessOptions o;
        o.width = 600;
        o.height = height;
        Gallery s({}, o);
        Main& g = s.game();
        const double H = g.sceneschermhoogte;
        EXPECT_DOUBLE_EQ(s.h.find("buttonback")->y, -H + 50 * g.boordfactor);
        const double y25 = s.h.find("ballbutton25")->y;
        EXPECT_DOUBLE_EQ(s.h.find("buttonl")->y, (H + y25 + 45) / 2);
        EXPECT_DOUBLE_EQ(s.h.find("buttonr")->y, (H + y25 + 45) / 2);
    }
}

TEST(BallsGallery, TouchesInTheFirstTenTicksFallOnTheOverlay) {
    Gallery s;  // the fixture waits; open a second time without waiting
    ASSERT_TRUE(s.h.press("buttonback"));
    s.h.tick(20);
    ASSERT_TRUE(s.h.press("buttonstars"));
    s.h.tick(9);
    EXPECT_EQ(s.h.overlays(), 1);
    EXPECT_FALSE(s.h.press("ballbutton1"));
    EXPECT_FALSE(s.h.press("buttonr"));
    s.h.tick();
    EXPECT_EQ(s.h.overlays(), 0);
    EXPECT_TRUE(s.h.press("buttonr"));
    EXPECT_EQ(s.game().ballspage, 2);
}

TEST(BallsGallery, StartingLevelSevenBringsTheGameSong) {
    Gallery s(solvedUpTo(9));
    s.h.activate();  // the intro song plays, as on the level select
    ASSERT_EQ(s.h.audio.looping(), std::vector<std::string>{"sample_intro"});
    std::weak_ptr<Clip> screen = s.game().sceneScherm;
    ASSERT_TRUE(s.h.press("ballbutton7"));
    Main& g = s.game();
    EXPECT_EQ(g.lvl, 7);
    EXPECT_EQ(g.klikbal, 7);
    EXPECT_EQ(g.backstatus, BACK_LEVEL);
    EXPECT_TRUE(screen.expired());
    EXPECT_FALSE(g.gallery.bound());
    EXPECT_FALSE(s.h.ticker.has("BallsChecker"));
    EXPECT_EQ(s.h.screenSymbol(), "spel");
    EXPECT_EQ(s.h.audio.looping(), std::vector<std::string>{"sample_song"});
    s.h.tick(60);
    EXPECT_TRUE(s.h.find("buttonback")->shown);  // the level's entry ran
}

TEST(BallsGallery, StartingALevelWithMusicOffPlaysNoSong) {
    Gallery s({}, {.stored = nlohmann::json{{"musicon", 0}}});
    ASSERT_TRUE(s.h.press("ballbutton1"));
    EXPECT_EQ(s.game().lvl, 1);
    EXPECT_TRUE(s.h.audio.looping().empty());
}

// Back, by the button or by the key (the key also while the overlay is still up): a fresh level
// select, and nothing of the gallery left once that goes too.
TEST(BallsGallery, BackReturnsToTheLevelSelectLeavingNothing) {
    struct Way {
        bool key;
        bool overlayUp;
    } ways[] = {{false, false}, {true, false}, {true, true}};
    for (const Way& w : ways) {
        SCOPED_TRACE(std::string(w.key ? "key" : "button") + (w.overlayUp ? ", overlay up" : ""));
        Gallery s(solvedUpTo(3));
        if (w.overlayUp) {  // open once more and leave at once
            ASSERT_TRUE(s.h.press("buttonback"));
            s.h.tick(20);
            ASSERT_TRUE(s.h.press("buttonstars"));
            ASSERT_EQ(s.h.overlays(), 1);
        }
        s.h.activate();
        std::weak_ptr<Clip> screen = s.game().sceneScherm;
        if (w.key)
            EXPECT_TRUE(s.h.back());
        else
            ASSERT_TRUE(s.h.press("buttonback"));
        Main& g = s.game();
        EXPECT_TRUE(screen.expired());
        EXPECT_FALSE(g.gallery.bound());
        EXPECT_EQ(s.h.audio.looping(), std::vector<std::string>{"sample_intro"});
        test::expectOnlyAFreshLevelSelect(s.h);
    }
}

}  // namespace
}  // namespace vx
