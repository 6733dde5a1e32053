#pragma once
// The desktop program around the game: its command line, the fixed 60 Hz step, the little
// input scripts that drive headless runs, screenshots, and the run itself. main() in src/app
// only hands its arguments to runApp.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/services.h"

namespace vx::sdl {

struct Options {
    int width = 540, height = 960;  // window size in pixels
    bool fullscreen = false;
    int cutout = 0;  // pretended display cut-out top inset, pixels
    bool headless = false;
    long ticks = -1;         // headless / screenshot: ticks to run (-1: not given)
    std::string screenshot;  // PNG to write after `ticks` ticks
    std::string input;       // input script played from tick 0
    std::string library;     // symbol library folder
    std::string scene;       // show this symbol instead of the game (art check)
    uint64_t seed = 0;       // random seed (0: fixed seed headless, from the clock in a window)
    int level = 0;           // enter this level (1-100) straight after start-up (0: no)
    bool help = false;
    bool firstFrameOnly = false;         // stop once the first frame is presented (start-up timing)
    std::function<void()> onFirstFrame;  // called when the first frame has been presented
};

std::string usage();
// Reads the command line; an error is one line saying what is wrong.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out);

// Real time to whole ticks: 60 a second, and after a stall at most `maxTicks` at once (the
// rest of the backlog is dropped, so the game slows down rather than racing).
class FixedStep {
  public:
    FixedStep(uint64_t countsPerSecond, uint64_t start, int hz = 60, int maxTicks = 4);
    int advance(uint64_t now);  // ticks to run now
    // Counter value at which the next tick is due.
    uint64_t nextDue() const;

  private:
    uint64_t freq_, last_;
    uint64_t hz_;
    int max_;
    uint64_t acc_ = 0;  // in counts x hz, so one tick is exactly freq_ of them
};

// Where a stage of a fixed size is drawn in a window's output: as large as fits, centred.
struct StagePlacement {
    double scale = 1, offsetX = 0, offsetY = 0;
};
StagePlacement placeStage(int stageW, int stageH, int outW, int outH);

// One line of an input script:
//   <tick> press <clip name or dotted path>   touch-down on that clip (and release)
//   <tick> tap <x> <y>                         touch-down and release at stage pixels
//   <tick> down|move|up <x> <y>                the finger alone
//   <tick> back | deactivate | activate        the back key, the application's events
// An event at tick T happens after T ticks have run; '#' starts a comment.
struct ScriptEvent {
    enum class Kind { Press, Tap, Down, Move, Up, Back, Deactivate, Activate };
    long tick = 0;
    Kind kind = Kind::Tap;
    std::string clip;
    double x = 0, y = 0;
};
// Throws std::runtime_error "file:line: what" on a bad line; events come out sorted by tick.
std::vector<ScriptEvent> parseScript(const std::string& text, const std::string& file);
// The first clip shown on stage with that name (a dotted path walks down from it), depth first,
// else the first hidden one; nullptr when none.
Clip* findClip(Clip& root, const std::string& path);
// Returns false when a pressed clip is not there.
bool applyEvent(const ScriptEvent& e, Stage& stage, AppEvents& app);

// Runs the program; returns its exit code. Messages go to `out` and `err`.
int runApp(const Options& o, std::ostream& out, std::ostream& err);

}  // namespace vx::sdl
