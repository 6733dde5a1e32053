// Fuzzes the save file as the game reads it at start-up: the store's read of NAME.json, the
// game's read of the keys, and the saves that follow. Whatever the file holds, the game must
// start within its ranges, a record the store accepted must come back whole after a commit,
// and every save the game makes after it must succeed.
//
// Big records from small inputs: each `<N*UNIT>` in an input stands for UNIT (which holds no
// `>`) N times, so the fuzzer reaches the store's size bounds (1 MiB) without megabyte inputs:
// `{"x": "<983013*a>"}`, `{"starsarray": [0<200000*,1E5>]}`.

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "game/main.h"
#include "platform/headless.h"
#include "platform/json_store.h"
#include "scratch_folder.h"
#include "shell/sounds.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path& folder() {
    static const fuzz::ScratchFolder dir("save");
    return dir.path();
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "save record fuzz: %s\n", what);
        std::abort();
    }
}

// The input with its repeats written out, up to twice the largest file the store reads.
std::string expand(std::string_view in) {
    constexpr size_t kCap = 2 * vx::JsonFileRecord::kMaxFileBytes;
    std::string out;
    size_t i = 0;
    while (i < in.size()) {
        if (in[i] == '<') {
            size_t j = i + 1;
            size_t n = 0;
            while (j < in.size() && std::isdigit(static_cast<unsigned char>(in[j])) && n <= kCap)
                n = n * 10 + static_cast<size_t>(in[j++] - '0');
            const size_t close = in.find('>', j);
            if (j > i + 1 && j < in.size() && in[j] == '*' && close != std::string_view::npos) {
                const std::string_view unit = in.substr(j + 1, close - j - 1);
                for (size_t k = 0; k < n && !unit.empty() && out.size() + unit.size() <= kCap; ++k)
                    out += unit;
                i = close + 1;
                continue;
            }
        }
        out += in[i++];
    }
    return out;
}

// Every key of `expected` reads back as it is there.
void checkSame(const vx::StoreRecord& r, const json& expected, const char* what) {
    for (const auto& [key, value] : expected.items()) {
        const auto got = r.get(key);
        check(got && *got == value, what);
    }
}

struct Device {
    vx::Library library;
    vx::Stage stage{540, 960};
    vx::Ticker ticker;
    vx::HeadlessAudio audio{vx::gameSoundNames()};
    vx::RecordingBrowser browser;
    vx::HeadlessDisplayServices display{vx::HeadlessDisplayServices::Config{}};
    vx::AppEvents app;
    vx::Random random{1};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Device device;
    const fs::path file = folder() / "vmrxo.json";
    for (const auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
    const std::string text = expand({reinterpret_cast<const char*>(data), size});
    std::ofstream(file, std::ios::binary) << text;

    vx::JsonFileStore store(folder());
    vx::JsonFileRecord& r = store.open("vmrxo");
    const json parsed = json::parse(text, nullptr, false);
    const bool accepted = r.keptAside().empty();
    if (accepted) {
        check(parsed.is_object(), "a file that is not a record was accepted");
        checkSame(r, parsed, "an accepted record does not read as written");
    } else {
        check(!fs::exists(file), "a bad file was not moved aside");
    }

    vx::Platform platform{device.library, device.stage,   device.ticker, device.audio, store,
                          device.browser, device.display, device.app,    device.random};
    vx::Main game(platform);
    game.readStore();
    check(game.hoogste >= 1 && game.hoogste <= 100, "hoogste out of range");
    check(game.lvl == game.hoogste, "lvl is not hoogste");
    check(game.starsarray.size() == 106, "starsarray is not 106 long");
    // The stored stars as they stand, as ints of the game.
    const auto stars = r.get("starsarray");
    for (size_t i = 0; i < 106; ++i) {
        const bool stored =
            stars && stars->is_array() && i < stars->size() && (*stars)[i].is_number();
        check(game.starsarray[i] == (stored ? vx::toInt((*stars)[i].get<double>()) : 0),
              "the stars are not read as stored");
    }

    // The next save: the record goes to disk and a restart reads it back whole.
    r.commit();
    check(!r.lastCommitFailed(), "the commit failed");
    {
        vx::JsonFileStore again(folder());
        vx::JsonFileRecord& back = again.open("vmrxo");
        check(back.keptAside().empty(), "a committed record was read back as bad");
        if (accepted) checkSame(back, parsed, "a committed record does not read back whole");
    }
    // Every save the game makes, at its largest, fits beside whatever the record holds.
    game.storeProgress(game.hoogste, true);
    check(!r.lastCommitFailed(), "the game's save failed");
    game.starsarray.assign(106, INT32_MAX);
    game.storeProgress(INT32_MAX, true);
    check(!r.lastCommitFailed(), "the game's largest save failed");
    game.storeMusicSetting();
    game.storeSoundSetting();
    check(!r.lastCommitFailed(), "a setting's save failed");
    {
        vx::JsonFileStore again(folder());
        const auto back = again.open("vmrxo").get("starsarray");
        check(back && back->is_array() && back->size() >= 106, "the saved stars are not read back");
        for (size_t i = 0; i < 106; ++i)
            check((*back)[i] == INT32_MAX, "the saved stars are not read back");
    }
    return 0;
}
