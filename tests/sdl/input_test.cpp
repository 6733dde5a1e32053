// SDL events, pushed through SDL's own queue (dummy video driver), become the game's input:
// one touch-down per click at the right stage point, one back key per key press, one
// deactivate per loss of focus, no doubles from SDL's touch/mouse copies, and a release that
// SDL never passed on delivered on the return.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/display.h"
#include "platform/library.h"
#include "platform/sdl/input.h"

namespace vx::sdl {
namespace {

struct Input : ::testing::Test {
    Library lib;
    Stage stage{540, 960};
    AppEvents app;
    // The left button as the window system and SDL's own record have it (what
    // SDL_GetGlobalMouseState and SDL_GetMouseState would say); the dummy driver knows neither.
    MouseButton mouseButton{true, true};
    InputMapper input{stage, app, [this] { return mouseButton; }};
    ClipPtr button;
    std::vector<std::pair<TouchKind, std::pair<double, double>>> touches;
    int backs = 0, deactivations = 0, activations = 0;
    bool swallow = true;

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        lib.addDocument(R"({"symbols": {"button": {"press": [{"rect": [-50, -50, 100, 100]}]}}})",
                        "t.json");
        lib.validate();
        button = Clip::create(lib, "button");
        button->x = 100;
        button->y = 200;
        stage.root().addChild(button);
        for (TouchKind k : {TouchKind::Down, TouchKind::Release, TouchKind::Leave})
            button->addListener(k, "log", [this](TouchEvent& e) {
                touches.push_back({e.kind, {e.stageX, e.stageY}});
            });
        app.onBackKey = [this] {
            ++backs;
            return swallow;
        };
        app.onDeactivate = [this] { ++deactivations; };
        app.onActivate = [this] { ++activations; };
        // A high-DPI window of 270 x 480 units drawn at 540 x 960 pixels.
        input.setGeometry(2, 2, 0, 0, 270, 480);
    }
    void TearDown() override { SDL_Quit(); }

    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input.handle(e);
    }
    void mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
        }
        push(e);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    void key(SDL_Keycode k, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat;
        e.key.keysym.sym = k;
        push(e);
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        push(e);
    }
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        push(e);
    }
    int count(TouchKind k) const {
        int n = 0;
        for (const auto& t : touches) n += t.first == k ? 1 : 0;
        return n;
    }
};

TEST_F(Input, AClickIsOneTouchDownAtTheStagePoint) {
    mouse(SDL_MOUSEBUTTONDOWN, 55, 105);  // window units: stage pixel (110, 210)
    mouse(SDL_MOUSEBUTTONUP, 55, 105);
    mouse(SDL_MOUSEBUTTONDOWN, 55, 105, 0, SDL_BUTTON_RIGHT);  // only the left button is a finger
    mouse(SDL_MOUSEBUTTONDOWN, 200, 400);                      // off the button
    mouse(SDL_MOUSEBUTTONUP, 200, 400);
    pump();
    ASSERT_EQ(count(TouchKind::Down), 1);
    EXPECT_EQ(touches[0].second, (std::pair<double, double>{110, 210}));
    EXPECT_EQ(count(TouchKind::Release), 1);
}

TEST_F(Input, AStageFittedIntoAWiderWindowIsMeasuredInStagePixels) {
    // The 540 x 960 stage drawn at half size, 700 pixels from the left of a 1920 x 480 window.
    input.setGeometry(1, 1, 700, 0, 1920, 480, 0.5);
    mouse(SDL_MOUSEBUTTONDOWN, 700 + 50, 100);
    pump();
    ASSERT_EQ(count(TouchKind::Down), 1);
    EXPECT_EQ(touches[0].second, (std::pair<double, double>{100, 200}));
}

TEST_F(Input, ARealTouchIsOneTouchDownAndItsMouseCopiesAreIgnored) {
    finger(SDL_FINGERDOWN, 7, 50.0f / 270, 100.0f / 480);    // window (50, 100): stage (100, 200)
    mouse(SDL_MOUSEBUTTONDOWN, 50, 100, SDL_TOUCH_MOUSEID);  // SDL's copy of the same touch
    finger(SDL_FINGERDOWN, 8, 0.2f, 0.2f);                   // a second finger plays no part
    finger(SDL_FINGERUP, 8, 0.2f, 0.2f);
    mouse(SDL_MOUSEBUTTONUP, 50, 100, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 7, 50.0f / 270, 100.0f / 480);
    pump();
    ASSERT_EQ(count(TouchKind::Down), 1);
    EXPECT_NEAR(touches[0].second.first, 100, 0.01);
    EXPECT_NEAR(touches[0].second.second, 200, 0.01);
    EXPECT_EQ(count(TouchKind::Release), 1);
}

TEST_F(Input, AClickWithSdlsTouchCopiesIsOneTouchDown) {
    // Where SDL makes touches of the mouse, each copy comes just before the mouse event.
    finger(SDL_FINGERDOWN, 0, 50.0f / 270, 100.0f / 480, SDL_MOUSE_TOUCHID);
    mouse(SDL_MOUSEBUTTONDOWN, 50, 100);
    finger(SDL_FINGERMOTION, 0, 200.0f / 270, 400.0f / 480, SDL_MOUSE_TOUCHID);
    mouse(SDL_MOUSEMOTION, 200, 400);  // off the button
    finger(SDL_FINGERUP, 0, 200.0f / 270, 400.0f / 480, SDL_MOUSE_TOUCHID);
    mouse(SDL_MOUSEBUTTONUP, 200, 400);
    mouse(SDL_MOUSEBUTTONDOWN, 50, 100);  // a second click, on it
    finger(SDL_FINGERDOWN, 0, 50.0f / 270, 100.0f / 480, SDL_MOUSE_TOUCHID);
    finger(SDL_FINGERUP, 0, 50.0f / 270, 100.0f / 480, SDL_MOUSE_TOUCHID);
    mouse(SDL_MOUSEBUTTONUP, 50, 100);
    pump();
    EXPECT_EQ(count(TouchKind::Down), 2);
    EXPECT_EQ(count(TouchKind::Leave), 1);
    EXPECT_EQ(count(TouchKind::Release), 1);
    EXPECT_FALSE(input.down());
}

TEST_F(Input, DraggingOffThePressedClipLeavesIt) {
    mouse(SDL_MOUSEBUTTONDOWN, 50, 100);
    mouse(SDL_MOUSEMOTION, 60, 110);   // still on it
    mouse(SDL_MOUSEMOTION, 200, 400);  // off it
    mouse(SDL_MOUSEBUTTONUP, 200, 400);
    pump();
    EXPECT_EQ(count(TouchKind::Down), 1);
    EXPECT_EQ(count(TouchKind::Leave), 1);
    EXPECT_EQ(count(TouchKind::Release), 0);  // released elsewhere
}

TEST_F(Input, EachBackKeyPressIsOneBackKey) {
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE, 1);  // the key held down repeating
    key(SDLK_BACKSPACE);
    key(SDLK_AC_BACK);
    key(SDLK_SPACE);
    pump();
    EXPECT_EQ(backs, 3);
    EXPECT_FALSE(app.exitRequested);  // all swallowed by the game
    swallow = false;                  // not swallowed: the platform leaves, as a phone does
    key(SDLK_ESCAPE);
    pump();
    EXPECT_TRUE(app.exitRequested);
}

TEST_F(Input, FocusAndMinimisingDeactivateAndActivateOncePerChange) {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    pump();
    EXPECT_EQ(deactivations, 1);
    EXPECT_FALSE(input.active());
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    pump();
    EXPECT_EQ(activations, 1);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);  // already active
    pump();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(deactivations, 1);
}

// Held on the button, the focus goes to another program's window put over this one, and the
// button comes up over that window: SDL (x11) passes on neither the release nor a leave, and
// its own record keeps the button down, so it drops the next press as no change. On the
// return the system says the button is up: the pressed clip is left, and the next click, of
// which SDL passes on only the release, is played whole.
TEST_F(Input, AReleaseLostWhileAwayIsALeaveOnTheReturn) {
    for (Uint8 back :
         {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_ENTER}) {
        SCOPED_TRACE(static_cast<int>(back));
        touches.clear();
        mouseButton = {true, true};
        mouse(SDL_MOUSEBUTTONDOWN, 50, 100);
        window(SDL_WINDOWEVENT_FOCUS_LOST);
        pump();
        EXPECT_TRUE(input.down());
        mouseButton = {false, true};  // up over the other window; SDL saw nothing of it
        window(back);
        pump();
        EXPECT_FALSE(input.down());
        ASSERT_EQ(touches.size(), 2u);
        EXPECT_EQ(touches[1].first, TouchKind::Leave);
        // The next click on the button: SDL drops its press and passes on the release.
        mouseButton = {false, false};
        mouse(SDL_MOUSEMOTION, 55, 105);
        mouse(SDL_MOUSEBUTTONUP, 55, 105);
        pump();
        ASSERT_EQ(touches.size(), 4u);
        EXPECT_EQ(touches[2].first, TouchKind::Down);
        EXPECT_EQ(touches[2].second, (std::pair<double, double>{110, 210}));
        EXPECT_EQ(touches[3].first, TouchKind::Release);
        EXPECT_FALSE(input.down());
        // and the clicks after it are plain ones again
        mouse(SDL_MOUSEBUTTONDOWN, 55, 105);
        mouse(SDL_MOUSEBUTTONUP, 55, 105);
        mouse(SDL_MOUSEBUTTONUP, 55, 105);  // a stray release presses nothing
        pump();
        EXPECT_EQ(count(TouchKind::Down), 3);  // the held one, the one played whole, this one
        EXPECT_EQ(count(TouchKind::Release), 2);
        EXPECT_EQ(count(TouchKind::Leave), 1);
    }
}

// A button held through the trip away and back is still held: nothing ends the press until its
// own release or leave.
TEST_F(Input, AButtonHeldThroughTheTripAwayGoesOn) {
    mouse(SDL_MOUSEBUTTONDOWN, 50, 100);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    window(SDL_WINDOWEVENT_ENTER);
    pump();
    EXPECT_EQ(deactivations, 1);
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(input.down());
    ASSERT_EQ(touches.size(), 1u);
    mouse(SDL_MOUSEBUTTONUP, 50, 100);
    pump();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].first, TouchKind::Release);
}

// Where SDL sets its own record right on the return (it asks the system, and sends the release
// after), the release it sends ends nothing more; and a release of SDL's stale record that
// comes from outside the window (through SDL's capture) is meant for another program.
TEST_F(Input, ARecoveredReleaseIsDeliveredOnce) {
    mouse(SDL_MOUSEBUTTONDOWN, 50, 100);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    pump();
    mouseButton = {false, false};
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    mouse(SDL_MOUSEBUTTONUP, 50, 100);  // SDL's own, late
    pump();
    EXPECT_EQ(count(TouchKind::Down), 1);
    EXPECT_EQ(count(TouchKind::Leave), 1);
    EXPECT_EQ(count(TouchKind::Release), 0);

    touches.clear();
    mouse(SDL_MOUSEBUTTONDOWN, 50, 100);
    pump();
    mouseButton = {false, true};
    window(SDL_WINDOWEVENT_ENTER);
    mouse(SDL_MOUSEBUTTONUP, 400, 100);  // window units: right of the 270-wide window
    pump();
    EXPECT_EQ(count(TouchKind::Down), 1);
    EXPECT_EQ(count(TouchKind::Leave), 1);
    EXPECT_FALSE(input.down());
}

// A real finger is not the mouse: the mouse button's state does not end it.
TEST_F(Input, AFingerIsNotEndedByTheMouseButtonsState) {
    mouseButton = {false, false};
    finger(SDL_FINGERDOWN, 7, 50.0f / 270, 100.0f / 480);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    pump();
    EXPECT_TRUE(input.down());
    EXPECT_EQ(count(TouchKind::Leave), 0);
    finger(SDL_FINGERUP, 7, 50.0f / 270, 100.0f / 480);
    pump();
    EXPECT_EQ(count(TouchKind::Release), 1);
}

TEST_F(Input, AWindowOpeningOnX11IsNoChangeOfFocus) {
    // What an X11 window reports while it opens, before the player did anything.
    for (Uint8 ev : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN,
                     SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_FOCUS_GAINED})
        window(ev);
    pump();
    EXPECT_EQ(deactivations, 0);
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(input.active());
}

TEST_F(Input, ClosingTheWindowExits) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    pump();
    EXPECT_TRUE(app.exitRequested);
    EXPECT_EQ(backs, 0);
}

}  // namespace
}  // namespace vx::sdl
