// The garden levels' dips: sowing grass seed, planting flowers and clearing the garden. The
// pots act by their pot slot; none of them paints a region.

#include "rules/dip_steps.h"
#include "rules/garden_parts.h"

namespace vx::rules::detail {

namespace {

using enum Part;

void sowLevel12(GrowthState& g, Ball& bal) {
    if (g.graslen != 0) return;
    g.graslen = 1;
    bal.show(zaad);  // its frame stays the 1 of the set-up
}

void sowTwoZones(bool helm, GrowthState& g, Ball& bal) {
    bool sown = false;
    if (g.graslen == 0) g.graslen = 1, sown = true;
    if (g.graslen2 == 0 && !helm) g.graslen2 = 1, sown = true;
    if (!sown) return;
    bal.setFrame(zaad, seedFrame(g.graslen, g.graslen2));
    bal.show(zaad);
}

void sowLevel45(bool helm, bool riemb, GrowthState& g, Ball& bal) {
    if (g.graslen == 0) {
        g.graslen = 1;
        bal.setFrame(zaad, 4);
        bal.show(zaad);
    }
    if (!helm && g.graslen2 == 0) {
        g.graslen2 = 1;
        bal.setFrame(zaad2, 1);
        bal.show(zaad2);
    }
    if (!riemb) {
        bool sown = false;
        if (g.graslenb == 0) g.graslenb = 1, sown = true;
        if (!helm && g.graslenb2 == 0) g.graslenb2 = 1, sown = true;
        if (sown) {
            bal.setFrame(zaadb, seedFrame(g.graslenb, g.graslenb2));
            bal.show(zaadb);
        }
    }
}

void plant(int32_t& len, Part patch, Ball& bal) {
    if (len != 0) return;  // a flower pot never resets growth
    len = 1;
    bal.setFrame(patch, 1);
    bal.show(patch);
}

void flowers(bool white, bool helm, GrowthState& g, Ball& bal) {
    forOpenPatches(helm, g, [&](const FlowerPatch& p, int32_t& len) {
        if (p.white == white) plant(len, p.part, bal);
    });
}

// Returns true when the list of counted moves is emptied.
bool clear(bool withFlowers, bool helm, bool riemb, GrowthState& g, Ball& bal) {
    const bool clearsMoves = !helm && !riemb;
    if (!helm) {
        g.graslen = 0;
        g.graslen2 = 0;
        bal.hide(zaad);
        bal.hide(gras);
        bal.hide(gras2);
    } else {
        g.graslen = 0;
        bal.hide(zaad);
        bal.hide(gras);
        // Zone 2 stays and is now pictured alone; its picture may have been out of date under
        // the whole-ball grass frame.
        if (g.graslen2 == 1) {
            bal.setFrame(zaad, 3);
            bal.show(zaad);
        } else if (g.graslen2 >= 2) {
            bal.setFrame(gras2, g.graslen2 - 1);
            bal.show(gras2);
        }
    }
    if (withFlowers)
        forOpenPatches(helm, g,
                       [&](const FlowerPatch& p, int32_t& len) { uproot(len, p.part, bal); });
    return clearsMoves;
}

}  // namespace

bool gardenDip(int32_t lvl, int32_t slot, const WornFlags& worn, GrowthState& g, Ball& bal) {
    const bool helm = worn.used_helm;
    const bool riemb = worn.used_riemb;
    switch (lvl) {
        case 12:
            if (slot == 4) sowLevel12(g, bal);
            return false;
        case 17:
            if (slot == 4) sowTwoZones(helm, g, bal);
            return false;
        case 27:
            if (slot == 1)
                sowTwoZones(helm, g, bal);
            else if (slot == 4)
                return clear(false, helm, riemb, g, bal);
            return false;
        case 45:
            if (slot == 4) sowLevel45(helm, riemb, g, bal);
            return false;
        case 35:
        case 53:
        case 62:
        case 73:
        case 83:
        case 95:
            // Only level 95 has a clearing pot in slot 4; the others offer no pot there, but
            // the rules are a model the solver and the tests drive directly. A slot-4 dip
            // clears in all six (the Part's dispatch table), the flower patches only in 95
            // (its clearing step 4).
            switch (slot) {
                case 1: sowTwoZones(helm, g, bal); break;
                case 2: flowers(true, helm, g, bal); break;
                case 3: flowers(false, helm, g, bal); break;
                case 4: return clear(lvl == 95, helm, riemb, g, bal);
                default: break;
            }
            return false;
        default: return false;
    }
}

}  // namespace vx::rules::detail
