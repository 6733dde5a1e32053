// The screen table and the ways out of a screen that the back key and the back buttons share.

#include "shell/screen_table.h"

namespace vx {

namespace {

using S = Main::Song;
using M = Main;

// clang-format off
constexpr ScreenStateRow kScreenStates[] = {
    // state             screens on show                                  back key          song          teardown                 next                leaves
    {M::BACK_SPLASH,     "logo splash, short pause, intro before tick 0", BackKey::Exit,    std::nullopt, nullptr,                 nullptr,            nullptr},
    {M::BACK_MENU,       "title intro from tick 0, level select",         BackKey::Exit,    S::Intro,     nullptr,                 nullptr,            nullptr},
    {M::BACK_LEVEL,      "level scene",                                   BackKey::Leave,   S::Game,      &M::tearDownLevelScene,  &M::toTitleIntro,   &M::levelBackShown},
    {M::BACK_INFO,       "info screen",                                   BackKey::Leave,   S::Intro,     &M::tearDownInfo,        &M::toLevelSelect,  nullptr},
    {M::BACK_CONFIG,     "settings screen",                               BackKey::Leave,   S::Intro,     &M::tearDownConfig,      &M::toLevelSelect,  nullptr},
    {M::BACK_BALLS,      "balls gallery",                                 BackKey::Leave,   S::Intro,     &M::tearDownBalls,       &M::toLevelSelect,  nullptr},
    {M::BACK_INTERLUDE,  "milestone interlude",                           BackKey::Swallow, S::Game,      nullptr,                 nullptr,            nullptr},
    {M::BACK_END,        "end screen",                                    BackKey::Leave,   S::End,       &M::tearDownEndScreen,   &M::toTitleIntro,   nullptr},
};
// clang-format on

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
