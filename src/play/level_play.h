#pragma once
// Small helpers shared by the level loop, the worn tools and the dip.

#include "catalogue/elements.h"
#include "catalogue/tools.h"
#include "game/main.h"
#include "rules/garden_parts.h"

namespace vx::play {

// The action timeline (t = movetotoolteller) where the loop and the dip meet.
inline constexpr int32_t kActionStart = 0;  // every action's first step
inline constexpr int32_t kDipUnder = 6;     // the trip out is over (t 0-5): the ball goes under
inline constexpr int32_t kDipUp = 13;       // the paint, the parts back, the trip back (to t 18)
inline constexpr int32_t kActionEnd = 18;   // the acceptance test; a step that sets t here ends
                                            // its action in the same tick

// The ball clip itself (position and rotation); its parts go through the model `bal`.
inline Clip& ballClip(Main& m) { return *m.scene.bal; }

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

// Shows or hides every flower patch that has grown (a patch that has not stays hidden).
inline void showGrownFlowers(Main& m, bool s) {
    for (const rules::FlowerPatch& p : rules::kFlowerPatches)
        if (m.*p.len > 0) m.bal.show(p.part, s);
}

}  // namespace vx::play
