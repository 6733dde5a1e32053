// The ball after a dip (t 13): which parts show again, with the display frames the submersion
// gave to worn parts and shape children set back, and the ball upright again in the hand
// levels. It is derived afresh from what the level offers, what is worn, the layer order and
// the garden's growth; colour and growth frames are never written here. The rows stand in
// dip_steps.cpp, each family's beside the rows that took its parts under.

#include "game/main.h"
#include "play/dip_steps.h"

namespace vx {

void Main::dipRestore() {
    const play::DipFacts facts = play::dipFacts(*this);
    for (const play::DipStep& step : play::restoreSteps()) play::runDipStep(*this, facts, step);
}

}  // namespace vx
