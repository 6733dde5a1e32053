#pragma once
// Input scripts: timed presses, taps and keys that drive a run from the start, for smoke runs,
// screenshots and measured plays.
//
//   <tick> press <clip name or dotted path>   touch-down on that clip (and release)
//   <tick> tap <x> <y>                         touch-down and release at stage pixels
//   <tick> down|move|up <x> <y>                the finger alone
//   <tick> back | deactivate | activate        the back key, the application's events
//   <tick> quit                                the window is closed
// An event at tick T happens after T ticks have run; '#' starts a comment. A UTF-8 byte order
// mark at the start (some editors write one) is taken as nothing.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/services.h"

namespace vx::app {

struct ScriptEvent {
    enum class Kind { Press, Tap, Down, Move, Up, Back, Deactivate, Activate, Quit };
    long tick = 0;
    Kind kind = Kind::Tap;
    std::string clip;
    double x = 0, y = 0;
};

// A bad line: what() is "file:line: what is wrong".
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A word of a script as a message quotes it: every byte but printable ASCII as \xHH, so that
// an invisible character shows.
std::string visible(std::string_view word);

// Reads a whole script; events come out sorted by tick (lines of one tick keep their order).
// Throws ScriptError on the first bad line. `file` only names the script in the message.
std::vector<ScriptEvent> parseInputScript(std::string_view text, const std::string& file);

// The first clip shown on stage with that name (a dotted path walks down from it), depth first,
// else the first hidden one; nullptr when none.
Clip* findClip(Clip& root, const std::string& path);

// Plays one event on the stage; false when a pressed clip is not there, or is there but hidden,
// covered or deaf, so that the press reached nobody.
bool applyEvent(const ScriptEvent& e, Stage& stage, AppEvents& app);

}  // namespace vx::app
