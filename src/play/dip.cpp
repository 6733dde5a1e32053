// The dip: the ball's trip to the pot of slot `toolnr` and back, and what it looks like while
// it sits in the paint. What a dip paints is decided by the dip rules alone; everything here is
// display (shown flags, display frames, the depth and the turn).

#include "game/main.h"
#include "play/dip_steps.h"
#include "play/level_play.h"

namespace vx {

using play::ballClip;

namespace {

Clip* potClip(Main& m, int32_t slot) {
    if (slot < 1 || slot > 5) return nullptr;
    return m.scene.verf[static_cast<size_t>(slot)];
}

// The ease-out fraction of the trips: 0, .36, .64, .84, .96, 1 over k = 0..5.
double tripFraction(int32_t k) { return Main::myEaseOut(k, 0, 1, 5); }

}  // namespace

void Main::scaleupVerf() {
    if (Clip* pot = potClip(*this, toolnr)) {
        pot->scaleX = 1.15 * xscale;
        pot->scaleY = 1.15 * yscale;
    }
}

void Main::scaledownVerf() {
    if (Clip* pot = potClip(*this, toolnr)) {
        pot->scaleX = xscale;
        pot->scaleY = yscale;
    }
}

int32_t Main::dipHover() const {
    // Standing on its feet the ball hovers higher, less so the higher the feet stage.
    if (level_met_voet && (used_voetl || used_voetghost)) {
        if (voetlenl == 1) return 180;
        if (voetlenl == 2) return 140;
        if (voetlenl == 3) return 120;
    }
    return 90;
}

void Main::dipTrip() {
    const int32_t t = movetotoolteller;
    Clip& ball = ballClip(*this);
    const double hoverY = tooly - dipHover();
    if (t >= play::kActionStart && t < play::kDipUnder) {
        const double e = tripFraction(t);
        ball.x = s1x + e * (toolx - s1x);
        ball.y = s1y + e * (hoverY - s1y);
    } else if (t >= play::kDipUp && t <= play::kActionEnd) {
        const double e = tripFraction(t - play::kDipUp);
        ball.x = toolx + e * (s1x - toolx);
        ball.y = hoverY - e * (hoverY - s1y);
    }
}

void Main::dipSubmerge() {
    // The sound: paint, or seed in the garden levels (their clearing pot in slot 4 or 5 sounds
    // as paint, but where the seed pot is the only pot, in slot 4, it sounds as seed).
    if (!level_met_gras) {
        playLevelSound(sndPaint);
    } else if (seedPotInSlot4(lvl)) {
        playLevelSound(sndZaad);
    } else {
        playLevelSound(toolnr > 3 ? sndPaint : sndZaad);
    }
    // Then the parts go under family by family, and the pot grows.
    const play::DipFacts facts = play::dipFacts(*this);
    for (const play::DipStep& step : play::submergeSteps()) play::runDipStep(*this, facts, step);
    scaleupVerf();
}

}  // namespace vx
