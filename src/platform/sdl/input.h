#pragma once
// Turns SDL's events into the game's input: the left mouse button (or a real finger) is the
// finger at stage pixels, Escape / Backspace / the Android back key is the back key, focus and
// minimising are deactivate and activate (once per change), closing the window is exit. A mouse
// release that SDL never saw is found, and delivered, when the window comes back.

#include <SDL.h>

#include <functional>
#include <utility>

#include "platform/display.h"
#include "platform/services.h"

namespace vx::sdl {

// The back key as the platform delivers it: the game may swallow it; when it does not (or has
// not subscribed), the platform does what a phone does and leaves the application.
void backKey(AppEvents& app);

// The left mouse button as it stands now: `held`, down for the system (SDL_GetGlobalMouseState,
// which asks the window system); `sdlHeld`, down in SDL's own record (SDL_GetMouseState), which
// only the button events SDL received change. Where SDL cannot ask the system, both are SDL's.
struct MouseButton {
    bool held = false;
    bool sdlHeld = false;
};
using MouseButtonQuery = std::function<MouseButton()>;
MouseButton leftMouseButton();

class InputMapper {
  public:
    InputMapper(Stage& stage, AppEvents& app, MouseButtonQuery button = leftMouseButton)
        : stage_(stage), app_(app), button_(std::move(button)) {}

    // Where the stage lies in the window: window coordinates times `pixelRatio` (drawable
    // pixels per window unit, high-DPI) give output pixels; the stage is drawn at `offset` in
    // them, `scale` output pixels a stage pixel. `windowW`, `windowH` (window units) scale real
    // touches, which SDL gives in 0..1.
    void setGeometry(double pixelRatioX, double pixelRatioY, double offsetX, double offsetY,
                     int windowW, int windowH, double scale = 1);

    void handle(const SDL_Event& e);

    bool active() const { return active_; }
    bool down() const { return down_; }

  private:
    void toStage(double wx, double wy, double& sx, double& sy) const;
    void press(double wx, double wy);
    void move(double wx, double wy);
    void release(double wx, double wy);
    void deactivate();
    void activate();
    void releaseIfLost();

    Stage& stage_;
    AppEvents& app_;
    MouseButtonQuery button_;
    double ratioX_ = 1, ratioY_ = 1, offX_ = 0, offY_ = 0, scale_ = 1;
    int windowW_ = 0, windowH_ = 0;
    bool active_ = true;
    bool down_ = false;
    bool fingerDown_ = false;  // a real touch is the finger (SDL's mouse copies are ignored)
    // A release that went elsewhere left SDL's record of the button down: SDL drops the next
    // press as no change and passes on only its release (see releaseIfLost).
    bool sdlStale_ = false;
    SDL_TouchID touch_ = 0;
    SDL_FingerID finger_ = 0;
};

}  // namespace vx::sdl
