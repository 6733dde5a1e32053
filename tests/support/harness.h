#pragma once
// The headless harness: the real game object Main on the headless platform, driven the way a
// player and a device drive it, tick by tick.
//
//     Harness h;                       // 540 x 960, no cut-out, fresh store, init() called
//     h.tick(30);
//     h.press("buttonback");           // through the stage's touch rules
//     h.back();                        // the platform back key
//     EXPECT_EQ(h.audio.played().back(), "sample_intro");
//
// Options pick the screen, the cut-out, the display service, the seed, what the store holds
// from an earlier run, and which symbol library the clips come from.

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/main.h"
#include "platform/headless.h"
#include "shell/sounds.h"

namespace vx::test {

// The game's own library (assets/library) and the small one the platform tests use.
std::string gameLibraryDir();
std::string testLibraryDir();

// The level scene's button a player presses for an action code: pot slot 1-5, tool button
// code - 19 for 20-44, the ball for the take-off.
inline std::string buttonFor(int32_t code) {
    if (code >= 1 && code <= 5) return "verfbutton" + std::to_string(code);
    if (code >= 20 && code <= 44) return "toolbutton" + std::to_string(code - 19);
    return "balbutton";
}

struct HarnessOptions {
    int width = 540, height = 960;         // the display's full-screen size, as the device says it
    std::optional<int> cutout = 0;         // top inset in pixels; nullopt: the query fails
    bool displayAvailable = true;          // the application display service exists
    uint64_t seed = 1;                     // for the platform's random numbers
    std::optional<nlohmann::json> stored;  // the record vmrxo as an earlier run left it
                                           // (in `store` below when one is given)
    std::string libraryDir = gameLibraryDir();
    Store* store = nullptr;  // another store for the game (a JsonFileStore on a test
                             // folder); by default the memory store below
    Audio* audio = nullptr;  // another audio for the game (one that counts what is made);
                             // by default the headless audio below
    bool callInit = true;    // put Main on the stage and run its start-up
    // Reads libraryDir once per test program and starts from a copy (runs that start the game
    // again and again).
    bool reuseLibrary = false;
};

class Harness {
  public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    // --- driving
    void tick(int n = 1);  // n whole ticks: frames, handlers, frame actions
    // Presses a clip by name: a dotted path below the screen on show (sceneScherm), else
    // below Main, else below the stage root. The stage's rules hold (hidden clips and clips
    // under the overlay take nothing). Returns whether a listener ran; a path that names no
    // clip fails the test.
    bool press(const std::string& path);
    bool pressAt(double x, double y);  // touch-down at stage pixels
    bool release(double x, double y);  // touch release at stage pixels
    void moveTo(double x, double y);   // the finger moves while down
    void leave();                      // the finger leaves the pressed clip
    bool back();                       // the back key; returns whether it was swallowed
    void activate();
    void deactivate();

    // --- reading back
    Clip* find(const std::string& path) const;  // as press resolves it; nullptr if missing
    // The game's store record, when the game runs on the memory store (the default).
    MemoryRecord& record() { return store.record("vmrxo"); }
    int commits() { return record().commits(); }
    bool exitRequested() const { return app.exitRequested; }
    // What a screen left behind: per-tick handlers, fade overlays on the stage, clips on Main
    // and clips anywhere on the stage with a touch listener. A screen's teardown leaves none.
    struct Leftovers {
        std::vector<std::string> handlers;
        int overlays = 0;
        int clipsOnMain = 0;
        int listeners = 0;
        bool none() const {
            return handlers.empty() && overlays == 0 && clipsOnMain == 0 && listeners == 0;
        }
    };
    Leftovers leftovers() const;
    int overlays() const;  // fade overlays on the stage now
    // The symbol of the screen on show in sceneScherm, or "" when none is.
    std::string screenSymbol() const;

    // --- the platform, in the order it is built (Main is destroyed first)
    HarnessOptions options;
    Library library;
    Stage stage;
    Ticker ticker;
    HeadlessAudio audio{gameSoundNames()};
    MemoryStore store;
    RecordingBrowser browser;
    HeadlessDisplayServices display;
    AppEvents app;
    Random random;
    Platform platform;
    std::unique_ptr<Main> game;

    // Runs Main's start-up (when the options said not to, a test calls it here).
    void start();
};

}  // namespace vx::test
