#pragma once
// The screen table: one row per screen state (backstatus), saying what the platform back key
// does while that state holds, which song a return from the background starts, and, for a
// state the back key leaves, the screen's teardown and the screen that follows. onKeyDown,
// restartSongOfState and leaveScreenOfState read it; no other code switches on backstatus
// for these.

#include <cstdint>
#include <optional>
#include <span>

#include "catalogue/main.h"

namespace vx {

enum class BackKey {
    Exit,     // the application exits
    Swallow,  // the key is swallowed and nothing happens
    Leave,    // backstatus 1, the key is swallowed, and the screen is left as by its back button
};

struct ScreenStateRow {
    int32_t state;                   // the value of backstatus
    const char* screens;             // what is on show while it holds
    BackKey back;                    // the back key
    std::optional<Main::Song> song;  // the song activation starts (music on)
    void (Main::*teardown)();        // Leave: the screen's teardown
    void (Main::*next)();            // Leave: opens the screen that follows
    bool (Main::*leaves)() const;    // Leave: the key leaves only while this holds (null: always)
};

// Every row, in state order.
std::span<const ScreenStateRow> screenStates();
// The row of a state; nullptr for a value no screen uses (the back key then exits, and no
// song plays).
const ScreenStateRow* screenStateRow(int32_t state);

}  // namespace vx
