#pragma once
// A level open for play on the little scene of play_fixture.h, driven through its buttons.

#include <gtest/gtest.h>

#include <string>

#include "play/play_fixture.h"

namespace vx::test {

// A level set up on the little scene and open for play, as the attempt start leaves it: its
// buttons wired, back and hint shown, restart hidden, the ball at rest, the level loop
// installed and one idle tick of it run.
struct LevelInPlay {
    PlayScene s;
    Main& m;
    Harness& h;

    explicit LevelInPlay(int level) : m(s.m), h(s.h) {
        m.lvl = level;
        m.setup_Level();
        m.setup_buttons();
        s.ball().x = m.s1x;
        s.ball().y = m.s1y;
        m.scene.buttonback->shown = true;
        m.scene.buttonhint->shown = true;
        m.scene.buttonrestart->shown = false;
        for (int k = 1; k <= 5; ++k) m.scene.verf[static_cast<size_t>(k)]->shown = true;
        h.ticker.add("levelLoop", [this] { m.levelLoop(); });
        h.tick();
        h.audio.clearLog();
    }

    bool press(int32_t code) { return h.stage.pressClip(s.clip(buttonFor(code))); }
    // Presses and plays the action out; the ticks from its t 0 to its test, both included.
    int act(int32_t code) {
        EXPECT_TRUE(press(code)) << "button of code " << code << " took no press";
        int n = 0;
        while (n < 100) {
            h.tick();
            ++n;
            if (!m.toolgekozen || m.level_solved) break;
        }
        return n;
    }
    Clip& clip(const std::string& path) { return s.clip(path); }
};

}  // namespace vx::test
