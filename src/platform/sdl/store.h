#pragma once
// Where the desktop keeps the game's record: the JSON file store in the user's data folder.

#include <memory>
#include <ostream>
#include <string>

#include "platform/store.h"

namespace vx::sdl {

// The JSON file store in the user's data folder: on desktops that follow the XDG base-directory
// rules $XDG_DATA_HOME/velmorix/velmorix (or $HOME/.local/share/velmorix/velmorix), elsewhere
// the folder SDL_GetPrefPath gives. When there is none, one line on `log` and a store that
// lasts only for the run.
std::unique_ptr<Store> openPrefStore(std::ostream& log);
// That data folder, made when it is not there yet; empty when there is none.
std::string prefFolderOrNone();

}  // namespace vx::sdl
