#pragma once
// Main: the game object. It owns the whole state (the families of state.h) and every handler
// of every screen; the platform's services come in through the constructor.
// Each member function is defined in the room of src/ that owns it: one grep for its name.

#include <string>

#include "catalogue/level_scene.h"
#include "catalogue/state.h"
#include "platform/platform.h"

namespace vx {

class Main : public BuildState,
             public ScreenState,
             public ProgressState,
             public TickCounters,
             public LevelElements,
             public AttemptState,
             public WornFlags,
             public ToolPresence,
             public GrowthState,
             public LayerState,
             public BoxState,
             public ScreensState,
             public DrumState,
             public SoundState,
             public BallState {
public:
    explicit Main(Platform& platform);
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;
    ~Main();

    Platform& platform;
    // Main's own display container; the platform puts it on the stage and then calls init().
    ClipPtr self;
    // Typed handles to the level scene's clips, found once when the scene is built.
    LevelSceneClips scene;

    // Quadratic ease-out of time t from b by change c over duration d.
    static double myEaseOut(double t, double b, double c, double d) {
        const double p = t / d;
        return -c * p * (p - 2) + b;
    }

    // ---- shell: start-up, lifecycle, back key (src/shell)
    void init();
    void handleDeactivate();
    void handleActivate();
    bool onKeyDown();  // the back key; true when swallowed

    // ---- shell: screen frame (src/shell/screen_frame.cpp)

    // ---- shell: local store and sound (src/shell/store_sound.cpp)

    // ---- catalogue: level set-up, tool flags, button sets (src/catalogue)

    // ---- rules: what one action does to the ball, and the acceptance test (src/rules)

    // ---- play: level loop, action input and tool stack, worn tools, dip (src/play)

    // ---- play: scene and entry, reveal, solved sequence, reset, restart, hint, exit (src/play)

    // ---- shell: screens (src/shell)

private:
    // Installs / removes a per-tick handler that calls a member function.
    void installTick(const std::string& name, void (Main::*fn)());
    void removeTick(const std::string& name);
    // Wires / unwires a touch-down handler on a clip.
    void wire(Clip& c, const std::string& name, void (Main::*fn)(TouchEvent&),
              TouchKind kind = TouchKind::Down);
    void unwire(Clip& c, const std::string& name, TouchKind kind = TouchKind::Down);
};

}  // namespace vx
