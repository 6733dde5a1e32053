/*
 * Defines the SDL_image and SDL_ttf functions the program uses and forwards each to the real one,
 * found with dlopen and dlsym. The first use of calls() opens both libraries and fills one table
 * of pointers for the rest of the run. Each wrapper takes its pointer through call() and, when it
 * is null, returns the value that means failure for that function.
 */
#include "platform/sdl/picture_libs.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <string>

namespace vx::sdl {
namespace {

// The types come from the library headers through decltype, which needs no linked symbol. A null
// pointer means that the library or the call in it was not found.
struct PictureCalls {
    decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_WasInit) WasInit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;
    std::string why;  // empty when every call is there
};

const PictureCalls& calls() {
    // C++ runs this initialiser once, and other threads that arrive meanwhile wait for it. A
    // failure is kept too: nothing is tried again later.
    static const PictureCalls loaded = [] {
        PictureCalls c;
        auto open = [&](const char* name) -> void* {
            // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a later call.
            // The handles are never closed, since the table points into the libraries.
            void* lib = dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (!lib && c.why.empty()) c.why = std::string("cannot load ") + dlerror();
            return lib;
        };
        void* image = open("libSDL2_image-2.0.so.0");
        void* ttf = open("libSDL2_ttf-2.0.so.0");
        auto get = [&](void* lib, auto& fn, const char* name) {
            // Looked up in the library's own handle, so it finds the real function and not the
            // wrapper of the same name below.
            if (lib) fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            // With no library, open() has already written the reason; only the first one is kept.
            if (lib && !fn && c.why.empty()) c.why = std::string("no ") + name + " in its library";
        };
        get(image, c.LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW");
        get(image, c.Load, "IMG_Load");
        get(image, c.SavePNG, "IMG_SavePNG");
        get(ttf, c.Init, "TTF_Init");
        get(ttf, c.WasInit, "TTF_WasInit");
        get(ttf, c.OpenFont, "TTF_OpenFont");
        get(ttf, c.CloseFont, "TTF_CloseFont");
        get(ttf, c.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped");
        return c;
    }();
    return loaded;
}

// The call, or nothing (and SDL's error says why) when its library is not to be had.
template <typename Fn>
Fn call(Fn PictureCalls::*fn) {
    const PictureCalls& c = calls();
    if (!(c.*fn)) SDL_SetError("%s", c.why.c_str());
    return c.*fn;
}

}  // namespace

// dladdr tells which file the loaded function came from, so a library replaced on disk gives
// another string and its pictures other keys. The version numbers are those of the headers
// compiled against. PictureCache neither finds nor keeps anything when this is empty.
std::string svgRasteriserIdentity() {
    const PictureCalls& c = calls();
    Dl_info info{};
    struct stat st {};
    if (!c.LoadSizedSVG_RW || dladdr(reinterpret_cast<void*>(c.LoadSizedSVG_RW), &info) == 0 ||
        !info.dli_fname || stat(info.dli_fname, &st) != 0)
        return "";
    return std::string(info.dli_fname) + " " + std::to_string(st.st_size) + " " +
           std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + " " +
           std::to_string(SDL_IMAGE_MAJOR_VERSION) + "." + std::to_string(SDL_IMAGE_MINOR_VERSION) +
           "." + std::to_string(SDL_IMAGE_PATCHLEVEL);
}

// Calling this early only moves the cost of loading to the calling thread; the wrappers load by
// themselves. `why` is emptied on success.
bool loadPictureLibraries(std::string* why) {
    const PictureCalls& c = calls();
    if (why) *why = c.why;
    return c.why.empty();
}

}  // namespace vx::sdl

using vx::sdl::call;
using vx::sdl::PictureCalls;

extern "C" {

SDL_Surface* IMG_LoadSizedSVG_RW(SDL_RWops* src, int width, int height) {
    auto fn = call(&PictureCalls::LoadSizedSVG_RW);
    // `src` stays the caller's to close, whether or not the library was there.
    return fn ? fn(src, width, height) : nullptr;
}
SDL_Surface* IMG_Load(const char* file) {
    auto fn = call(&PictureCalls::Load);
    return fn ? fn(file) : nullptr;
}
int IMG_SavePNG(SDL_Surface* surface, const char* file) {
    auto fn = call(&PictureCalls::SavePNG);
    return fn ? fn(surface, file) : -1;
}
int TTF_Init(void) {
    auto fn = call(&PictureCalls::Init);
    return fn ? fn() : -1;
}
int TTF_WasInit(void) {
    auto fn = call(&PictureCalls::WasInit);
    // 0 reads as not initialised, so the Renderer goes on to TTF_Init, which then fails with -1.
    return fn ? fn() : 0;
}
TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
    auto fn = call(&PictureCalls::OpenFont);
    return fn ? fn(file, ptsize) : nullptr;
}
void TTF_CloseFont(TTF_Font* font) {
    // There is no result to fail with, so a missing call shows only in SDL's error.
    if (auto fn = call(&PictureCalls::CloseFont)) fn(font);
}
SDL_Surface* TTF_RenderUTF8_Blended_Wrapped(TTF_Font* font, const char* text, SDL_Color fg,
                                            Uint32 wrapLength) {
    auto fn = call(&PictureCalls::RenderUTF8_Blended_Wrapped);
    return fn ? fn(font, text, fg, wrapLength) : nullptr;
}

}  // extern "C"
