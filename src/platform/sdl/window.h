#pragma once
// The desktop window: SDL's video, the window and its renderer, each held by an owner that
// frees it however the run ends. Also where a stage of a fixed size sits in a window.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/owners.h"

namespace vx::sdl {

// SDL's video and events for as long as it lives.
class VideoSubsystem {
  public:
    VideoSubsystem() = default;
    ~VideoSubsystem();
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    // False when there is no display to show a window on (SDL's error says why).
    bool open();

  private:
    bool open_ = false;
};

// How the window is drawn: on the GPU, with SDL's software renderer, or (auto) on the GPU
// unless the only GL there is a software rasteriser, which costs far more memory and time
// than SDL's own software renderer.
enum class RendererChoice { Auto, Software, Hardware };

struct WindowConfig {
    std::string title = "Velmorix";
    int width = 540, height = 960;
    bool fullscreen = false;
    RendererChoice renderer = RendererChoice::Auto;
};

// Why auto should not draw on the GPU here, without loading a GL driver to ask (that alone
// costs tens of megabytes): the environment asks Mesa for software, or the display offers no
// direct rendering (an X server without DRI, such as Xvfb), or there is no GPU render node.
// Empty when nothing says so. `window` is a window already open on the video driver.
std::string softwareOnlyReason(SDL_Window* window);
// Whether a GL renderer string names a software rasteriser (llvmpipe, softpipe, swrast...).
bool softwareRasteriser(const std::string& glRenderer);

// A shown window with a renderer that presents in step with the display where it can.
class Window {
  public:
    // Nothing on failure; `why` says what was missing, in a few words. `videoStarted` is
    // called once SDL's video start-up is over, whether it came up or not, before the window
    // is made: from then on stderr is the program's own again (see QuietStderr), so the rest
    // of the program may run beside the window's opening.
    static std::unique_ptr<Window> open(const WindowConfig& config, std::string& why,
                                        const std::function<void()>& videoStarted = {});

    SDL_Window* sdl() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    bool vsync() const;
    bool software() const { return software_; }
    // One line for the log: which renderer draws and why.
    const std::string& rendererNote() const { return note_; }
    // Shows the frame just drawn. With SDL's software renderer the window's surface keeps its
    // pixels, so only `regions` (output pixels) are sent to the screen when there are some;
    // otherwise, and on the GPU, the whole frame.
    void present(const std::vector<SDL_Rect>& regions);
    // Drawable pixels (high-DPI aware) and window units.
    void outputSize(int& w, int& h) const;
    void windowSize(int& w, int& h) const;

  private:
    Window() = default;
    // Members go in reverse: the renderer, then the window, then SDL's video.
    VideoSubsystem video_;
    WindowPtr window_;
    RendererPtr renderer_;
    bool software_ = false;
    std::string note_;
};

// Where a stage of a fixed size is drawn in a window's output: as large as fits, centred.
struct StagePlacement {
    double scale = 1, offsetX = 0, offsetY = 0;
};
StagePlacement placeStage(int stageW, int stageH, int outW, int outH);

// The stage for an output size: all of it, or its widest portrait (9:16) part when it is
// wider than tall (a landscape full screen).
void portraitStage(int outW, int outH, int& stageW, int& stageH);

}  // namespace vx::sdl
