// A click on an action button in the desktop window plays the same action as a press in the
// headless harness: the same ticks, the same ball, the same counted move.

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/input.h"
#include "support/little_scene.h"

namespace vx::sdl {
namespace {

using test::PlayScene;

// Level `lvl` open for play on the little test scene.
void open(PlayScene& s, int lvl) {
    s.m.lvl = lvl;
    s.m.setup_Level();
    s.m.setup_buttons();
    for (int k = 1; k <= 5; ++k) s.m.scene.verf[static_cast<size_t>(k)]->shown = true;
    s.ball().x = s.m.s1x;
    s.ball().y = s.m.s1y;
    s.h.ticker.add("levelLoop", [&s] { s.m.levelLoop(); });
}

SDL_Event mouse(Uint32 type, double x, double y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(y);
    return e;
}

TEST(ActionPress, AClickInTheWindowPlaysWhatAHarnessPressPlays) {
    for (const char* button : {"verfbutton2", "toolbutton4", "balbutton"}) {
        SCOPED_TRACE(button);
        PlayScene byHarness, byClick;
        open(byHarness, 4);
        open(byClick, 4);
        byHarness.h.tick();
        byClick.h.tick();
        if (std::string(button) == "balbutton") {  // something worn to take off
            byHarness.m.pressAction(24);
            byClick.m.pressAction(24);
            byHarness.h.tick();
            byClick.h.tick();
        }

        ASSERT_TRUE(byHarness.h.stage.pressClip(byHarness.clip(button)));

        // The window shows the stage at twice its size, 10 pixels in.
        InputMapper mapper(byClick.h.stage, byClick.h.app);
        mapper.setGeometry(1, 1, 10, 10, 1100, 1940, 2);
        double cx = 0, cy = 0;
        byClick.clip(button).stageTransform().apply(0, 0, cx, cy);
        mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, 10 + 2 * cx, 10 + 2 * cy));
        mapper.handle(mouse(SDL_MOUSEBUTTONUP, 10 + 2 * cx, 10 + 2 * cy));
        EXPECT_EQ(byClick.m.toolnr, byHarness.m.toolnr);
        EXPECT_TRUE(byClick.m.toolgekozen);

        for (int i = 0; i < 19; ++i) {
            byHarness.h.tick();
            byClick.h.tick();
            EXPECT_DOUBLE_EQ(byClick.ball().x, byHarness.ball().x) << i;
            EXPECT_DOUBLE_EQ(byClick.ball().y, byHarness.ball().y) << i;
        }
        EXPECT_TRUE(byClick.m.bal.sameState(byHarness.m.bal));
        EXPECT_EQ(byClick.m.level_action, byHarness.m.level_action);
        EXPECT_EQ(byClick.m.last_tool(), byHarness.m.last_tool());
        EXPECT_EQ(byClick.h.audio.played(), byHarness.h.audio.played());
        EXPECT_FALSE(byClick.m.toolgekozen);
    }
}

}  // namespace
}  // namespace vx::sdl
