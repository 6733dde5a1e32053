#pragma once
// Draws the display tree with an SDL renderer: each clip with its transform, alpha (multiplied
// down the tree) and shown flag; its art for the current frame below its children (or above),
// plain rectangles and text. SVG art is rasterised at the pixel size it is drawn at and kept as
// a texture keyed by (picture, frame colour, pixel scale step), so nothing is rasterised twice.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display.h"
#include "platform/library.h"

namespace vx::sdl {

class Renderer {
public:
    // `library` resolves art paths (its artDir); fonts come from `fontDir` (DejaVu Sans).
    Renderer(SDL_Renderer* r, const Library& library, std::string fontDir = defaultFontDir());
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the output to the stage's background and draws the tree with stage pixel (x, y)
    // at output pixel (offsetX + scale x, offsetY + scale y): a window whose size is not the
    // stage's shows the stage fitted and centred.
    void draw(Stage& stage, double scale = 1, double offsetX = 0, double offsetY = 0);

    // The texture of one picture at a pixel scale (pixels per unit of the picture), drawn as
    // authored (paintFrame 0) or in a colour frame of a paintable region; made on first use.
    // Benchmarks use it for their plain loop of texture copies.
    SDL_Texture* artTexture(const ArtDef& art, int paintFrame, double scale);
    // Scale steps: pictures are rasterised at 2^(step/16), the first step at or above the
    // drawn scale, so a scale that eases smoothly makes a handful of textures, not one a tick.
    static int scaleStep(double scale);
    static double stepScale(int step);
    // The key of a colour frame of a paintable region (never 0).
    static uint32_t paintKey(int frame);
    // The SVG text of a picture with the frame's colour in place of the placeholder and the
    // frame's group (raw, burnt, variant) shown.
    static std::string paintedSvg(const std::string& svg, int frame);

    size_t rasterisations() const { return rasterisations_; }
    size_t cachedTextures() const { return art_.size(); }
    static std::string defaultFontDir();

private:
    struct Cached {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
        size_t bytes = 0;
    };
    void drawClip(Clip& c, const Transform& parent, double alpha);
    void drawArt(const Clip& c, const ArtDef& a, const Transform& t, double alpha);
    void drawRect(const Clip& c, const Transform& t, double alpha);
    void drawText(const Clip& c, const TextDef& def, const Transform& t, double alpha);
    const std::string& svgText(const std::string& svg);
    TTF_Font* font(int px, bool bold);
    void trimCaches();

    SDL_Renderer* r_;
    const Library& library_;
    std::string fontDir_;
    uint64_t frame_ = 0;
    size_t rasterisations_ = 0;
    size_t bytes_ = 0;
    std::unordered_map<std::string, std::string> svgText_;
    std::map<std::tuple<std::string, uint32_t, int>, Cached> art_;
    std::map<std::tuple<std::string, int, uint32_t, bool>, Cached> text_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace vx::sdl
