#include "platform/sdl/window.h"

#include <algorithm>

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
        open_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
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

std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string& why) {
    std::unique_ptr<Window> win(new Window);
    if (!win->video_.open()) {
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
    win->renderer_.reset(
        SDL_CreateRenderer(win->sdl(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!win->renderer_)
        win->renderer_.reset(SDL_CreateRenderer(win->sdl(), -1, SDL_RENDERER_SOFTWARE));
    if (!win->renderer_) {
        why = std::string("no renderer for the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_PumpEvents();
    return win;
}

bool Window::vsync() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer(), &info);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void Window::outputSize(int& w, int& h) const {
    w = h = 0;
    SDL_GetRendererOutputSize(renderer(), &w, &h);
}

void Window::windowSize(int& w, int& h) const {
    w = h = 0;
    SDL_GetWindowSize(sdl(), &w, &h);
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
