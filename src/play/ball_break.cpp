// The ball break: the flame found a burnt region. The level starts again from its start ball
// as after the restart button, but with the breaking sound, and the ball stays hidden in the
// box for 26 ticks before it rises.

#include "game/main.h"

namespace vx {

void Main::flameBalKappot() {
    breakLevelReset();         // as the restart button: play stops, the level is set up again
    playLevelSound(sndBreak);  // sound effects on and the game in the foreground
    pauzetel = 0;              // the restart rise counts from 0, not the button's 25
    breakRestartRise();        // the ball hidden, then restart_Level from the next tick
}

}  // namespace vx
