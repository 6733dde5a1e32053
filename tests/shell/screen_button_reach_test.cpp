// Every button the shell screens show takes a tap anywhere on its face, on every screen shape:
// from a small phone to a tall one, a tablet's 4:3, a 3:2, the portrait part of a landscape
// window and a deep cut-out. Nothing lies over a button, and no button reaches off the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "shell/screen_table.h"
#include "support/button_face.h"
#include "support/screens.h"

namespace vx::test {
namespace {

// clang-format off
const ScreenShape kScreens[] = {
    {"360x640", 360, 640, 0},
    {"1440x2560", 1440, 2560, 0},
    {"600x800", 600, 800, 0},
    {"640x960", 640, 960, 0},
    {"960x540 window, its portrait part", 303, 540, 0},
    {"540x960 with a 60 pixel cut-out", 540, 960, 60},
};
// clang-format on

// The opening played as a player sees it, up to the title intro's skip button (its tick 31).
void toTitleIntro(Harness& h) {
    h.tick(200);
    ASSERT_EQ(h.screenSymbol(), "atkgame");
}

// The opening skipped, and the level select's buttons alive.
void toLevelSelect(Harness& h) {
    toTitleIntro(h);
    ASSERT_TRUE(h.press("skipbutton"));
    h.tick(20);
    ASSERT_EQ(h.screenSymbol(), "tumbler");
}

// A screen the level select opens, its overlay gone.
std::function<void(Harness&)> fromLevelSelect(const char* button) {
    return [button](Harness& h) {
        toLevelSelect(h);
        ASSERT_TRUE(h.press(button));
        h.tick(10);
    };
}

// The end screen with every control out: the milestone interlude after level 100 opens it.
void toEndScreen(Harness& h) {
    dropStartUp(h);
    h.game->backstatus = BACK_END;
    h.game->initEindscherm();
    h.tick(372);
}

std::vector<std::string> galleryButtons() {
    std::vector<std::string> b = {"buttonback", "buttonl", "buttonr"};
    for (int k = 1; k <= 25; ++k) b.push_back("ballbutton" + std::to_string(k));
    return b;
}

struct Moment {
    const char* screen;
    std::function<void(Harness&)> reach;
    std::vector<std::string> buttons;  // every button it shows, by name
};

const std::vector<Moment>& moments() {
    // clang-format off
    static const std::vector<Moment> m = {
        {"title intro", toTitleIntro, {"skipbutton"}},
        {"level select", toLevelSelect,
         {"buttonnext", "buttonzu", "buttonconfig", "buttoninfo", "buttonstars", "buttonl", "buttonr"}},
        {"settings", fromLevelSelect("buttonconfig"), {"buttonback", "buttonmusic", "buttonsound", "sprivacy"}},
        {"info", fromLevelSelect("buttoninfo"), {"buttonback", "buttongoogleplay", "tklink1", "tklink2", "tklink3"}},
        {"balls gallery", fromLevelSelect("buttonstars"), galleryButtons()},
        {"end screen", toEndScreen, {"buttonback", "buttongoogleplay", "tklink1", "tklink2", "tklink3"}},
    };
    // clang-format on
    return m;
}

// The shown clips of the screen that take a touch-down. The level select's drum balls are left
// out: they tumble over one another by design.
std::vector<Clip*> shownButtons(Harness& h) {
    std::vector<Clip*> out;
    const auto& drum = h.game->select.bal;
    std::function<void(Clip&)> walk = [&](Clip& c) {
        if (!c.shownOnStage()) return;
        if (c.hasAnyListener(TouchKind::Down) &&
            std::find(drum.begin(), drum.end(), &c) == drum.end())
            out.push_back(&c);
        for (const ClipPtr& k : c.children()) walk(*k);
    };
    walk(*h.game->sceneScherm);
    return out;
}

TEST(ScreenButtonReach, EveryButtonOfEveryScreenTakesEveryTapOnItsFace) {
    for (const ScreenShape& s : kScreens) {
        for (const Moment& m : moments()) {
            SCOPED_TRACE(std::string(m.screen) + " on " + s.name);
            HarnessOptions o = optionsFor(s);
            o.stored = nlohmann::json{{"sohigh", 23}};  // the level select shows its arrows
            Harness h(o);
            m.reach(h);
            ASSERT_NE(h.game->sceneScherm, nullptr);
            ASSERT_EQ(h.overlays(), 0);
            const std::vector<Clip*> shown = shownButtons(h);
            std::set<std::string> names;
            for (Clip* b : shown) names.insert(b->name());
            EXPECT_EQ(names, std::set<std::string>(m.buttons.begin(), m.buttons.end()));
            for (Clip* b : shown) expectEveryTapReaches(h.stage, *b);
        }
    }
}

}  // namespace
}  // namespace vx::test
