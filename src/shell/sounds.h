#pragma once
// The game's sounds as the synthesiser plays them: the fourteen effects and the three songs,
// each a library name, a length and a recipe of tones, noise and notes.

#include <string>
#include <vector>

#include "platform/synth.h"

namespace vx {

// Effects first, then the songs.
const synth::SoundBook& gameSoundBook();
std::vector<std::string> gameSoundNames();

}  // namespace vx
