// The watering can: every sown zone and planted patch that no worn tool covers grows by one
// stage, then the grass and seed pictures follow the new stages.

#include "rules/garden_parts.h"
#include "rules/rules.h"

namespace vx::rules {

namespace {

using enum Part;

// Grass: 0 stays bare, 1 -> 2, 2 -> 3, 3 and 4 -> 4.
int32_t grown(int32_t s) { return s == 0 ? 0 : (s >= 3 ? 4 : s + 1); }

// Flowers: 1 -> 2, 2 -> 3, and a flower at 3 is gone.
void growFlower(int32_t& len, Part patch, Ball& bal) {
    if (len <= 0) return;
    // Stage 3 is the last: watering a patch there uproots it, so its counter returns to 0 and a
    // flower pot can plant it again.
    if (len >= 3) {
        detail::uproot(len, patch, bal);
        return;
    }
    ++len;
    bal.setFrame(patch, len);
}

void waterLevel12(GrowthState& g, Ball& bal) {
    const int32_t before = g.graslen;
    if (before == 0) return;
    g.graslen = grown(before);
    bal.hide(zaad);
    // The frame trails the stage by one: seed at 1 grows to 2 and shows frame 1, and full growth
    // at 4 shows frame 3.
    bal.setFrame(gras, g.graslen - 1);
    bal.show(gras);
}

void waterTwoZones(bool helm, bool withFlowers, GrowthState& g, Ball& bal) {
    g.graslen = grown(g.graslen);
    if (!helm) g.graslen2 = grown(g.graslen2);
    // All three pictures go first, because which of them stand for the zones depends on both new
    // stages.
    bal.hide(zaad);
    bal.hide(gras);
    bal.hide(gras2);
    const int32_t z1 = g.graslen, z2 = g.graslen2;
    if (z1 == z2 && z1 >= 2) {
        bal.setFrame(gras, z1 - 1);  // the whole-ball grass; gras2 keeps its old frame
        bal.show(gras);
    } else {
        if (z1 >= 2) {
            // Zone 1 alone uses frames 4 to 6 of the picture whose frames 1 to 3 show both zones
            // at one stage.
            bal.setFrame(gras, z1 + 2);
            bal.show(gras);
        }
        if (z2 >= 2) {
            bal.setFrame(gras2, z2 - 1);
            bal.show(gras2);
        } else if (z2 == 1) {
            bal.setFrame(zaad, 3);
            bal.show(zaad);
        }
    }
    if (!withFlowers) return;
    detail::forOpenPatches(
        helm, g, [&](const FlowerPatch& p, int32_t& len) { growFlower(len, p.part, bal); });
}

void waterLevel45(bool helm, bool riemb, GrowthState& g, Ball& bal) {
    if (g.graslen >= 1) {
        g.graslen = grown(g.graslen);
        bal.hide(zaad);
        bal.setFrame(gras, g.graslen + 5);
        bal.show(gras);
    }
    if (!helm && g.graslen2 >= 1) {
        g.graslen2 = grown(g.graslen2);
        bal.hide(zaad2);
        bal.setFrame(gras2, g.graslen2 + 2);
        bal.show(gras2);
    }
    // The fourth zone lies under both tools, so either one stops its growth.
    if (!helm && !riemb && g.graslenb2 >= 1) {
        g.graslenb2 = grown(g.graslenb2);
        bal.hide(zaadb);
        bal.setFrame(grasb2, g.graslenb2 - 1);
        bal.show(grasb2);
    }
    if (!riemb && g.graslenb >= 1) {
        g.graslenb = grown(g.graslenb);
        bal.hide(zaadb);
        bal.setFrame(grasb, g.graslenb - 1);
        bal.show(grasb);
    }
    // Both blocks above hide the shared seed picture, so this must come last. With only the helmet
    // worn and both zones at seed, graslenb grows to 2, graslenb2 stays 1, and the seed returns at
    // frame 3.
    if (g.graslenb == 1 || g.graslenb2 == 1) {
        bal.setFrame(zaadb, detail::seedFrame(g.graslenb, g.graslenb2));
        bal.show(zaadb);
    }
}

}  // namespace

void water(int32_t lvl, const WornFlags& worn, GrowthState& growth, Ball& bal) {
    switch (lvl) {
        case 12: waterLevel12(growth, bal); break;
        case 17:
        case 27: waterTwoZones(worn.used_helm, false, growth, bal); break;
        case 45: waterLevel45(worn.used_helm, worn.used_riemb, growth, bal); break;
        case 35:
        case 53:
        case 62:
        case 73:
        case 83:
        case 95: waterTwoZones(worn.used_helm, true, growth, bal); break;
        default: break;
    }
}

}  // namespace vx::rules
