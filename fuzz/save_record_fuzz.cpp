// Fuzzes the save file as the game reads it at start-up: the store's read of NAME.json, the
// game's read of the keys, and the next commit. Whatever the file holds, the game must start
// within its ranges, and a record the store accepted must come back whole after a commit.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/main.h"
#include "platform/headless.h"
#include "platform/json_store.h"
#include "shell/sounds.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A folder of this process's own, on a memory file system when there is one (fsync is free).
const fs::path& folder() {
    static const fs::path dir = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        fs::path d = base / ("velmorix-fuzz-save-" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "save record fuzz: %s\n", what);
        std::abort();
    }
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
    const std::string text(reinterpret_cast<const char*>(data), size);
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
    for (int32_t s : game.starsarray) check(s >= 0 && s <= 3, "stars out of range");

    // The next save: the record goes to disk and a restart reads it back whole.
    r.commit();
    check(!r.lastCommitFailed(), "the commit failed");
    {
        vx::JsonFileStore again(folder());
        vx::JsonFileRecord& back = again.open("vmrxo");
        check(back.keptAside().empty(), "a committed record was read back as bad");
        if (accepted) checkSame(back, parsed, "a committed record does not read back whole");
    }
    game.storeProgress(game.hoogste, true);
    check(!r.lastCommitFailed(), "the game's save failed");
    return 0;
}
