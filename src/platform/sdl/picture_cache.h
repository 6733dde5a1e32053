#pragma once
// The pictures of a window's first frame, kept between runs. Rasterising them is most of what a
// start-up waits for; a later start of the game with the same rasteriser at the same size finds
// them here, to the very pixels, with what the renderer knows of them. Best effort: a file that
// is missing, cut short, damaged or made of another picture or by another rasteriser is no
// picture, and one that cannot be written is left out. Safe to use from several threads at
// once, each on its own pictures.

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/owners.h"

namespace vx::sdl {

class PictureCache {
  public:
    // Kept in `folder` (made when a picture is first kept); `rasteriser` tells the rasteriser
    // the pictures come from (svgRasteriserIdentity()).
    PictureCache(std::string folder, std::string rasteriser);

    struct Picture {
        SurfacePtr surface;  // 32-bit RGBA
        SDL_Rect opaque{0, 0, 0, 0}, solid{0, 0, 0, 0};
        std::vector<SDL_Rect> bands;
    };
    // The picture rasterised from `svg` at w x h, when it is kept.
    bool find(const std::string& svg, int w, int h, Picture& out) const;
    void keep(const std::string& svg, const SDL_Surface& s, const SDL_Rect& opaque,
              const SDL_Rect& solid, const std::vector<SDL_Rect>& bands) const;
    // At most this many pictures stay: the ones kept longest ago go first.
    static constexpr int kMost = 24;
    int found() const { return found_; }  // pictures found, ever

  private:
    std::string fileOf(const std::string& svg, int w, int h) const;
    std::string folder_, rasteriser_;
    mutable std::atomic<int> found_{0};
};

}  // namespace vx::sdl
