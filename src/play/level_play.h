#pragma once
// Small helpers shared by the level loop, the worn tools and the dip.

#include "catalogue/main.h"
#include "catalogue/tools.h"

namespace vx::play {

// A clip of the level scene by its instance name (dotted paths walk down).
inline Clip& sceneClip(Main& m, const char* path) { return m.sceneScherm->child(path); }

// The ball clip itself (position and rotation); its parts go through the model `bal`.
inline Clip& ballClip(Main& m) {
    if (Clip* v = m.bal.view()) return *v;
    return sceneClip(m, "bal");
}

// A sound effect of level play: only with sound effects on and the game in the foreground.
inline void playFx(Main& m, const SoundPtr& s) {
    if (s && m.soundon && !m.isdeactivated) m.platform.audio.play(s, 0);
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
