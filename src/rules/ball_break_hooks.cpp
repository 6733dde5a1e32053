// Stand-ins for the two hooks of the ball break until the level play's reset fills them
// (src/play/reset.cpp takes them over; this file then goes). They do what the landed pieces
// allow: stop the level loop, bring the pot to rest, clear the hint counters, hide the ball.

#include "catalogue/main.h"

namespace vx {

void Main::breakLevelReset() {
    removeTick("levelLoop");
    scaledownVerf();
    restartbezig = true;
    solindex = 0;
    solutionwacht = 0;
}

void Main::breakRestartRise() {
    if (Clip* v = bal.view()) v->shown = false;
}

}  // namespace vx
