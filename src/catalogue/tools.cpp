/*
 * Turns tool platforms and tool buttons into their clip names, and checks the tool table while
 * compiling, so a row that breaks its numbering stops the build.
 */
#include "catalogue/tools.h"

#include "catalogue/elements.h"

namespace vx {

namespace {

// Same order as ToolPlatform without None: plat_voetl has value 1, index() gives 0, the first name
// here.
constexpr std::array<std::string_view, kToolPlatformCount> kPlatformNames = {
    "plat_voetl",     "plat_hammer", "plat_handen", "plat_handl",      "plat_handr",  "plat_ghost",
    "plat_voetghost", "plat_gieter", "plat_ghostb", "plat_voetghostb", "plat_handlb", "plat_handrb",
};

constexpr std::array<std::string_view, kToolCount> kButtonNames = {
    "toolbutton1",  "toolbutton2",  "toolbutton3",  "toolbutton4",  "toolbutton5",
    "toolbutton6",  "toolbutton7",  "toolbutton8",  "toolbutton9",  "toolbutton10",
    "toolbutton11", "toolbutton12", "toolbutton13", "toolbutton14", "toolbutton15",
    "toolbutton16", "toolbutton17", "toolbutton18", "toolbutton19", "toolbutton20",
    "toolbutton21", "toolbutton22", "toolbutton23", "toolbutton24", "toolbutton25",
};

// The three numberings and the kinds hold for every row.
constexpr bool numberingsHold() {
    int instant = 0, animated = 0, effect = 0;
    for (int n = 1; n <= kToolCount; ++n) {
        const ToolRow& t = tool(n);
        if (t.button != n || t.action != action::toolButton(n) ||
            t.element != element::toolButton(n))
            return false;
        // Compares addresses: looking a tool up by its enum value must reach the very row that its
        // button number reaches.
        if (&tool(static_cast<Tool>(n)) != &t) return false;
        if ((t.worn == nullptr) != (t.kind == ToolKind::Effect)) return false;
        if (t.kind == ToolKind::Effect && isCountedMove(t.action) == false) return false;
        (t.kind == ToolKind::Instant    ? instant
         : t.kind == ToolKind::Animated ? animated
                                        : effect)++;
    }
    // 9 + 13 + 3 makes 25, so changing a row's kind means changing these counts too.
    return instant == 9 && animated == 13 && effect == 3;
}
static_assert(numberingsHold());

}  // namespace

std::string_view platformName(ToolPlatform p) {
    // None is tested first because index() gives -1 for it, which the cast would turn into a huge
    // subscript.
    return p == ToolPlatform::None ? std::string_view{}
                                   : kPlatformNames[static_cast<size_t>(index(p))];
}

std::string_view ToolRow::buttonName() const {
    return kButtonNames[static_cast<size_t>(button - 1)];
}

}  // namespace vx
