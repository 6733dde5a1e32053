// Fuzzes the desktop program's command line: the input is its words, one a line (so a word may
// hold spaces or be empty). Any words are either refused in one line saying what is wrong, or
// read into options that hold together; nothing is started.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        args.emplace_back(text.substr(0, eol));
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    }
    vx::app::Options o;
    if (const auto bad = vx::app::parseOptions(args, o)) {
        if (bad->empty() || bad->find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    if (o.width < 64 || o.width > 16384 || o.height < 64 || o.height > 16384) __builtin_trap();
    if (o.cutout < 0 || o.cutout > 4096 || o.level < 0 || o.level > 100) __builtin_trap();
    if (o.ticks < -1 || (o.ticks >= 0 && !o.offscreen())) __builtin_trap();
    if (o.renderer != "auto" && o.renderer != "software" && o.renderer != "hardware")
        __builtin_trap();
    return 0;
}
