// Stand-ins for the builders and teardowns of screens that are not built yet. Start-up, the
// screen table and the other screens call them by these names; when a screen is built, its
// own file defines its functions and the stand-ins here go. Until then each does what its
// screen frame gives (the clip, the overlay) and the game goes on as the screen's exit would.

#include "catalogue/main.h"

namespace vx {

// The milestone interlude: until it is built, the game goes on as the interlude's end does,
// with the next level on a fresh scene or, after level 100, the end screen with the end song. The
// level's exit still adds 1 to pauzetel after this call, so the entry and the end screen both start
// at their tick 0.
void Main::initTussen99() {
    if (lvl <= endlvl) {
        backstatus = BACK_LEVEL;
        initTheScene();
        pauzetel = -1;
    } else {
        backstatus = BACK_END;
        startSong(Song::End);
        initEindscherm();
        pauzetel = -1;
    }
}

}  // namespace vx
