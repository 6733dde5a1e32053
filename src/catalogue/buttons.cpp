// The level button sets and their wiring.

#include "catalogue/buttons.h"

#include <string>

#include "catalogue/levels.h"
#include "catalogue/main.h"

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

namespace {

using Handler = void (Main::*)(TouchEvent&);

struct Wiring {
    Handler fn;
    const char* name;
};

constexpr std::array<Wiring, kPotSlotCount + 1> kPotHandlers = {{
    {nullptr, ""},
    {&Main::onVerf1ClickEvent, "onVerf1ClickEvent"},
    {&Main::onVerf2ClickEvent, "onVerf2ClickEvent"},
    {&Main::onVerf3ClickEvent, "onVerf3ClickEvent"},
    {&Main::onVerf4ClickEvent, "onVerf4ClickEvent"},
    {&Main::onVerf5ClickEvent, "onVerf5ClickEvent"},
}};

constexpr std::array<Wiring, kToolCount + 1> kToolHandlers = {{
    {nullptr, ""},
    {&Main::onTool1ClickEvent, "onTool1ClickEvent"},
    {&Main::onTool2ClickEvent, "onTool2ClickEvent"},
    {&Main::onTool3ClickEvent, "onTool3ClickEvent"},
    {&Main::onTool4ClickEvent, "onTool4ClickEvent"},
    {&Main::onTool5ClickEvent, "onTool5ClickEvent"},
    {&Main::onTool6ClickEvent, "onTool6ClickEvent"},
    {&Main::onTool7ClickEvent, "onTool7ClickEvent"},
    {&Main::onTool8ClickEvent, "onTool8ClickEvent"},
    {&Main::onTool9ClickEvent, "onTool9ClickEvent"},
    {&Main::onTool10ClickEvent, "onTool10ClickEvent"},
    {&Main::onTool11ClickEvent, "onTool11ClickEvent"},
    {&Main::onTool12ClickEvent, "onTool12ClickEvent"},
    {&Main::onTool13ClickEvent, "onTool13ClickEvent"},
    {&Main::onTool14ClickEvent, "onTool14ClickEvent"},
    {&Main::onTool15ClickEvent, "onTool15ClickEvent"},
    {&Main::onTool16ClickEvent, "onTool16ClickEvent"},
    {&Main::onTool17ClickEvent, "onTool17ClickEvent"},
    {&Main::onTool18ClickEvent, "onTool18ClickEvent"},
    {&Main::onTool19ClickEvent, "onTool19ClickEvent"},
    {&Main::onTool20ClickEvent, "onTool20ClickEvent"},
    {&Main::onTool21ClickEvent, "onTool21ClickEvent"},
    {&Main::onTool22ClickEvent, "onTool22ClickEvent"},
    {&Main::onTool23ClickEvent, "onTool23ClickEvent"},
    {&Main::onTool24ClickEvent, "onTool24ClickEvent"},
    {&Main::onTool25ClickEvent, "onTool25ClickEvent"},
}};

constexpr Wiring kBalHandler = {&Main::onBalClickEvent, "onBalClickEvent"};

}  // namespace

void Main::setup_buttons() {
    if (!scene.bound()) return;
    for (int n = 1; n <= kToolCount; ++n) scene.toolbutton[static_cast<size_t>(n)]->shown = false;
    const ButtonSet set = buttonSet(lvl);
    for (int k = 1; k <= kPotSlotCount; ++k) {
        const auto K = static_cast<size_t>(k);
        if (set.pot[K]) wire(*scene.verfbutton[K], kPotHandlers[K].name, kPotHandlers[K].fn);
    }
    for (int n = 1; n <= kToolCount; ++n) {
        const auto N = static_cast<size_t>(n);
        if (!set.tool[N]) continue;
        wire(*scene.toolbutton[N], kToolHandlers[N].name, kToolHandlers[N].fn);
        scene.toolbutton[N]->shown = true;
    }
    if (set.ball) wire(*scene.balbutton, kBalHandler.name, kBalHandler.fn);
}

void Main::remove_buttons() {
    if (!scene.bound()) return;
    const ButtonSet set = buttonSet(lvl);
    for (int k = 1; k <= kPotSlotCount; ++k) {
        const auto K = static_cast<size_t>(k);
        if (set.pot[K]) unwire(*scene.verfbutton[K], kPotHandlers[K].name);
    }
    for (int n = 1; n <= kToolCount; ++n) {
        const auto N = static_cast<size_t>(n);
        if (set.tool[N]) unwire(*scene.toolbutton[N], kToolHandlers[N].name);
    }
    if (set.ball) unwire(*scene.balbutton, kBalHandler.name);
}

}  // namespace vx
