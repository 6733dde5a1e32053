#pragma once
// Small helpers shared by the level loop, the worn tools and the dip.

#include "catalogue/main.h"
#include "catalogue/tools.h"

namespace vx::play {

// The ball clip itself (position and rotation); its parts go through the model `bal`.
inline Clip& ballClip(Main& m) { return *m.scene.bal; }

// The scene tool clip of a tool's action code.
inline Clip& sceneTool(Main& m, int32_t code) {
    return *m.scene.tool[static_cast<size_t>(toolByAction(code)->button)];
}

// Action codes by kind.
inline bool isDip(int32_t code) { return code >= 1 && code <= 5; }
inline bool isCountedMove(int32_t code) {
    return isDip(code) || code == 28 || code == 30 || code == 36;
}
inline bool isInstantTool(int32_t code) {
    const ToolRow* t = toolByAction(code);
    return t && t->kind == ToolKind::Instant;
}
inline bool isAnimatedTool(int32_t code) {
    const ToolRow* t = toolByAction(code);
    return t && t->kind == ToolKind::Animated;
}
inline bool isWornTool(int32_t code) { return isInstantTool(code) || isAnimatedTool(code); }

}  // namespace vx::play
