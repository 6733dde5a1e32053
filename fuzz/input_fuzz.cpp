// Fuzzes an input script (--input) as the desktop program reads and plays it: any text is
// either a list of events in tick order or refused with the script's own error naming the
// line, and the events it gives play on a stage without harm.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "app/script.h"
#include "platform/display.h"
#include "platform/services.h"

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
    // Played on a small stage with a clip to press and a rectangle that takes touches.
    vx::Stage stage(540, 960);
    stage.root().addChild(vx::Clip::container("button"));
    stage.root().addChild(vx::Clip::rectangle(100, 100, 0xFFFFFF, true));
    vx::AppEvents app;
    for (const auto& e : events) vx::app::applyEvent(e, stage, app);
    return 0;
}
