// Stand-ins for the builders and teardowns of screens that are not built yet. Start-up, the
// screen table and the other screens call them by these names; when a screen is built, its
// own file defines its functions and the stand-ins here go. Until then each does what its
// screen frame gives (the clip, the overlay) and the game goes on as the screen's exit would.

#include "catalogue/main.h"

namespace vx {

// Settings, info and the balls gallery as the level select opens them: until they are built,
// an empty screen in their state, which the back key leaves for a fresh level select.
void Main::onConfigClickEvent(TouchEvent&) {
    backstatus = BACK_CONFIG;
    tearDownLevelSelect();
    removeFadeOverlay();
}
void Main::onInfoClickEvent(TouchEvent&) {
    backstatus = BACK_INFO;
    tearDownLevelSelect();
    removeFadeOverlay();
}
void Main::onStarsClickEvent(TouchEvent&) {
    backstatus = BACK_BALLS;
    tearDownLevelSelect();
    removeFadeOverlay();
}

// The milestone interlude: until it is built, the game goes on as the interlude's end does,
// with the next level on a fresh scene (or, after level 100, the title intro as the end
// screen's back leads there). The level's exit still adds 1 to pauzetel after this call, so
// the entry and the intro both start at their tick 0.
void Main::initTussen99() {
    if (lvl <= endlvl) {
        backstatus = BACK_LEVEL;
        initTheScene();
        pauzetel = -1;
    } else {
        backstatus = BACK_MENU;
        initIntro();
        pauzetel = -2;
    }
}

// Settings, info and the balls gallery take an overlay still up with them; the end screen
// stops its song and leaves an overlay to the title intro.
void Main::tearDownConfig() { dropScreen(true); }
void Main::tearDownInfo() { dropScreen(true); }
void Main::tearDownBalls() { dropScreen(true); }
void Main::tearDownEndScreen() {
    stopMusic();
    dropScreen(false);
}

}  // namespace vx
