#pragma once
// Owners of the SDL objects the front end holds: each frees its object once, however the scope
// that holds it ends.

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace vx::sdl {

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// The sound mixer is loaded when the sound opens (audio.cpp), so its owners free through the
// calls it was loaded with (defined there).
struct Mixer;
struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const;
};
// The open audio device, held as the mixer that opened it: freeing it closes the device and
// SDL's audio.
struct AudioDeviceCloser {
    void operator()(const Mixer* m) const;
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using AudioDevicePtr = std::unique_ptr<const Mixer, AudioDeviceCloser>;

}  // namespace vx::sdl
