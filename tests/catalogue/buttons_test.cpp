// The level button sets: what a level wires, what a press on a wired button asks for, and
// that removing takes off exactly what was wired.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "catalogue/buttons.h"
#include "support/little_scene.h"

namespace vx {
namespace {

using test::LittleScene;

struct Row {
    int32_t lvl;
    std::string pots;        // pot buttons as digits
    std::vector<int> tools;  // tool button numbers
    bool ball;
};

const Row kTellingRows[] = {
    {1, "12345", {}, false},
    {4, "12345", {4, 5}, true},
    {12, "4", {17}, false},
    {44, "1234", {4, 5, 10, 11}, true},
    {100, "12345", {18, 21, 22, 25}, true},
};

bool wired(Clip& c) { return c.hasAnyListener(TouchKind::Down); }

void expectWired(LittleScene& f, const Row& r, bool on) {
    for (int k = 1; k <= 5; ++k) {
        const bool want = on && r.pots.find(static_cast<char>('0' + k)) != std::string::npos;
        EXPECT_EQ(wired(f.clip("verfbutton" + std::to_string(k))), want) << "pot button " << k;
    }
    for (int n = 1; n <= 25; ++n) {
        const bool in = std::find(r.tools.begin(), r.tools.end(), n) != r.tools.end();
        EXPECT_EQ(wired(f.clip("toolbutton" + std::to_string(n))), on && in) << "tool button " << n;
        // Shown exactly for the set, and still shown once the set is removed.
        EXPECT_EQ(f.clip("toolbutton" + std::to_string(n)).shown, in) << "tool button " << n;
    }
    EXPECT_EQ(wired(f.clip("balbutton")), on && r.ball);
}

TEST(ButtonSets, TellingLevelsWireTheirSetAndRemoveItAgain) {
    for (const Row& r : kTellingRows) {
        SCOPED_TRACE("level " + std::to_string(r.lvl));
        LittleScene f;
        Main& m = f.newScene();
        for (int n = 1; n <= 25; ++n) f.clip("toolbutton" + std::to_string(n)).shown = true;
        m.lvl = r.lvl;
        m.setup_Level();
        m.setup_buttons();
        expectWired(f, r, true);
        EXPECT_EQ(buttonSet(r.lvl).handlerCount(),
                  static_cast<int>(r.pots.size() + r.tools.size()) + (r.ball ? 1 : 0));
        m.remove_buttons();
        expectWired(f, r, false);
        // Wired again (a retry): one handler each, as before.
        m.setup_buttons();
        expectWired(f, r, true);
    }
}

TEST(ButtonSets, APressAsksForItsActionCode) {
    LittleScene f;
    Main& m = f.newScene();
    m.lvl = 100;
    m.setup_Level();
    m.setup_buttons();
    const std::pair<const char*, int32_t> presses[] = {
        {"verfbutton3", 3}, {"toolbutton25", 44}, {"toolbutton18", 37}, {"balbutton", 99}};
    for (auto [button, code] : presses) {
        m.toolgekozen = false;
        EXPECT_TRUE(f.h.stage.pressClip(f.clip(button))) << button;
        EXPECT_EQ(m.toolnr, code) << button;
        EXPECT_TRUE(m.toolgekozen);
    }
    // Level 1 has no ball button: a touch on it does nothing.
    m.remove_buttons();
    m.lvl = 1;
    m.setup_Level();
    m.setup_buttons();
    m.toolgekozen = false;
    m.toolnr = 0;
    EXPECT_FALSE(f.h.stage.pressClip(f.clip("balbutton")));
    EXPECT_FALSE(m.toolgekozen);
}

TEST(ButtonSets, TheNextLevelSwapsTheShownToolButtons) {
    LittleScene f;
    Main& m = f.newScene();
    m.lvl = 4;
    m.setup_Level();
    m.setup_buttons();
    m.remove_buttons();  // solved: the set comes off, its tool buttons stay shown
    m.lvl = 12;
    m.setup_Level();
    EXPECT_TRUE(f.clip("toolbutton4").shown);
    EXPECT_FALSE(wired(f.clip("toolbutton4")));
    m.setup_buttons();
    expectWired(f, kTellingRows[2], true);
}

// Levels whose special pots stand at another list position than their slot.
TEST(ButtonSets, SpecialPotsWireTheSlotTheyShowIn) {
    struct Case {
        int32_t lvl;
        std::vector<int32_t> list;
        std::string pots;
        std::vector<int> tools;
        bool ball;
    };
    const Case cases[] = {
        {41, {1, 6, 3, 105, 10, 13, 14}, "1235", {1, 4, 5}, true},
        {27, {101, 104, 10, 26}, "14", {1, 17}, true},
        {17, {101, 10, 26}, "4", {1, 17}, true},
        {35, {101, 102, 103, 26}, "123", {17}, true},  // a ball button with nothing to wear
        {12, {101, 26}, "4", {17}, false},
    };
    for (const Case& c : cases) {
        const ButtonSet s = buttonSetFor(c.lvl, c.list);
        std::string pots;
        for (int k = 1; k <= 5; ++k)
            if (s.pot[static_cast<size_t>(k)]) pots += static_cast<char>('0' + k);
        EXPECT_EQ(pots, c.pots) << "level " << c.lvl;
        std::vector<int> tools;
        for (int n = 1; n <= 25; ++n)
            if (s.tool[static_cast<size_t>(n)]) tools.push_back(n);
        EXPECT_EQ(tools, c.tools) << "level " << c.lvl;
        EXPECT_EQ(s.ball, c.ball) << "level " << c.lvl;
    }
}

// Over the whole catalogue: the pot slots each level wires, the ball button, and the levels
// with the fewest and the most tool buttons.
TEST(ButtonSets, TheCatalogueWiresTheSlotsThatShowAPot) {
    const std::map<int32_t, std::string> notAllFive = {
        {32, "1234"}, {44, "1234"}, {58, "1234"}, {74, "1234"}, {78, "1234"}, {81, "1234"},
        {87, "1234"}, {89, "1234"}, {97, "1234"}, {95, "1234"}, {25, "123"},  {54, "123"},
        {35, "123"},  {53, "123"},  {73, "123"},  {41, "1235"}, {71, "1235"}, {62, "12"},
        {83, "12"},   {27, "14"},   {12, "4"},    {17, "4"},    {45, "4"},
    };
    const std::set<int32_t> oneTool = {2, 3, 12, 31, 35, 53}, fiveTools = {79, 82, 88, 93};
    for (int32_t l = 1; l <= 100; ++l) {
        const ButtonSet s = buttonSet(l);
        std::string pots;
        for (int k = 1; k <= 5; ++k)
            if (s.pot[static_cast<size_t>(k)]) pots += static_cast<char>('0' + k);
        const auto it = notAllFive.find(l);
        EXPECT_EQ(pots, it == notAllFive.end() ? "12345" : it->second) << "level " << l;
        EXPECT_EQ(s.ball, l != 1 && l != 12) << "level " << l;
        int tools = 0;
        for (bool b : s.tool) tools += b ? 1 : 0;
        int want = -1;
        if (oneTool.count(l)) want = 1;
        if (fiveTools.count(l)) want = 5;
        if (want > 0) {
            EXPECT_EQ(tools, want) << "level " << l;
        }
        if (want == 5) {
            EXPECT_EQ(s.handlerCount(), 11) << "level " << l;
        }
        EXPECT_GE(s.handlerCount(), 2);
        EXPECT_LE(tools, 5);
    }
    EXPECT_EQ(buttonSet(12).handlerCount(), 2);
    EXPECT_EQ(buttonSet(1).handlerCount(), 5);  // five pots, no tool, no ball button
}

TEST(ButtonSets, ALevelWithoutARecordHasAnEmptySet) {
    EXPECT_EQ(buttonSet(101).handlerCount(), 0);
    EXPECT_EQ(buttonSet(0).handlerCount(), 0);
    LittleScene f;
    Main& m = f.newScene();
    for (int n = 1; n <= 25; ++n) f.clip("toolbutton" + std::to_string(n)).shown = true;
    m.lvl = 101;
    m.setup_buttons();
    for (int n = 1; n <= 25; ++n) EXPECT_FALSE(f.clip("toolbutton" + std::to_string(n)).shown);
    EXPECT_FALSE(wired(f.clip("verfbutton1")));
    m.remove_buttons();  // nothing to remove, nothing breaks
}

}  // namespace
}  // namespace vx
