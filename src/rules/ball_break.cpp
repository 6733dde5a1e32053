// The ball break: the flame found a burnt region. The level starts again from its start ball
// as after the restart button, but with the breaking sound, and the ball stays hidden in the
// box for 26 ticks before it rises.

#include "catalogue/main.h"

namespace vx {

void Main::flameBalKappot() {
    breakLevelReset();
    if (sndBreak && soundon && !isdeactivated) platform.audio.play(sndBreak, 0);
    pauzetel = 0;
    breakRestartRise();
}

}  // namespace vx
