#pragma once
// The desktop program's command line.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vx::app {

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
    std::string renderer = "auto";  // auto, software or hardware
    int level = 0;                  // developers: enter this level (1-100) straight away (0: no)
    bool help = false;
    bool firstFrameOnly = false;         // stop once the first frame is presented (start-up timing)
    std::function<void()> onFirstFrame;  // called when the first frame has been presented

    // No window: headless smoke runs and screenshots.
    bool offscreen() const { return headless || !screenshot.empty(); }
};

std::string usage();
// Reads the command line; an error is one line saying what is wrong.
std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& out);

}  // namespace vx::app
