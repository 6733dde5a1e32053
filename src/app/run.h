#pragma once
// The run of the desktop program: the game (or one library symbol) on the SDL platform, in a
// window with the fixed 60 Hz step, or headless for a number of ticks, with a screenshot.

#include <iosfwd>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "platform/library.h"

namespace vx::app {

// Runs the program; returns its exit code. Messages go to `out` and `err`.
int runApp(const Options& o, std::ostream& out, std::ostream& err);

// The run with no window and no sound, its library and script already read: the ticks asked for,
// as fast as they go, and the screenshot if one is asked for.
int runOffscreen(const Options& o, const Library& library, std::vector<ScriptEvent> script,
                 std::ostream& err);

}  // namespace vx::app
