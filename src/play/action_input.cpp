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

void Main::onVerf1ClickEvent(TouchEvent&) { pressAction(1); }
void Main::onVerf2ClickEvent(TouchEvent&) { pressAction(2); }
void Main::onVerf3ClickEvent(TouchEvent&) { pressAction(3); }
void Main::onVerf4ClickEvent(TouchEvent&) { pressAction(4); }
void Main::onVerf5ClickEvent(TouchEvent&) { pressAction(5); }

// Tool button N gives action code N + 19.
void Main::onTool1ClickEvent(TouchEvent&) { pressAction(20); }
void Main::onTool2ClickEvent(TouchEvent&) { pressAction(21); }
void Main::onTool3ClickEvent(TouchEvent&) { pressAction(22); }
void Main::onTool4ClickEvent(TouchEvent&) { pressAction(23); }
void Main::onTool5ClickEvent(TouchEvent&) { pressAction(24); }
void Main::onTool6ClickEvent(TouchEvent&) { pressAction(25); }
void Main::onTool7ClickEvent(TouchEvent&) { pressAction(26); }
void Main::onTool8ClickEvent(TouchEvent&) { pressAction(27); }
void Main::onTool9ClickEvent(TouchEvent&) { pressAction(28); }
void Main::onTool10ClickEvent(TouchEvent&) { pressAction(29); }
void Main::onTool11ClickEvent(TouchEvent&) { pressAction(30); }
void Main::onTool12ClickEvent(TouchEvent&) { pressAction(31); }
void Main::onTool13ClickEvent(TouchEvent&) { pressAction(32); }
void Main::onTool14ClickEvent(TouchEvent&) { pressAction(33); }
void Main::onTool15ClickEvent(TouchEvent&) { pressAction(34); }
void Main::onTool16ClickEvent(TouchEvent&) { pressAction(35); }
void Main::onTool17ClickEvent(TouchEvent&) { pressAction(36); }
void Main::onTool18ClickEvent(TouchEvent&) { pressAction(37); }
void Main::onTool19ClickEvent(TouchEvent&) { pressAction(38); }
void Main::onTool20ClickEvent(TouchEvent&) { pressAction(39); }
void Main::onTool21ClickEvent(TouchEvent&) { pressAction(40); }
void Main::onTool22ClickEvent(TouchEvent&) { pressAction(41); }
void Main::onTool23ClickEvent(TouchEvent&) { pressAction(42); }
void Main::onTool24ClickEvent(TouchEvent&) { pressAction(43); }
void Main::onTool25ClickEvent(TouchEvent&) { pressAction(44); }

// The ball: take off the most recently worn tool.
void Main::onBalClickEvent(TouchEvent&) { pressAction(99); }

// The stack itself is the shared action logic (catalogue/actions.h), as the solver uses it.
void Main::add_tool(int32_t code) { actions::add_tool(*this, code); }
int32_t Main::last_tool() const { return actions::last_tool(*this); }
void Main::remove_tool(int32_t code) { actions::remove_tool(*this, code); }

}  // namespace vx
