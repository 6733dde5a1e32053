#pragma once
// The stage drawn with SDL's software renderer into memory: screenshots, and the renderer's
// tests. Needs no display and no video driver.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/library.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

namespace vx::sdl {

class Offscreen {
  public:
    Offscreen(const Library& library, int width, int height);
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // The stage at output pixel (offsetX + scale x, offsetY + scale y), as in a window.
    void draw(Stage& stage, double scale = 1, double offsetX = 0, double offsetY = 0);
    uint32_t pixel(int x, int y) const;  // 0xRRGGBB of the last drawn frame
    bool savePng(const std::string& file, std::string& why);
    Renderer& renderer() { return *renderer_; }
    SDL_Renderer* sdlRenderer() { return sdl_.get(); }

  private:
    // Freed in reverse: the game's renderer, SDL's, then the pixels they draw into.
    SurfacePtr surface_;
    RendererPtr sdl_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace vx::sdl
