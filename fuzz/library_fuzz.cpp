// Fuzzes a symbol library file as the loader reads and validates it: any text either loads or
// fails with the loader's own error, never another exception or a crash.
#include <cstdint>
#include <string>

#include "platform/library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vx::Library library;
    try {
        library.addDocument(text, "fuzz.json");
        library.validate();
    } catch (const vx::LibraryError&) {
        return 0;  // a broken file, told as the loader tells it
    }
    // A library that loaded is whole: every child's symbol is there.
    for (const auto& [name, s] : library.symbols())
        for (const auto& c : s.children)
            if (!library.find(c.symbol)) __builtin_trap();
    return 0;
}
