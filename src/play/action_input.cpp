// The action buttons of the level scene, their wiring and the tool stack. A press only opens an
// action when none runs; the level loop decides at the action's first tick what the code does.

#include <array>
#include <string>

#include "catalogue/buttons.h"
#include "game/main.h"
#include "rules/actions.h"

namespace vx {

// Turns touches on the level's pot, tool and ball buttons into one pending action on Main, and
// attaches or detaches those buttons per level. Each click handler ignores its event and hands a
// fixed code to pressAction, which stores it in toolnr with the action's tick count at 0; further
// presses are dropped for as long as toolgekozen is true. Because handlers carry no argument for
// their button, two tables pair each button number with its handler and that handler's name.
// setup_buttons and remove_buttons both work out the button set from lvl, so a level's buttons
// must be removed while lvl still has the value they were set up with.
void Main::pressAction(int32_t code) {
    if (toolgekozen) return;  // one action at a time: the press is dropped, not queued
    toolgekozen = true;
    // The dip reads this count as its time t, so a value left from the action before would start
    // the new trip part way through.
    movetotoolteller = 0;
    // For a dip, the display code compares this with pot slots 1 to 5 to find the pot to enlarge,
    // so the code and the slot number have to agree.
    toolnr = code;
}

void Main::onVerf1ClickEvent(TouchEvent&) { pressAction(action::dip(1)); }
void Main::onVerf2ClickEvent(TouchEvent&) { pressAction(action::dip(2)); }
void Main::onVerf3ClickEvent(TouchEvent&) { pressAction(action::dip(3)); }
void Main::onVerf4ClickEvent(TouchEvent&) { pressAction(action::dip(4)); }
void Main::onVerf5ClickEvent(TouchEvent&) { pressAction(action::dip(5)); }

void Main::onTool1ClickEvent(TouchEvent&) { pressAction(action::toolButton(1)); }
void Main::onTool2ClickEvent(TouchEvent&) { pressAction(action::toolButton(2)); }
void Main::onTool3ClickEvent(TouchEvent&) { pressAction(action::toolButton(3)); }
void Main::onTool4ClickEvent(TouchEvent&) { pressAction(action::toolButton(4)); }
void Main::onTool5ClickEvent(TouchEvent&) { pressAction(action::toolButton(5)); }
void Main::onTool6ClickEvent(TouchEvent&) { pressAction(action::toolButton(6)); }
void Main::onTool7ClickEvent(TouchEvent&) { pressAction(action::toolButton(7)); }
void Main::onTool8ClickEvent(TouchEvent&) { pressAction(action::toolButton(8)); }
void Main::onTool9ClickEvent(TouchEvent&) { pressAction(action::toolButton(9)); }
void Main::onTool10ClickEvent(TouchEvent&) { pressAction(action::toolButton(10)); }
void Main::onTool11ClickEvent(TouchEvent&) { pressAction(action::toolButton(11)); }
void Main::onTool12ClickEvent(TouchEvent&) { pressAction(action::toolButton(12)); }
void Main::onTool13ClickEvent(TouchEvent&) { pressAction(action::toolButton(13)); }
void Main::onTool14ClickEvent(TouchEvent&) { pressAction(action::toolButton(14)); }
void Main::onTool15ClickEvent(TouchEvent&) { pressAction(action::toolButton(15)); }
void Main::onTool16ClickEvent(TouchEvent&) { pressAction(action::toolButton(16)); }
void Main::onTool17ClickEvent(TouchEvent&) { pressAction(action::toolButton(17)); }
void Main::onTool18ClickEvent(TouchEvent&) { pressAction(action::toolButton(18)); }
void Main::onTool19ClickEvent(TouchEvent&) { pressAction(action::toolButton(19)); }
void Main::onTool20ClickEvent(TouchEvent&) { pressAction(action::toolButton(20)); }
void Main::onTool21ClickEvent(TouchEvent&) { pressAction(action::toolButton(21)); }
void Main::onTool22ClickEvent(TouchEvent&) { pressAction(action::toolButton(22)); }
void Main::onTool23ClickEvent(TouchEvent&) { pressAction(action::toolButton(23)); }
void Main::onTool24ClickEvent(TouchEvent&) { pressAction(action::toolButton(24)); }
void Main::onTool25ClickEvent(TouchEvent&) { pressAction(action::toolButton(25)); }

// The ball: take off the most recently worn tool.
void Main::onBalClickEvent(TouchEvent&) { pressAction(action::kTakeOff); }

// The stack itself is the shared action logic (rules/actions.h), as the solver uses it.
void Main::add_tool(int32_t code) { actions::add_tool(*this, code); }
int32_t Main::last_tool() const { return actions::last_tool(*this); }
void Main::remove_tool(int32_t code) { actions::remove_tool(*this, code); }

// ---- the level's button set (catalogue/buttons.h), wired and unwired

namespace {

using Handler = void (Main::*)(TouchEvent&);

// The name is the key by which a handler is taken off again: unwire gets the name alone, never the
// function. Both halves of a row must therefore name the same method, and no two handlers on one
// button may share a name.
struct Wiring {
    Handler fn;
    const char* name;
};

// Row 0 is a blank so that slot k stands at index k; the loops below start at 1 and never reach
// its null function. A row too many fails to compile, but a row too few would leave a null handler
// at the end, so kPotSlotCount and the rows have to grow together.
constexpr std::array<Wiring, kPotSlotCount + 1> kPotHandlers = {{
    {nullptr, ""},
    {&Main::onVerf1ClickEvent, "onVerf1ClickEvent"},
    {&Main::onVerf2ClickEvent, "onVerf2ClickEvent"},
    {&Main::onVerf3ClickEvent, "onVerf3ClickEvent"},
    {&Main::onVerf4ClickEvent, "onVerf4ClickEvent"},
    {&Main::onVerf5ClickEvent, "onVerf5ClickEvent"},
}};

// Indexed by tool number like the pots: kToolHandlers[7] is onTool7ClickEvent, which presses
// toolButton(7). A swapped row would make one button perform another's action.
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

// Hides every tool button, then wires the pots, tools and ball that the level's set asks for,
// showing each tool as it is wired. The pots' and the ball's shown flags are not touched here.
void Main::setup_buttons() {
    // The loops dereference the scene's button pointers, so an unbound scene has to stop here.
    if (!scene.bound()) return;
    // Clearing all of them first keeps a tool of the previous level from staying on show when this
    // level lacks it.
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

// Takes off exactly what setup_buttons put on, going by the same set and the same names. It leaves
// the tool buttons' shown flags alone; the next setup_buttons resets them.
void Main::remove_buttons() {
    if (!scene.bound()) return;
    // Worked out afresh from lvl rather than remembered: were lvl already the next level, buttons
    // belonging to the old one alone would keep their handlers.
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
