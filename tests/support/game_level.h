#pragma once
// A level on the headless harness, entered straight from the command-line hook, with the
// player's moves spelled as action codes.

#include <gtest/gtest.h>

#include <string>

#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "support/harness.h"

namespace vx::test {

// Ticks of the entry: t 0 to 41, the attempt opening on the last.
inline constexpr int kEntryTicks = 42;

struct LevelPlay {
    explicit LevelPlay(int level, HarnessOptions o = {}) : h(o), g(*h.game) {
        g.startAtLevel(level);
    }
    // Enters and waits until the level is open for play.
    void open() { h.tick(kEntryTicks); }
    Clip& clip(const std::string& path) {
        Clip* c = h.find(path);
        if (!c) ADD_FAILURE() << "no clip " << path;
        return *c;
    }
    bool has(const std::string& handler) const { return h.ticker.has(handler); }
    // Presses the action's button and runs ticks until the action has been tested. Returns
    // whether the press was taken.
    bool act(int32_t code) {
        if (!h.press(buttonFor(code))) return false;
        for (int i = 0; i < 40 && g.toolgekozen && !g.level_solved; ++i) h.tick();
        return true;
    }
    // Ticks until `handler` is installed (at most `limit` ticks); returns the ticks taken.
    int until(const std::string& handler, int limit = 4000) {
        for (int i = 0; i < limit; ++i) {
            if (has(handler)) return i;
            h.tick();
        }
        ADD_FAILURE() << handler << " never installed";
        return limit;
    }
    int count(const std::string& sound) const {
        int n = 0;
        for (const std::string& s : h.audio.played()) n += (s == sound);
        return n;
    }

    Harness h;
    Main& g;
};

}  // namespace vx::test
