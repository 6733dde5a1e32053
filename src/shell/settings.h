#pragma once
// The settings screen's side in the shell: bindConfig fills the screen's handles when the screen is
// built. Its state family, which Main inherits, is game/settings_state.h.

#include <initializer_list>

#include "game/settings_state.h"
#include "platform/display.h"

namespace vx {

// Finds every handle below `schermConfig`; throws LibraryError naming the first missing child.
ConfigClips bindConfig(Clip& schermConfig);

// Stands the pot `verfpot` at y H - 180 and moves `followers` (the puddle, the crown) with it, by
// the move counted from the pot's whole-unit y. Returns that move (the game keeps it in rem1).
int32_t placePot(Clip& verfpot, int32_t H, std::initializer_list<Clip*> followers);

}  // namespace vx
