#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

namespace vx::sdl {

Offscreen::Offscreen(const Library& library, int width, int height) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface_) return;
    sdl_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!sdl_) return;
    renderer_ = std::make_unique<Renderer>(sdl_.get(), library);
}

void Offscreen::draw(Stage& stage, double scale, double offsetX, double offsetY) {
    if (!renderer_) return;
    renderer_->draw(stage, scale, offsetX, offsetY);
    SDL_RenderPresent(sdl_.get());
}

uint32_t Offscreen::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    const uint8_t* p = row + static_cast<size_t>(x) * 4;  // RGBA bytes
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

bool Offscreen::savePng(const std::string& file, std::string& why) {
    if (!surface_) {
        why = "nothing to save: no software renderer";
        return false;
    }
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) {
        why = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace vx::sdl
