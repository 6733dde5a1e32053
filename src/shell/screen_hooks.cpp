// Stand-ins for the builders and exits of screens that live in their own files. Start-up and
// the back key call them by these names; when a screen is built, its file defines its
// function and the stand-in here is deleted. Until then each does the part of its exit that
// the screen frame gives (the clip, the overlay, the counter of the next screen).

#include "catalogue/main.h"

namespace vx {

// The logo splash comes with its own screen; start-up goes no further until then.
void Main::initTKGame() {}

// The title intro: until it is built, the screen state moves on as its tick 0 would, so a
// second back key leaves the game.
void Main::initIntro() { backstatus = BACK_MENU; }

// The milestone interlude: until it is built, the game goes on as the interlude's end does,
// with the next level on a fresh scene (or the title intro after level 100). The level's exit
// still adds 1 to pauzetel after this call, so the entry starts at its tick 0.
void Main::initTussen99() {
    if (lvl <= endlvl) {
        backstatus = BACK_LEVEL;
        initTheScene();
        pauzetel = -1;
    } else {
        initIntro();
    }
}

void Main::leaveInfoByBackKey() {
    dropScreen(true);
    pauzetel = 0;
}

void Main::leaveConfigByBackKey() {
    dropScreen(true);
    pauzetel = 0;
}

void Main::leaveBallsByBackKey() {
    dropScreen(true);
    pauzetel = 0;
}

void Main::leaveEndByBackKey() {
    dropScreen(false);
    pauzetel = -1;
    initIntro();
}

}  // namespace vx
