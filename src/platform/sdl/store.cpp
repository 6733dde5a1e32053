#include "platform/sdl/store.h"

#include <SDL.h>

#include <exception>
#include <string>

#include "platform/headless.h"
#include "platform/json_store.h"

namespace vx::sdl {

std::unique_ptr<Store> openPrefStore(std::ostream& log) {
    char* path = SDL_GetPrefPath("velmorix", "velmorix");
    if (!path) {
        log << "velmorix: no folder to keep progress in (" << SDL_GetError()
            << "); this run's progress is not kept\n";
        return std::make_unique<MemoryStore>();
    }
    const std::string folder = path;
    SDL_free(path);
    try {
        return std::make_unique<JsonFileStore>(folder);
    } catch (const std::exception& e) {
        log << "velmorix: cannot keep progress in " << folder << " (" << e.what()
            << "); this run's progress is not kept\n";
        return std::make_unique<MemoryStore>();
    }
}

}  // namespace vx::sdl
