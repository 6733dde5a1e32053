#include "platform/sdl/store.h"

#include <SDL.h>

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
    std::unique_ptr<Store> s = std::make_unique<JsonFileStore>(path);
    SDL_free(path);
    return s;
}

}  // namespace vx::sdl
