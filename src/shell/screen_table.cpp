// The screen table and the ways out of a screen that the back key and the back buttons share.

#include "shell/screen_table.h"

namespace vx {

namespace {

using S = Main::Song;
using M = Main;

// The screens: name, clip symbol, the per-tick handlers it installs, the touch-down handlers it
// wires. The level scene also wires the action buttons of the level's button set
// (catalogue/buttons.h, play/action_input.cpp); the level select's arrows also take release
// and leave (onEndholdClickEvent).
constexpr ScreenRow kSplash = {"logo splash", "scene_atkgame", {"tkGameChecker"}, {}};
constexpr ScreenRow kPause = {"short pause", "", {"kleinPauzekeChecker"}, {}};
constexpr ScreenRow kIntro = {"title intro", "atkgame", {"intro_loop"}, {"onIntroSkipClickEvent"}};
constexpr ScreenRow kSelect = {
    "level select",
    "tumbler",
    {"TumblerChecker", "LevelSelectHoldChecker"},
    {"pressBallEvent", "onLinksClickEvent", "onRechtsClickEvent", "onTumblerClickEvent",
     "onZuClickEvent", "onConfigClickEvent", "onInfoClickEvent", "onStarsClickEvent"}};
constexpr ScreenRow kLevel = {
    "level scene",
    "spel",
    {"start_Level", "levelLoop", "end_Level", "solutionLoop", "restart_Level", "resetnahintLoop"},
    {"onBackClickEvent", "onHintClickEvent", "onRestartClickEvent", "onNextClickEvent",
     "onRetryClickEvent", "onBalClickEvent"}};
constexpr ScreenRow kInfo = {
    "info screen",
    "schermInfo",
    {"InfoChecker"},
    {"appsClick", "tklink1Click", "tklink2Click", "tklink3Click", "onInfoBackClickEvent"}};
constexpr ScreenRow kConfig = {
    "settings screen",
    "schermConfig",
    {"ConfigChecker"},
    {"buttonsoundClick", "buttonmusicClick", "onTKPrivacyClickEvent", "onConfigBackClickEvent"}};
constexpr ScreenRow kBalls = {
    "balls gallery",
    "schermBalls",
    {"BallsChecker"},
    {"onBallsBackClickEvent", "onBallslClick", "onBallsrClick", "onBallbuttonyClickEvent"}};
constexpr ScreenRow kInterlude = {"milestone interlude", "tussen99", {"Tussen99Checker"}, {}};
constexpr ScreenRow kEnd = {
    "end screen",
    "schermEinde",
    {"EindschermChecker"},
    {"appsClick", "tklink1Click", "tklink2Click", "tklink3Click", "onEindschermBackClickEvent"}};

// clang-format off
// The title intro opens in state 0 at start-up and in state 2 after the level's back, and
// takes state 1 at its tick 0.
constexpr ScreenStateRow kScreenStates[] = {
    // state          shows                               back key          song          teardown                 next                leaves
    {BACK_SPLASH,     {&kSplash, &kPause, &kIntro},       BackKey::Exit,    std::nullopt, nullptr,                 nullptr,            nullptr},
    {BACK_MENU,       {&kIntro, &kSelect},                BackKey::Exit,    S::Intro,     nullptr,                 nullptr,            nullptr},
    {BACK_LEVEL,      {&kLevel, &kIntro},                 BackKey::Leave,   S::Game,      &M::tearDownLevelScene,  &M::toTitleIntro,   &M::levelBackShown},
    {BACK_INFO,       {&kInfo},                           BackKey::Leave,   S::Intro,     &M::tearDownInfo,        &M::toLevelSelect,  nullptr},
    {BACK_CONFIG,     {&kConfig},                         BackKey::Leave,   S::Intro,     &M::tearDownConfig,      &M::toLevelSelect,  nullptr},
    {BACK_BALLS,      {&kBalls},                          BackKey::Leave,   S::Intro,     &M::tearDownBalls,       &M::toLevelSelect,  nullptr},
    {BACK_INTERLUDE,  {&kInterlude},                      BackKey::Swallow, S::Game,      nullptr,                 nullptr,            nullptr},
    {BACK_END,        {&kEnd},                            BackKey::Leave,   S::End,       &M::tearDownEndScreen,   &M::toTitleIntro,   nullptr},
};
// clang-format on

static_assert(
    [] {
        if (std::size(kScreenStates) != kBackStates.size()) return false;
        for (size_t i = 0; i < kBackStates.size(); ++i)
            if (kScreenStates[i].state != kBackStates[i]) return false;
        return true;
    }(),
    "one row for every screen state, in the order of kBackStates");

}  // namespace

std::span<const ScreenStateRow> screenStates() { return kScreenStates; }

const ScreenStateRow* screenStateRow(int32_t state) {
    for (const ScreenStateRow& row : kScreenStates)
        if (row.state == state) return &row;
    return nullptr;
}

void Main::leaveScreenOfState(int32_t state) {
    const ScreenStateRow* row = screenStateRow(state);
    if (!row || row->back != BackKey::Leave) return;
    (this->*row->teardown)();
    (this->*row->next)();
}

void Main::toTitleIntro() {
    pauzetel = -1;
    initIntro();
}

void Main::toLevelSelect() {
    pauzetel = 0;
    initTumbler();
}

}  // namespace vx
