// A window asks the renderer for a frame only while the stage's look changes, and once more
// after it stood still (the renderer may draw a still picture better than it drew it moving).
// That shows the same as asking after every tick only if the renderer, asked again with the look
// the same and its last frame drawing nothing, draws nothing either: held here through the
// opening screens, the level select and a level's hint replay, drawn as a window draws.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/display.h"
#include "platform/sdl/offscreen.h"
#include "shell/screen_table.h"
#include "support/harness.h"

namespace vx::sdl {
namespace {

struct Window {
    test::Harness& h;
    Offscreen out{h.library, 540, 960};
    StageLook look;
    bool drew = true;
    int asked = 0, ticks = 0;
    explicit Window(test::Harness& harness) : h(harness) {
        out.renderer().setSkipUnchangedFrames(true);
        out.renderer().setDrawChangedRegions(true);
    }
    // One tick and its frame; fails when a frame the window would not ask for draws.
    void tick() {
        h.tick();
        ++ticks;
        const bool changed = look.changed(h.stage);
        const bool wanted = changed || drew;
        drew = out.renderer().draw(h.stage);
        asked += wanted ? 1 : 0;
        ASSERT_TRUE(wanted || !drew) << "tick " << h.ticker.ticks() << " drew a frame the look "
                                     << "did not ask for";
    }
};

TEST(WindowFrames, AFrameTheLookDoesNotAskForWouldDrawNothing) {
    test::Harness h;
    Window w(h);
    ASSERT_TRUE(w.out.ok()) << SDL_GetError();
    // The splash, the short pause, the title intro and the level select standing still.
    for (int t = 0; t < 900; ++t) ASSERT_NO_FATAL_FAILURE(w.tick());
    ASSERT_EQ(h.game->backstatus, BACK_MENU);
    // A level: its entry, a hint played through, and the wait after it.
    h.game->startAtLevel(12);
    for (int t = 0; t < 60; ++t) ASSERT_NO_FATAL_FAILURE(w.tick());
    ASSERT_TRUE(h.press("buttonhint"));
    h.release(-1e9, -1e9);
    for (int t = 0; t < 3000 && !h.ticker.has("resetnahintLoop"); ++t)
        ASSERT_NO_FATAL_FAILURE(w.tick());
    for (int t = 0; t < 200; ++t) ASSERT_NO_FATAL_FAILURE(w.tick());
    // Still screens are most of it: the window leaves the renderer alone then.
    EXPECT_LT(w.asked, w.ticks * 3 / 4) << w.asked << " of " << w.ticks;
}

}  // namespace
}  // namespace vx::sdl
