#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

namespace vx::sdl {

Offscreen::Offscreen(const Library& library, int width, int height) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface_) return;
    sdl_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!sdl_) return;
    renderer_ = std::make_unique<Renderer>(sdl_.get(), library);
    renderer_->setOutputSurface(surface_.get());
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
    // Written as the window shows it: the colours alone, opaque. The frame's alpha is only the
    // blending's leftovers (a soft picture over the stage leaves 247-253 behind it).
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb || IMG_SavePNG(rgb.get(), file.c_str()) != 0) {
        why = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace vx::sdl
