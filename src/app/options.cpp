/*
 * Reads the command line from left to right into the caller's Options, and returns either nothing
 * or the message for the first thing it refuses. Switches without a value are tried first; the
 * other options take the next word through one shared cursor. A repeated option overwrites the
 * earlier one, so the last wins. After a refusal, whatever was already read stays in the Options,
 * so they are only meaningful when no message came back.
 */
#include "app/options.h"

#include <charconv>

namespace vx::app {

// Written by hand apart from the parser: an option, default or range changed in parseOptions has
// to be changed here too.
std::string usage() {
    return "usage: velmorix [options]\n"
           "  --size WxH         window size in pixels (default 540x960)\n"
           "  --fullscreen       full screen (the game keeps to a portrait area of it)\n"
           "  --cutout N         pretend a display cut-out of N pixels at the top\n"
           "  --headless         no window and no sound; runs --ticks N ticks and stops\n"
           "  --ticks N          ticks to run with --headless or --screenshot (default 0)\n"
           "  --screenshot FILE  runs headless and writes the frame after N ticks as a PNG\n"
           "  --input FILE       plays a script of timed presses and keys from the start\n"
           "                     (lines: TICK press NAME | tap X Y | down|move|up X Y |\n"
           "                      back | deactivate | activate | quit)\n"
           "  --renderer R       auto (the GPU unless its GL is a software rasteriser),\n"
           "                     software (SDL's own) or hardware (the GPU)\n"
           "  --library DIR      the symbol library (default: the game's assets/library)\n"
           "  --scene SYMBOL     shows one library symbol as a screen instead of the game\n"
           "  --seed N           seed of the random numbers\n"
           "  --level N          for developers: skips the opening screens and plays level N\n"
           "                     (1-100) at once, locked or not; its progress is kept\n"
           "  --first-frame      quits once the first frame is shown and the sound opened,\n"
           "                     saying each on stdout (for timing the start-up)\n"
           "  --help             this text\n"
           "Headless and screenshot runs keep no progress.\n"
           "In a window the mouse is the finger and Escape or Backspace is the back key.\n";
}

namespace {

// Takes the whole word or fails: from_chars skips no leading blanks and accepts no plus sign, and
// the end check refuses "12a", where it stops after 12. An empty word or a number too large for
// long fails as well.
bool toLong(const std::string& s, long& v) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, v);
    return r.ec == std::errc() && r.ptr == end;
}

// The switches that take no value: the flag each one sets, or none for any other word.
bool* switchOf(const std::string& a, Options& o) {
    // Only sets a flag, so the words after --help are still read and can still be refused.
    if (a == "--help" || a == "-h") return &o.help;
    if (a == "--fullscreen") return &o.fullscreen;
    if (a == "--first-frame") return &o.firstFrameOnly;
    if (a == "--headless") return &o.headless;
    return nullptr;
}

// WxH, both sides 64 to 16384 pixels.
bool toSize(const std::string& v, Options& o) {
    // Splits at the first x: "540x960x2" leaves "960x2" for the height, which toLong refuses.
    const auto x = v.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !toLong(v.substr(0, x), w) || !toLong(v.substr(x + 1), h))
        return false;
    // The range is checked while the sides are still long, so the casts below cannot cut a large
    // number down to a valid one.
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    o.width = static_cast<int>(w);
    o.height = static_cast<int>(h);
    return true;
}

// The words of the command line, read one after another.
struct Words {
    const std::vector<std::string>& args;
    size_t i = 0;

    // The value after the option at i, if there is one.
    bool value(std::string& v) {
        if (i + 1 >= args.size()) return false;
        // Leaves i on the value itself; the next word is taken even when it looks like an option.
        v = args[++i];
        return true;
    }
    // A file, folder or symbol named by the option: an empty name is no name.
    std::optional<std::string> name(std::string& v, const char* what) {
        // Bound before value() moves i, so the messages name the option and not the word after it.
        const std::string& a = args[i];
        if (!value(v)) return a + " needs " + what;
        if (v.empty()) return a + " needs " + what + ", not an empty name";
        return std::nullopt;
    }
};

}  // namespace

std::optional<std::string> parseOptions(const std::vector<std::string>& args, Options& o) {
    // For "--ticks 5 --headless", value() moves i from 0 to 1 and the loop's own step then reaches
    // 2.
    for (Words w{args}; w.i < args.size(); ++w.i) {
        const std::string& a = args[w.i];
        std::string v;
        if (bool* flag = switchOf(a, o)) {
            *flag = true;
        } else if (a == "--size") {
            if (!w.value(v)) return "--size needs WxH, for example --size 540x960";
            if (!toSize(v, o))
                return "--size needs WxH with both sides 64 to 16384 pixels, not '" + v + "'";
        } else if (a == "--cutout") {
            long n = 0;
            if (!w.value(v) || !toLong(v, n) || n < 0 || n > 4096)
                return "--cutout needs a number of pixels (0 to 4096)";
            o.cutout = static_cast<int>(n);
        } else if (a == "--ticks") {
            long n = 0;
            if (!w.value(v) || !toLong(v, n) || n < 0)
                return "--ticks needs a number of ticks (0 or more)";
            o.ticks = n;
        } else if (a == "--seed") {
            long n = 0;
            if (!w.value(v) || !toLong(v, n) || n < 0) return "--seed needs a whole number";
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--level") {
            long n = 0;
            if (!w.value(v) || !toLong(v, n) || n < 1 || n > 100)
                return "--level needs a level number 1 to 100";
            o.level = static_cast<int>(n);
        } else if (a == "--screenshot") {
            if (auto bad = w.name(o.screenshot, "a file name")) return bad;
        } else if (a == "--input") {
            if (auto bad = w.name(o.input, "a file name")) return bad;
        } else if (a == "--renderer") {
            // The word lands in o.renderer before it is checked, so a refused name stays there.
            if (!w.value(o.renderer) ||
                (o.renderer != "auto" && o.renderer != "software" && o.renderer != "hardware"))
                return "--renderer needs auto, software or hardware";
        } else if (a == "--library") {
            if (auto bad = w.name(o.library, "a folder")) return bad;
        } else if (a == "--scene") {
            if (auto bad = w.name(o.scene, "a symbol name")) return bad;
        } else {
            return "unknown option '" + a + "' (try --help)";
        }
    }
    // Checked only after every word is read, so --ticks may come before or after --headless or
    // --screenshot.
    if (o.ticks >= 0 && !o.headless && o.screenshot.empty())
        return "--ticks goes with --headless or --screenshot";
    return std::nullopt;
}

}  // namespace vx::app
