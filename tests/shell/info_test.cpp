// The info screen as a player meets it: the store button of the platform the game was built
// for, the maker's three links, and the way back to the level select.

#include <gtest/gtest.h>

#include <string>

#include "shell/info.h"
#include "shell/screen_table.h"
#include "support/harness.h"
#include "support/screens.h"

namespace vx {
namespace {

using test::Harness;
using test::HarnessOptions;

// Brings a fresh game to the info screen the way a player gets there, through the level select's
// info button. The constructor stops before the screen's first tick, so a test can look at the
// opening state or at touches made too early; ready() then runs on to where the buttons answer.
struct Info {
    // `omgeving` as another platform's build would have it (this build has ENV_ANDROID).
    explicit Info(int32_t omgeving = Main::ENV_ANDROID) {
        // Set before the press that opens the info screen, so that the screen comes up for this
        // platform.
        h.game->omgeving = omgeving;
        test::openLevelSelect(h);
        // The level select's buttons answer only from its 20th tick; after 19 the press below
        // would return false.
        h.tick(20);
        EXPECT_TRUE(h.press("buttoninfo"));
    }
    Main& game() { return *h.game; }
    // Ten ticks take the screen past its overlay, under which presses after 0 to 8 ticks go
    // unanswered. Returns itself so that calls can be chained.
    Info& ready() {
        h.tick(10);
        return *this;
    }
    Harness h;
};

TEST(Info, ThisBuildShowsTheAndroidStoreButtonAndOpensItsMarketAddress) {
    Info s;
    s.ready();
    Main& g = s.game();
    EXPECT_EQ(g.omgeving, Main::ENV_ANDROID);
    EXPECT_EQ(g.backstatus, BACK_INFO);
    EXPECT_EQ(s.h.screenSymbol(), "schermInfo");
    EXPECT_TRUE(s.h.find("buttongoogleplay")->shown);
    EXPECT_FALSE(s.h.find("buttonamazon")->shown);
    EXPECT_FALSE(s.h.find("buttonappstore")->shown);
    EXPECT_TRUE(s.h.press("buttongoogleplay"));
    ASSERT_EQ(s.h.browser.opened.size(), 1u);
    // rfind with position 0 can match only at the very start, so a result of 0 means the address
    // begins with this text.
    EXPECT_EQ(s.h.browser.opened[0].rfind("market://search?q=pub:", 0), 0u)
        << s.h.browser.opened[0];
    EXPECT_EQ(s.h.screenSymbol(), "schermInfo");
}

TEST(Info, EachPlatformShowsOnlyItsStoreButtonInItsOwnScheme) {
    struct Case {
        int32_t omgeving;
        const char* button;
        const char* scheme;
    };
    for (Case c : {Case{Main::ENV_ANDROID, "buttongoogleplay", "market://search?q=pub:"},
                   Case{Main::ENV_AMAZON, "buttonamazon", "amzn://apps/android?s="},
                   Case{Main::ENV_IOS, "buttonappstore", "itms-apps://"}}) {
        SCOPED_TRACE(c.button);
        // A new game for each platform, so the browser's list starts empty and must hold exactly
        // one address after the press.
        Info s(c.omgeving);
        s.ready();
        for (const char* b : {"buttongoogleplay", "buttonamazon", "buttonappstore"})
            EXPECT_EQ(s.h.find(b)->shown, std::string(b) == c.button) << b;
        EXPECT_TRUE(s.h.press(c.button));
        ASSERT_EQ(s.h.browser.opened.size(), 1u);
        // Checked against the game's own function and, below, against a literal scheme, so a wrong
        // scheme coming from storeAddress itself also fails.
        EXPECT_EQ(s.h.browser.opened[0], storeAddress(c.omgeving));
        EXPECT_EQ(s.h.browser.opened[0].rfind(c.scheme, 0), 0u) << s.h.browser.opened[0];
    }
}

TEST(Info, TheLinksOpenTheMakersSecurePages) {
    Info s;
    s.ready();
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(s.h.press("tklink" + std::to_string(n)));
    ASSERT_EQ(s.h.browser.opened.size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        // The links were pressed in order 1, 2, 3, so link n's address sits at index n - 1.
        const std::string& url = s.h.browser.opened[static_cast<size_t>(n - 1)];
        EXPECT_EQ(url, outsideLinkAddress(n));
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    }
    EXPECT_NE(s.h.browser.opened[0], s.h.browser.opened[1]);
    EXPECT_NE(s.h.browser.opened[1], s.h.browser.opened[2]);
}

TEST(Info, TouchesOnTheOverlayDoNothing) {
    Info s;
    // Each round presses first and ticks after, so the presses fall after 0, 1, ... 8 ticks.
    for (int t = 0; t < 9; ++t) {
        for (const char* b : {"buttongoogleplay", "tklink1", "buttonback"})
            EXPECT_FALSE(s.h.press(b));
        s.h.tick();
    }
    EXPECT_TRUE(s.h.browser.opened.empty());
    EXPECT_EQ(s.game().backstatus, BACK_INFO);
}

TEST(Info, BackButtonAndBackKeyLeaveForTheLevelSelectWithNothingLeft) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "key" : "button");
        Info s;
        Main& g = s.game();
        // Read before ready(), so these are the places the two clips have before the screen's
        // first tick.
        EXPECT_EQ(s.h.find("verfpot")->y, 353);
        EXPECT_EQ(s.h.find("buttonback")->y, -483);
        s.ready();
        // Here back() returns true because the game handles the key itself; on the level select it
        // returns false and asks to exit.
        if (key)
            EXPECT_TRUE(s.h.back());
        else
            EXPECT_TRUE(s.h.press("buttonback"));
        EXPECT_FALSE(g.info.bound());
        test::expectOnlyAFreshLevelSelect(s.h);
    }
}

}  // namespace
}  // namespace vx
