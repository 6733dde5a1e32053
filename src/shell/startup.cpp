// Start-up, the application's lifecycle and the back key.

#include <algorithm>

#include "game/main.h"
#include "shell/screen_table.h"

namespace vx {

void Main::init() {
    // Runs once: the platform calls init when Main's clip goes on the stage.
    if (initDone) return;
    initDone = true;
    Platform& p = platform;

    // Immersive full screen, content under the display cut-out.
    if (p.display.available()) p.display.setImmersive();

    // The platform never scales our content and its origin is the top-left corner, and touches
    // arrive as points: that is how our Stage always works, so there is nothing to set.

    // The game is portrait whatever the device reports: width is the shorter side.
    int w = p.display.fullScreenWidth(), h = p.display.fullScreenHeight();
    stageWidth = std::min(w, h);
    stageHeight = std::max(w, h);
    if (p.display.available()) {
        w = p.display.metricsWidth();
        h = p.display.metricsHeight();
        stageWidth = std::min(w, h);
        stageHeight = std::max(w, h);
        // A failed inset query is ignored and leaves topcutout at 0.
        topcutout = p.display.topCutout().value_or(0);
    }

    // Buttons at the edges move in further when a cut-out eats into the top.
    boordfactor = 1;
    if (topcutout > 50) boordfactor = 1.75;

    p.audio.setAmbientMode();
    isdeactivated = false;

    p.app.onDeactivate = [this] { handleDeactivate(); };
    p.app.onActivate = [this] { handleActivate(); };
    p.app.onBackKey = [this] { return onKeyDown(); };

    p.stage.background = 0x171D25;

    readStore();
    createSounds();

    initTKGame();
}

void Main::handleDeactivate() {
    isdeactivated = true;
    stopMusic();
}

void Main::handleActivate() {
    isdeactivated = false;
    restartSongOfState();
}

// The back key, by the screen table's row of the screen state. Returns whether the key was
// swallowed; when it is not, the application has been asked to exit.
bool Main::onKeyDown() {
    const ScreenStateRow* row = screenStateRow(backstatus);
    switch (row ? row->back : BackKey::Exit) {
        case BackKey::Exit: platform.app.exit(); return false;
        case BackKey::Swallow: return true;
        case BackKey::Leave: {
            const int32_t state = backstatus;
            backstatus = BACK_MENU;
            // A level is left only while its back button shows: not during the entry, a rise
            // after a restart or a break, hint playback, the solved pause or sequence, or the
            // exit, nor in the tick between its back button and the title intro.
            if (row->leaves && !(this->*row->leaves)()) {
                backstatus = state;
                return true;
            }
            leaveScreenOfState(state);
            return true;
        }
    }
    return true;
}

}  // namespace vx
