// The flame thrower (levels 25 and 54): it burns every region of its flame order that no worn
// tool covers; a burnt region found uncovered breaks the ball.

#include "rules/rules.h"

namespace vx::rules {

namespace {

using enum Part;

struct FlameStep {
    Part region;
    ToolMask covers;
};

// The regions one flame visits, in order, with the worn tools that cover them.
constexpr FlameStep kFlame25[] = {
    {b1, 0},
    {stip1, bit(Tool::spin)},
    {stip2, bit(Tool::spin)},
};
constexpr FlameStep kFlame54[] = {
    {b1, 0},
    {stip1, bit(Tool::spin)},
    {b2, bit(Tool::helm)},
    {stip2, bit(Tool::helm) | bit(Tool::spin)},
};

template <size_t N>
bool burn(const FlameStep (&order)[N], ToolMask worn, Ball& bal) {
    for (const FlameStep& s : order) {
        if (worn & s.covers) continue;
        const int32_t f = bal.frame(s.region);
        if (!colour::canBurn(f)) return true;  // the later regions are not visited
        bal.setFrame(s.region, colour::burn(f));
    }
    return false;
}

}  // namespace

bool flame(int32_t lvl, const WornFlags& worn, Ball& bal) {
    switch (lvl) {
        case 25: return burn(kFlame25, wornMask(worn), bal);
        case 54: return burn(kFlame54, wornMask(worn), bal);
        default: return false;
    }
}

}  // namespace vx::rules
