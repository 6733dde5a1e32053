#pragma once
// The screen table: one row per screen state (backstatus), saying which screens may be on show
// while that state holds, what the platform back key does, which song a return from the
// background starts, and, for a state the back key leaves, the screen's teardown and the
// screen that follows. onKeyDown, restartSongOfState and leaveScreenOfState read it; no other
// code switches on backstatus for these. Each screen names the handlers it installs.
// docs/screens.md says how a screen is added.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/main.h"

namespace vx {

// The screen states that backstatus holds, each a row of the table (3 never occurs).
enum BackState : int32_t {
    BACK_SPLASH = 0,  // the logo splash, the short pause, the title intro before its tick 0
    BACK_MENU = 1,    // the title intro from its tick 0, the level select
    BACK_LEVEL = 2,   // the level scene (and the title intro after its back, up to tick 0)
    BACK_INFO = 4,
    BACK_CONFIG = 5,
    BACK_BALLS = 6,
    BACK_INTERLUDE = 99,
    BACK_END = 100,
};
// Every screen state, in order.
inline constexpr std::array<BackState, 8> kBackStates = {
    BACK_SPLASH, BACK_MENU,  BACK_LEVEL,     BACK_INFO,
    BACK_CONFIG, BACK_BALLS, BACK_INTERLUDE, BACK_END,
};

// A screen: the library symbol of its clip, the per-tick handlers it installs and the touch
// handlers it wires on its clips, by the names it gives them (installTick, wire).
struct ScreenRow {
    std::string_view name;                    // what the player sees
    std::string_view symbol;                  // its clip; "" for the short pause, which shows none
    std::array<std::string_view, 6> ticks;    // its per-tick handlers; "" past the last
    std::array<std::string_view, 8> touches;  // its touch-down handlers; "" past the last
};

enum class BackKey {
    Exit,     // the application exits
    Swallow,  // the key is swallowed and nothing happens
    Leave,    // backstatus 1, the key is swallowed, and the screen is left as by its back button
};

struct ScreenStateRow {
    int32_t state;                          // the value of backstatus
    std::array<const ScreenRow*, 3> shows;  // the screens that may be on show; null past the last
    BackKey back;                           // the back key
    std::optional<Main::Song> song;         // the song activation starts (music on)
    void (Main::*teardown)();               // Leave: the screen's teardown
    void (Main::*next)();                   // Leave: opens the screen that follows
    bool (Main::*leaves)() const;  // Leave: the key leaves only while this holds (null: always)
};

// Every row, in state order.
std::span<const ScreenStateRow> screenStates();
// The row of a state; nullptr for a value no screen uses (the back key then exits, and no
// song plays).
const ScreenStateRow* screenStateRow(int32_t state);

}  // namespace vx
