// Fuzzes an input script (--input) as the desktop program reads and plays it: any text is
// either refused with the script's own error naming the line, or played on the game itself, as
// `velmorix --headless --input` plays it: the headless run, the game's own library, from the
// opening screens, or from level N when the first line is "# level N" (as --level N starts; the
// script reads that line as a comment). Each run stops a second after the script's last event,
// and after kMaxTicks at most, so that every input plays in a few milliseconds.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "app/options.h"
#include "app/run.h"
#include "app/script.h"
#include "assets_dir.h"
#include "platform/library.h"

namespace {

// The longest seed, level 100 solved and the end screen left, ends before.
constexpr long kMaxTicks = 2100;

const vx::Library& gameLibrary() {
    static const vx::Library library =
        vx::Library::loadDirectory(std::string(VELMORIX_ASSETS_DIR) + "/library");
    return library;
}

// The level of a first line "# level N", or 0.
int levelOf(std::string_view text) {
    constexpr std::string_view head = "# level ";
    if (!text.starts_with(head)) return 0;
    text.remove_prefix(head.size());
    int n = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    return r.ec == std::errc() && n >= 1 && n <= 100 ? n : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<vx::app::ScriptEvent> events;
    try {
        events = vx::app::parseInputScript(text, "fuzz.txt");
    } catch (const vx::app::ScriptError&) {
        return 0;
    }
    long last = 0;
    for (const auto& e : events) {
        if (e.tick < last || !std::isfinite(e.x) || !std::isfinite(e.y)) __builtin_trap();
        if (e.kind == vx::app::ScriptEvent::Kind::Press && e.clip.empty()) __builtin_trap();
        last = e.tick;
    }
    vx::app::Options o;
    o.headless = true;
    o.input = "fuzz.txt";
    o.level = levelOf(text);
    o.ticks = std::min(kMaxTicks, last + 60);
    // A press that reaches nothing is told here and the run goes on; a start that fails, or
    // anything thrown out of a tick, is a fault of the game's.
    std::ostringstream said;
    if (vx::app::runOffscreen(o, gameLibrary(), std::move(events), said) != 0) __builtin_trap();
    return 0;
}
