#include "platform/sdl/window.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/sdl/quiet.h"

namespace vx::sdl {

VideoSubsystem::~VideoSubsystem() {
    if (open_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool VideoSubsystem::open() {
    if (open_) return true;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a finger is not also a mouse
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    {
        QuietStderr quiet;
        // X11's input method reads the locale's whole table of compose sequences as the video
        // starts (some 8 ms): the game takes no typed text, so it is given none. Only for the
        // start-up: what the program starts later (a browser) keeps its own.
        const bool compose = !std::getenv("XCOMPOSEFILE");
        if (compose) ::setenv("XCOMPOSEFILE", "/dev/null", 1);
        open_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (compose) ::unsetenv("XCOMPOSEFILE");
    }
    if (!open_) return false;
    // With no display SDL falls back to drivers that show nothing; unless someone asked for
    // one of those by name, that is no display.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        const char* d = SDL_GetCurrentVideoDriver();
        const std::string driver = d ? d : "";
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            open_ = false;
            SDL_SetError("only SDL's %s driver, which shows nothing", driver.c_str());
            return false;
        }
    }
    return true;
}

std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string& why,
                                     const std::function<void()>& videoStarted) {
    std::unique_ptr<Window> win(new Window);
    const bool video = win->video_.open();
    if (videoStarted) videoStarted();
    if (!video) {
        why = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    int w = config.width, h = config.height;
    if (config.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made at the screen's size from the start, so the first size read is the real one.
        SDL_DisplayMode desktop{};
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) w = desktop.w, h = desktop.h;
    }
    win->window_.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, w, h, flags));
    if (!win->window_) {
        why = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::string reason;
    if (config.renderer == RendererChoice::Software) reason = "asked for";
    if (config.renderer == RendererChoice::Auto) reason = softwareOnlyReason(win->sdl());
    if (reason.empty()) {
        win->renderer_.reset(SDL_CreateRenderer(
            win->sdl(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        SDL_RendererInfo info{};
        if (win->renderer_ && SDL_GetRendererInfo(win->renderer(), &info) == 0) {
            std::string gl;
            // SDL's GL renderers leave their context current: ask it what draws.
            using GetString = const unsigned char* (*)(unsigned);
            const std::string name = info.name ? info.name : "";
            if (name.rfind("opengl", 0) == 0)
                if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
                    if (const unsigned char* r = get(0x1F01 /* GL_RENDERER */))
                        gl = reinterpret_cast<const char*>(r);
            win->note_ = "drawing on the GPU (" + name + (gl.empty() ? "" : ", " + gl) + ")";
            if (config.renderer == RendererChoice::Auto && softwareRasteriser(gl)) {
                win->renderer_.reset();
                reason = "the only GL here is " + gl;
            }
        }
        if (!win->renderer_ && reason.empty()) {
            reason = std::string("no GPU renderer: ") + SDL_GetError();
        }
    }
    if (!win->renderer_) {
        // Straight into the window's own pixels: no GL texture behind the window's surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        win->renderer_.reset(SDL_CreateRenderer(win->sdl(), -1, SDL_RENDERER_SOFTWARE));
        win->software_ = true;
        win->note_ = "drawing with SDL's software renderer (" + reason + ")";
    }
    if (!win->renderer_) {
        why = std::string("no renderer for the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    win->watchX11();
    SDL_PumpEvents();
    return win;
}

void Window::watchX11() {
#if defined(__linux__)
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(sdl(), &wm) || wm.subsystem != SDL_SYSWM_X11) return;
    // SDL has Xlib loaded already.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    using Connection = int (*)(void*);
    auto number = reinterpret_cast<Connection>(dlsym(xlib, "XConnectionNumber"));
    xPending_ = reinterpret_cast<Connection>(dlsym(xlib, "XPending"));
    if (number && xPending_) {
        xDisplay_ = wm.info.x11.display;
        xConnection_ = number(xDisplay_);
    }
    dlclose(xlib);  // SDL keeps it loaded
#endif
}

void Window::waitForEvent(int ms) const {
    if (ms <= 0) return;
    if (xConnection_ < 0) {
        SDL_WaitEventTimeout(nullptr, ms);
        return;
    }
    // Events already read from the connection (a present reads its replies) wait in Xlib.
    if (xPending_(xDisplay_) > 0) return;
    pollfd p{xConnection_, POLLIN, 0};
    poll(&p, 1, ms);
}

bool Window::vsync() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer(), &info);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void Window::present(const std::vector<SDL_Rect>& regions) {
    if (!software_ || regions.empty()) {
        SDL_RenderPresent(renderer());
        return;
    }
    // What SDL's own present does for a window's surface, for those rectangles only.
    SDL_RenderFlush(renderer());
    if (SDL_UpdateWindowSurfaceRects(sdl(), regions.data(), static_cast<int>(regions.size())) != 0)
        SDL_RenderPresent(renderer());
}

void Window::outputSize(int& w, int& h) const {
    w = h = 0;
    SDL_GetRendererOutputSize(renderer(), &w, &h);
}

void Window::windowSize(int& w, int& h) const {
    w = h = 0;
    SDL_GetWindowSize(sdl(), &w, &h);
}

bool softwareRasteriser(const std::string& glRenderer) {
    std::string r = glRenderer;
    for (char& ch : r) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader",
                             "microsoft basic render", "gdi generic"})
        if (r.find(soft) != std::string::npos) return true;
    return false;
}

std::string softwareOnlyReason(SDL_Window* window) {
    if (const char* v = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); v && *v && std::string(v) != "0")
        return "LIBGL_ALWAYS_SOFTWARE is set";
    if (const char* g = SDL_getenv("GALLIUM_DRIVER"); g && softwareRasteriser(g))
        return std::string("GALLIUM_DRIVER is ") + g;
#if defined(__linux__)
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (window && SDL_GetWindowWMInfo(window, &wm) && wm.subsystem == SDL_SYSWM_X11) {
        // Mesa draws on an X display's GPU only through DRI; SDL has Xlib loaded already.
        using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
        void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        auto query =
            xlib ? reinterpret_cast<QueryExtension>(dlsym(xlib, "XQueryExtension")) : nullptr;
        if (query) {
            int op = 0, ev = 0, er = 0;
            const bool dri = query(wm.info.x11.display, "DRI3", &op, &ev, &er) ||
                             query(wm.info.x11.display, "DRI2", &op, &ev, &er);
            dlclose(xlib);
            if (!dri) return "the X display offers no direct rendering, so its GL is software";
        } else if (xlib) {
            dlclose(xlib);
        }
    }
    std::error_code ec;
    bool renderNode = false;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) renderNode = true;
    if (!renderNode) return "no GPU render node, so GL is software";
#else
    (void)window;
#endif
    return "";
}

StagePlacement placeStage(int stageW, int stageH, int outW, int outH) {
    StagePlacement p;
    if (stageW <= 0 || stageH <= 0 || outW <= 0 || outH <= 0) return p;
    p.scale = std::min(static_cast<double>(outW) / stageW, static_cast<double>(outH) / stageH);
    p.offsetX = (outW - stageW * p.scale) / 2;
    p.offsetY = (outH - stageH * p.scale) / 2;
    return p;
}

void portraitStage(int outW, int outH, int& stageW, int& stageH) {
    stageW = outW;
    stageH = outH;
    if (outW > outH) stageW = std::max(1, outH * 9 / 16);
}

}  // namespace vx::sdl
