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
    // Per-tick handler of the level scene while a level is open for play.
    void levelLoop();
    // Press handlers of the action buttons: pot slots 1-5, tool buttons 1-25, the ball.
    void onVerf1ClickEvent(TouchEvent&);
    void onVerf2ClickEvent(TouchEvent&);
    void onVerf3ClickEvent(TouchEvent&);
    void onVerf4ClickEvent(TouchEvent&);
    void onVerf5ClickEvent(TouchEvent&);
    void onTool1ClickEvent(TouchEvent&);
    void onTool2ClickEvent(TouchEvent&);
    void onTool3ClickEvent(TouchEvent&);
    void onTool4ClickEvent(TouchEvent&);
    void onTool5ClickEvent(TouchEvent&);
    void onTool6ClickEvent(TouchEvent&);
    void onTool7ClickEvent(TouchEvent&);
    void onTool8ClickEvent(TouchEvent&);
    void onTool9ClickEvent(TouchEvent&);
    void onTool10ClickEvent(TouchEvent&);
    void onTool11ClickEvent(TouchEvent&);
    void onTool12ClickEvent(TouchEvent&);
    void onTool13ClickEvent(TouchEvent&);
    void onTool14ClickEvent(TouchEvent&);
    void onTool15ClickEvent(TouchEvent&);
    void onTool16ClickEvent(TouchEvent&);
    void onTool17ClickEvent(TouchEvent&);
    void onTool18ClickEvent(TouchEvent&);
    void onTool19ClickEvent(TouchEvent&);
    void onTool20ClickEvent(TouchEvent&);
    void onTool21ClickEvent(TouchEvent&);
    void onTool22ClickEvent(TouchEvent&);
    void onTool23ClickEvent(TouchEvent&);
    void onTool24ClickEvent(TouchEvent&);
    void onTool25ClickEvent(TouchEvent&);
    void onBalClickEvent(TouchEvent&);
    // The press gate: starts action `code` unless one is running (then the press is dropped).
    void pressAction(int32_t code);
    // The tool stack toolstack1..5: last in, first out, 0 = empty slot.
    void add_tool(int32_t code);
    int32_t last_tool() const;
    void remove_tool(int32_t code);
    // Worn tools: the put-on / re-press / refusal step at t 0, the animated tools' t-8 step,
    // and the take-off of the tool on top of the stack (code 99).
    void wornToolStart(int32_t code);
    void wornToolTick8(int32_t code);
    void takeOffTool();
    // The dip: the pot enlarged at t 6 and back at t 13 (also before every level reset).
    void scaleupVerf();
    void scaledownVerf();
    void dipTrip();        // the ball's position on the trip out (t 0-5) and back (t 13-18)
    void dipSubmerge();    // t 6: sound, the parts that sink or stay, the depth, the turn
    void dipRestore();     // t 13: which parts show again after the paint
    int32_t dipHover() const;  // how far above the pot the ball hovers

    // ---- play: scene and entry, reveal, solved sequence, reset, restart, hint, exit (src/play)
    // Level scene and its entry (scene.cpp).
    void initTheScene();
    void setup_vertical_spacing();
    void setup_scaling_op_doos();
    void start_Level();
    // Hook for the command line: enters level n (1 to 100) straight away on a fresh scene.
    void startAtLevel(int n);
    // Element reveal and hiding (reveal.cpp).
    void revealtool();
    void devealtool();
    // Solved sequence: the drop, the closing box, progress and stars (solved.cpp).
    void solutionLoop();
    // Level reset, restart and hint (reset.cpp).
    void onRestartClickEvent(TouchEvent& e);
    void restart_Level();
    void onHintClickEvent(TouchEvent& e);
    void resetnahintLoop();
    // The ball break's reset and restart rise; the flame calls it when the ball breaks.
    void ballBreakReset();
    // Hint playback ran out of stored codes before the level was solved: hand it back.
    void hintRowEnded();
    // Level exit (exit.cpp).
    void onNextClickEvent(TouchEvent& e);
    void onRetryClickEvent(TouchEvent& e);
    void end_Level();
    void onBackClickEvent(TouchEvent& e);
    // After levels 10, 20, ... 100 on next: the milestone interlude takes over from here.
    void startMilestoneInterlude();

private:
    // The common steps of every level reset; the ball goes to (6, -150) for the hint.
    void resetLevel(bool hintPlace);
    // The attempt start: wires the level, clears the attempt and hands over to levelLoop,
    // removing the handler `from`.
    void attemptStart(const char* from);
    // Shows or hides one element at its place in the scene (pot slot, or tool clip and platform).
    void showElement(int32_t code, bool show);
    // Drops the level scene and everything wired on it.
    void dropLevelScene();

public:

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
