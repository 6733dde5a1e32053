#pragma once
// Small helpers shared by the level loop, the worn tools and the dip.

#include <utility>

#include "catalogue/elements.h"
#include "catalogue/main.h"
#include "catalogue/tools.h"

namespace vx::play {

// The ball clip itself (position and rotation); its parts go through the model `bal`.
inline Clip& ballClip(Main& m) {
    return *m.scene.bal;
}

// The scene tool clip of a tool's action code.
inline Clip& sceneTool(Main& m, int32_t code) {
    return *m.scene.tool[static_cast<size_t>(toolByAction(code)->button)];
}

// Worn tools by kind (dips and counted moves: catalogue/elements.h).
inline bool isInstantTool(int32_t code) {
    const ToolRow* t = toolByAction(code);
    return t && t->kind == ToolKind::Instant;
}
inline bool isAnimatedTool(int32_t code) {
    const ToolRow* t = toolByAction(code);
    return t && t->kind == ToolKind::Animated;
}
inline bool isWornTool(int32_t code) {
    return isInstantTool(code) || isAnimatedTool(code);
}

// Shows or hides every flower patch that has grown (a patch that has not stays hidden).
inline void showGrownFlowers(Main& m, bool s) {
    const std::pair<Part, int32_t> patches[] = {
        {Part::bloemenwit1, m.bloemenwit1len},     {Part::bloemenwit2, m.bloemenwit2len},
        {Part::bloemenwit3, m.bloemenwit3len},     {Part::bloemenwit4, m.bloemenwit4len},
        {Part::bloemenblauw1, m.bloemenblauw1len}, {Part::bloemenblauw2, m.bloemenblauw2len},
        {Part::bloemenblauw3, m.bloemenblauw3len}, {Part::bloemenblauw4, m.bloemenblauw4len}};
    for (const auto& [p, len] : patches)
        if (len > 0) m.bal.show(p, s);
}

}  // namespace vx::play
