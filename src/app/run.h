#pragma once
// The run of the desktop program: the game (or one library symbol) on the SDL platform, in a
// window with the fixed 60 Hz step, or headless for a number of ticks, with a screenshot.

#include <iosfwd>

#include "app/options.h"

namespace vx::app {

// Runs the program; returns its exit code. Messages go to `out` and `err`.
int runApp(const Options& o, std::ostream& out, std::ostream& err);

}  // namespace vx::app
