#include "platform/sdl/services.h"

#include <SDL.h>

#include <cstdio>

namespace vx::sdl {

// The game plays on whatever happens; the desktop's player is told in one line.
void SdlBrowser::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        std::fprintf(stderr, "velmorix: could not open %s: %s\n", url.c_str(), SDL_GetError());
}

}  // namespace vx::sdl
