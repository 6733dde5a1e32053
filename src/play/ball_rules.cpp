// The ball rules on the game object: a dip, the watering can, a flame and the acceptance test
// run the plain rules (rules/rules.h) on Main's own families and its ball.

#include "catalogue/level_setup.h"
#include "game/main.h"
#include "rules/rules.h"

namespace vx {

void Main::verfBal() {
    // A slot past the end of a short element list holds nothing.
    const int32_t pot = potTableEntry(verfArray, toolnr);
    LayerState& layers = *this;
    if (rules::dip(lvl, toolnr, pot, *this, *this, layers, bal)) level_action.clear();
}

void Main::waterBal() { rules::water(lvl, *this, *this, bal); }

void Main::flameBal() {
    if (rules::flame(lvl, *this, bal)) flameBalKappot();
}

bool Main::testsolution() const { return rules::accepted(lvl, *this, *this, bal); }

}  // namespace vx
