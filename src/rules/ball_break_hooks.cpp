// Stand-ins for the two hooks of the ball break, used until the level play's reset
// (src/play/reset.cpp) defines them: its definitions take their place at link time, and this
// file can then go. They do what the catalogue's pieces allow: stop the level, bring the pot
// to rest, set the level up again and clear the hint counters; no reveal and no rise.

#include "catalogue/main.h"

namespace vx {

[[gnu::weak]] void Main::breakLevelReset() {
    for (Clip* b : {scene.buttonback, scene.buttonhint, scene.buttonrestart})
        if (b) b->shown = false;
    remove_buttons();
    removeTick("levelLoop");
    scaledownVerf();
    setup_Level();
    restartbezig = true;
    solindex = 0;
    solutionwacht = 0;
}

[[gnu::weak]] void Main::breakRestartRise() {
    if (scene.bal) scene.bal->shown = false;
}

}  // namespace vx
