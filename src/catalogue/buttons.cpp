// The level button sets. Their wiring on the level scene is play/action_input.cpp.

#include "catalogue/buttons.h"

#include "catalogue/levels.h"

namespace vx {

int ButtonSet::handlerCount() const {
    int n = ball ? 1 : 0;
    for (bool b : pot) n += b ? 1 : 0;
    for (bool b : tool) n += b ? 1 : 0;
    return n;
}

ButtonSet buttonSet(int32_t lvl) {
    const LevelRecord* r = findLevelRecord(lvl);
    return r ? buttonSetFor(lvl, r->elements) : ButtonSet{};
}

ButtonSet buttonSetFor(int32_t lvl, std::span<const int32_t> elements) {
    ButtonSet set;
    set.pot = potSlotsShown(lvl, elements);
    for (int32_t e : elements)
        if (const ToolRow* t = toolByElement(e)) set.tool[static_cast<size_t>(t->button)] = true;
    // Level 1 offers no tool and level 12 only the watering can: nothing to take off there.
    set.ball = lvl != 1 && lvl != 12;
    return set;
}

}  // namespace vx
