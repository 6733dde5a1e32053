#pragma once
// SDL2_image (the SVG rasteriser and PNG files) and SDL2_ttf (the drawn text) are loaded when
// first called, not linked: the twenty libraries they bring took about 2 ms to load before
// main() ran. A window run loads them on its preparing thread, beside the library's reading.
// Their calls keep their own names (IMG_..., TTF_...), defined in picture_libs.cpp; made with a
// library missing, a call fails as SDL's calls do, with SDL's error saying why.

#include <string>

namespace vx::sdl {

// Loads both libraries, once for the program and from any thread; false, with why, when one
// is missing or lacks a call the game makes.
bool loadPictureLibraries(std::string* why = nullptr);
// Which SVG rasteriser was loaded: its library's file, size and time (empty when none was), so
// that pictures it made and kept can be told from another one's.
std::string svgRasteriserIdentity();

}  // namespace vx::sdl
