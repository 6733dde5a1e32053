#include "platform/sdl/input.h"

namespace vx::sdl {

void backKey(AppEvents& app) {
    const bool swallowed = app.onBackKey ? app.onBackKey() : false;
    if (!swallowed) app.exit();
}

namespace {

// A trackpad's touches (macOS reports them) are where fingers rest on the pad, not on the
// screen: the pointer they move is the finger then.
bool padTouch(const SDL_TouchFingerEvent& f) {
    const SDL_TouchDeviceType t = SDL_GetTouchDeviceType(f.touchId);
    return t == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || t == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

MouseButton leftMouseButton() {
    return {(SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0,
            (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0};
}

void InputMapper::setGeometry(double pixelRatioX, double pixelRatioY, double offsetX,
                              double offsetY, int windowW, int windowH, double scale) {
    scale_ = scale > 0 ? scale : 1;
    ratioX_ = pixelRatioX;
    ratioY_ = pixelRatioY;
    offX_ = offsetX;
    offY_ = offsetY;
    windowW_ = windowW;
    windowH_ = windowH;
}

void InputMapper::toStage(double wx, double wy, double& sx, double& sy) const {
    sx = (wx * ratioX_ - offX_) / scale_;
    sy = (wy * ratioY_ - offY_) / scale_;
}

void InputMapper::press(double wx, double wy) {
    double sx, sy;
    toStage(wx, wy, sx, sy);
    down_ = true;
    stage_.touchDown(sx, sy);
}

void InputMapper::move(double wx, double wy) {
    if (!down_) return;
    double sx, sy;
    toStage(wx, wy, sx, sy);
    stage_.touchMove(sx, sy);
}

void InputMapper::release(double wx, double wy) {
    if (!down_) return;
    double sx, sy;
    toStage(wx, wy, sx, sy);
    down_ = false;
    stage_.touchMove(sx, sy);  // a release off the pressed clip is a leave first
    stage_.touchRelease(sx, sy);
}

// The window comes back (focus, restore, foreground, the pointer entering) with the mouse
// button held in the game, but the system says it is up: it came up where SDL could not see it
// (over another program's window put over this one while the focus was away: SDL gets neither
// the release nor a leave, and keeps its own record of the button down). The game gets what it
// would have got had the button come up outside: the pressed clip is left, and the touch ends
// on nothing.
void InputMapper::releaseIfLost() {
    if (!down_ || fingerDown_) return;
    const MouseButton b = button_();
    if (b.held) return;  // still held: the press goes on
    down_ = false;
    sdlStale_ = b.sdlHeld;
    stage_.touchMove(-1e9, -1e9);
    stage_.touchRelease(-1e9, -1e9);
}

void InputMapper::deactivate() {
    if (!active_) return;
    active_ = false;
    if (app_.onDeactivate) app_.onDeactivate();
}

void InputMapper::activate() {
    if (active_) return;
    active_ = true;
    if (app_.onActivate) app_.onActivate();
}

void InputMapper::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            sdlStale_ = false;
            if (fingerDown_ || down_) break;
            press(e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
            move(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (fingerDown_) break;
            if (sdlStale_ && !down_) {
                // The release of a click whose press SDL dropped (its record still had the
                // button down): the click is played whole, if it was in the window. Out of it,
                // it came here only through SDL's capture and was meant for another program.
                sdlStale_ = false;
                if (e.button.x >= 0 && e.button.y >= 0 && e.button.x < windowW_ &&
                    e.button.y < windowH_)
                    press(e.button.x, e.button.y);
            }
            release(e.button.x, e.button.y);
            break;
        case SDL_FINGERDOWN:
            if (fingerDown_ || down_ || padTouch(e.tfinger))
                break;  // one finger plays; others rest
            fingerDown_ = true;
            touch_ = e.tfinger.touchId;
            finger_ = e.tfinger.fingerId;
            press(e.tfinger.x * windowW_, e.tfinger.y * windowH_);
            break;
        case SDL_FINGERMOTION:
            if (!fingerDown_ || e.tfinger.touchId != touch_ || e.tfinger.fingerId != finger_) break;
            move(e.tfinger.x * windowW_, e.tfinger.y * windowH_);
            break;
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.touchId != touch_ || e.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            release(e.tfinger.x * windowW_, e.tfinger.y * windowH_);
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;  // one back key per press
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                e.key.keysym.sym == SDLK_AC_BACK)
                backKey(app_);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // Not HIDDEN: an X11 window is shown, hidden and shown again while it opens,
                // and a minimised one says MINIMIZED (and loses focus) anyway.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: deactivate(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    releaseIfLost();
                    activate();
                    break;
                case SDL_WINDOWEVENT_ENTER: releaseIfLost(); break;
                case SDL_WINDOWEVENT_LEAVE:
                    // The pointer left the window while pressed: the pressed clip is left.
                    if (down_ && !fingerDown_) stage_.touchMove(-1e9, -1e9);
                    break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: deactivate(); break;
        case SDL_APP_DIDENTERFOREGROUND:
            releaseIfLost();
            activate();
            break;
        case SDL_QUIT: app_.exit(); break;
        default: break;
    }
}

}  // namespace vx::sdl
