#pragma once
// Typed handles to the clips of the level scene `spel`, found by name once when the scene is
// built, so a missing child is a clear error then and never a crash later.

#include "platform/display.h"

namespace vx {

struct LevelSceneClips {
    Clip* spel = nullptr;  // the scene itself (also held in sceneScherm)
};

}  // namespace vx
