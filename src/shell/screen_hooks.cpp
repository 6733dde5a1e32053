// Stand-ins for the builders and exits of screens that live in their own files. Start-up and
// the back key call them by these names; when a screen is built, its file defines its
// function and the stand-in here is deleted. Until then each does the part of its exit that
// the screen frame gives (the clip, the overlay, the counter of the next screen).

#include "catalogue/main.h"

namespace vx {

// The logo splash comes with its own screen; start-up goes no further until then.
void Main::initTKGame() {}

void Main::leaveLevelByBackKey() {
    stopMusic();
    dropScreen(false);
    scene = LevelSceneClips{};
    pauzetel = -1;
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
}

}  // namespace vx
