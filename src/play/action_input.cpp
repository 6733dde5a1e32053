// The action buttons of the level scene and the tool stack. A press only opens an action
// when none runs; the level loop decides at the action's first tick what the code does.

#include "catalogue/actions.h"
#include "catalogue/main.h"

namespace vx {

void Main::pressAction(int32_t code) {
    if (toolgekozen) return;  // one action at a time: the press is dropped, not queued
    toolgekozen = true;
    movetotoolteller = 0;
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

// The stack itself is the shared action logic (catalogue/actions.h), as the solver uses it.
void Main::add_tool(int32_t code) { actions::add_tool(*this, code); }
int32_t Main::last_tool() const { return actions::last_tool(*this); }
void Main::remove_tool(int32_t code) { actions::remove_tool(*this, code); }

}  // namespace vx
