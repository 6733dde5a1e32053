#include "platform/sdl/services.h"

#include <SDL.h>

namespace vx::sdl {

void SdlBrowser::openUrl(const std::string& url) { (void)SDL_OpenURL(url.c_str()); }

}  // namespace vx::sdl
