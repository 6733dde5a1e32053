#pragma once
// Main: the game object. It owns the whole state (the families of game/state.h and the screens'
// families beside it) and every handler of every screen; the platform's services come in
// through the constructor. Its member functions are defined in play/ and shell/, in the file of
// the subsystem that owns them: one grep for its name. The screen states that `backstatus`
// holds are the screen table's (shell/screen_table.h).

#include <optional>
#include <string>

#include "catalogue/level_scene.h"
#include "catalogue/level_setup.h"
#include "game/state.h"
#include "platform/platform.h"
// The screens' state families, one each (docs/screens.md).
#include "game/balls_gallery_state.h"
#include "game/end_screen_state.h"
#include "game/info_state.h"
#include "game/interlude_state.h"
#include "game/level_select_state.h"
#include "game/settings_state.h"
#include "game/splash_state.h"
#include "game/title_intro_state.h"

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
             public BallState,
             // the shell's screens
             public SplashState,
             public TitleIntroState,
             public LevelSelectState,
             public SettingsState,
             public InfoState,
             public BallsGalleryState,
             public InterludeState,
             public EndScreenState {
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
    void init();  // once Main's clip is on the stage; runs once
    void handleDeactivate();
    void handleActivate();
    // The back key; true when swallowed. What it does in each screen state is a row of the
    // screen table (src/shell/screen_table.cpp), which also gives the song of the state.
    bool onKeyDown();
    bool initDone = false;
    // Leaves the screen of `state` as its back button does: the teardown its row names, then
    // the screen that follows. The back key sets backstatus first; a back button does not.
    void leaveScreenOfState(int32_t state);
    // The two ways out that the back key and the back buttons lead to: the title intro with
    // pauzetel -1, the level select with pauzetel 0.
    void toTitleIntro();
    void toLevelSelect();

    // ---- shell: screen frame (src/shell/screen_frame.cpp)
    // Every screen is drawn 600 units wide around its centre and scaled to the stage width.
    // Scales a screen clip by stageWidth / 600 and centres it on the stage; returns the scale.
    double fitScreenClip(Clip& c) const;
    // The build steps up to adding the clip: the clip from its symbol into sceneScherm,
    // scalefactor, scaled and centred, H (sceneschermhoogte) when `computeHeight`, added to
    // Main. The caller then raises the overlay where its screen has one.
    Clip& buildScreen(const std::string& symbol, bool computeHeight);
    void computeSceneHeight();  // H = integer part of (stageHeight / scalefactor) / 2
    // The white fade overlay over the whole stage at opacity 1, above Main; an overlay still
    // up is removed first, so there is never more than one.
    void raiseFadeOverlay();
    // One fade step: lowers the overlay by 0.1 and removes it below 0.1. Stands still while
    // the application is in the background.
    void fadeStep();
    void removeFadeOverlay();  // when up: removed, dropped, fadeisthere = false
    // y of a button at the top or bottom edge, pulled in by the edge margin 50 * boordfactor.
    double topEdgeY() const;
    double bottomEdgeY() const;
    // The end of a screen's teardown, after it unwired its buttons and removed its handler:
    // the overlay when `removeOverlay`, then the clip from Main, sceneScherm = none.
    void dropScreen(bool removeOverlay);

    // ---- shell: local store and sound (src/shell/store_sound.cpp)
    void readStore();  // start-up: hoogste, lvl, starsarray, musicon, soundon
    // How a commit merges what another copy of the game committed meanwhile (the store's
    // merge): the higher sohigh and each level's better stars.
    static void keepBestProgress(const nlohmann::json& onDevice, nlohmann::json& record);
    // The solved sequence's write: sohigh when given, the whole starsarray when `stars`, then
    // a commit in any case.
    void storeProgress(std::optional<int32_t> sohigh, bool stars);
    void storeMusicSetting();  // musicon as 0 or 1, committed
    void storeSoundSetting();  // soundon as 0 or 1, committed
    void createSounds();       // the 14 effects, the intro and game songs, an idle myChannel
    // An effect, once, on a channel not kept: on shell screens when sound effects are on; in
    // level play also only while the application is active.
    void playSound(const SoundPtr& effect);
    void playLevelSound(const SoundPtr& effect);
    enum class Song { Intro, Game, End };
    // With music on: stops and drops a held channel, then the song from its beginning, looped
    // 9999 times, on myChannel (the end song is made the first time it is asked for).
    void startSong(Song which);
    // With music on and a channel held: stops it and drops it (the level's back, the back
    // key in states 2 and 100, the end screen's back, deactivation).
    void stopMusic();
    void musicTurnedOff();  // settings: a held channel stops, then musicon = false
    void musicTurnedOn();   // settings: musicon = true, then the intro song when active
    // Activation: with music on, any channel stopped and dropped, then the song of backstatus.
    void restartSongOfState();

    // ---- play: level set-up, tool flags, button sets on the level scene (src/play)
    // The model's set-up and the button sets are the catalogue's (catalogue/level_setup.h,
    // catalogue/buttons.h); these add the scene's clips (play/level_setup.cpp,
    // play/action_input.cpp).
    // Turns `lvl` into a ready level on the level scene (or, with no scene bound, on the
    // state and the ball models alone).
    void setup_Level();
    // Tool flags, feet stage, growth counters and the pot table from the element list.
    void zet_level_tools();
    // Wires / unwires the action buttons of level `lvl` and shows its tool buttons.
    void setup_buttons();
    void remove_buttons();
    // Binds `scene` to a freshly built level scene and both ball models to its balls, each as
    // a new ball (every part at frame 1). A missing child throws LibraryError.
    void attachLevelScene(Clip& spel);
    void detachLevelScene();  // the models stay as they were, unbound; `scene` all null
    // The families a level set-up changes, for the set-up without a scene (level_setup.h).
    LevelSetupState levelSetupState();

    // ---- play: the ball rules on the game object (src/play/ball_rules.cpp)
    // The plain rules behind these, for callers without a display: src/rules/rules.h.
    // The dip rules at tick 13 of a dip in pot slot `toolnr`.
    void verfBal();
    // One use of the watering can.
    void waterBal();
    // One flame; an uncovered burnt region breaks the ball.
    void flameBal();
    // The ball break: the level starts again from its start ball (play/ball_break.cpp).
    void flameBalKappot();
    // True when the ball meets the current level's acceptance record.
    bool testsolution() const;
    // The two halves of the ball break that the level play's reset defines (play/reset.cpp).
    // Steps 1-8 of the restart button: hide back, hint and restart, remove_buttons, stop the
    // level loop, then the level reset (scaledownVerf, setup_Level, setup_scaling_op_doos,
    // restartbezig and the silent reveal of every element, ball and box at x 6, hint counters 0).
    void breakLevelReset();
    // Hides the ball and installs the restart rise `restart_Level`.
    void breakRestartRise();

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
    void dipTrip();            // the ball's position on the trip out (t 0-5) and back (t 13-18)
    void dipSubmerge();        // t 6: sound, the parts that sink or stay, the depth, the turn
    void dipRestore();         // t 13: which parts show again after the paint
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
    // Hint playback is over (the replay solved the level, or its stored row ran out): the
    // hint reset hands the level back.
    void endHintReplay();
    // Level exit (exit.cpp).
    void onNextClickEvent(TouchEvent& e);
    void onRetryClickEvent(TouchEvent& e);
    void end_Level();
    void onBackClickEvent(TouchEvent& e);
    // The level's back teardown, for its back button and the back key: the music stops, the
    // scene's buttons and the level loop go, the scene is dropped.
    void tearDownLevelScene();
    bool levelBackShown() const;  // the back key leaves a level only while this holds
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
    // Unwires back, hint and restart, the listeners the scene keeps for its whole life.
    void unwireSceneButtons();
    // Drops the level scene and everything wired on it.
    void dropLevelScene();
    // Hides back, hint and restart, unwires the action buttons and stops the level loop.
    void stopPlayForReset();
    // The exit that next and retry share (exit.cpp).
    void slideSolvedBoxOut(bool retry);

  public:
    // ---- shell: the screens, one block each (docs/screens.md). A screen's engineer edits
    // only the lines of its own block.

    // ==== logo splash and short pause (src/shell/splash.cpp)
    void initTKGame();  // the logo splash: start-up's last step
    void tkGameChecker();
    void tearDownSplash();  // its handler and its clip go
    void initKleinPauzeke();
    void kleinPauzekeChecker();
    // ==== end: logo splash

    // ==== title intro (src/shell/title_intro.cpp)
    void initIntro();  // callers set pauzetel first: -30 at start-up, -1 after a back
    void intro_loop();
    void onIntroSkipClickEvent(TouchEvent&);
    void moveTheIntroBalls();  // one tick of the big balls' pile
    void tearDownIntro();      // the skip button unwired, intro_loop and the clip gone
    void showIntroFrame(int frame);
    void blinkIntroTitle(bool oddShown);
    void hideSmallBalls(int32_t waveTick);  // the wave of that tick (with no offset), if any
    // ==== end: title intro

    // ==== level select (src/shell/level_select.cpp)
    void initTumbler();             // callers set pauzetel 0 and backstatus 1 first
    void TumblerChecker();          // overlay, counter, the buttons at tick 20, the drum
    void LevelSelectHoldChecker();  // hold-to-repeat of the arrows, from tick 20
    void pressBallEvent(TouchEvent& e);
    void onLinksClickEvent(TouchEvent& e);    // one level down, the hold starts
    void onRechtsClickEvent(TouchEvent& e);   // one level up, the hold starts
    void onEndholdClickEvent(TouchEvent& e);  // release on or leaving of an arrow
    void onZuClickEvent(TouchEvent& e);       // the shake
    void onTumblerClickEvent(TouchEvent& e);  // play: the level scene for lvl
    // The three screens the level select opens. Each sets its screen state, tears the level
    // select down, removes an overlay still up and builds its screen; the intro song plays on.
    // Their screens' files define them.
    void onConfigClickEvent(TouchEvent& e);
    void onInfoClickEvent(TouchEvent& e);
    void onStarsClickEvent(TouchEvent& e);
    // Both handlers, every listener the screen wired and its clip; an overlay stays to the exit.
    void tearDownLevelSelect();
    void stepLevel(int32_t direction);  // 1 one level down, 2 one up, within 1 and hoogste
    void showLevelNumber();
    void showDrum();  // the clips where the drum model has the balls and the cogwheel
    // ==== end: level select

    // ==== settings screen (src/shell/settings.cpp)
    void ConfigChecker();  // lowers the overlay; nothing else
    // The switches: each flips its setting, shows it on the switch and stores it at once.
    void buttonmusicClick(TouchEvent& e);
    void buttonsoundClick(TouchEvent& e);
    void onTKPrivacyClickEvent(TouchEvent& e);   // the privacy statement in the browser
    void onConfigBackClickEvent(TouchEvent& e);  // back to the level select
    void tearDownConfig();  // unwires it, its handler and overlay go, the clip is dropped
    // ==== end: settings screen

    // ==== info screen (src/shell/info.cpp)
    void InfoChecker();  // lowers the overlay; nothing else
    // The store button and the three links open their addresses (also on the end screen).
    void appsClick(TouchEvent& e);
    void tklink1Click(TouchEvent& e);
    void tklink2Click(TouchEvent& e);
    void tklink3Click(TouchEvent& e);
    void onInfoBackClickEvent(TouchEvent& e);  // back to the level select
    void tearDownInfo();  // unwires it, its handler and overlay go, the clip is dropped
    // Wire / unwire the store button of omgeving and the three links to the handlers above.
    void wireOutsideLinks(const OutsideLinkClips& links);
    void unwireOutsideLinks(const OutsideLinkClips& links);
    // ==== end: info screen

    // ==== balls gallery (src/shell/balls_gallery.cpp)
    void zetballenscherm();                       // draws page ballspage
    void BallsChecker();                          // the overlay's fade, while active
    void onBallslClick(TouchEvent& e);            // previous page (none before page 1)
    void onBallsrClick(TouchEvent& e);            // next page (none after page 4)
    void onBallbuttonyClickEvent(TouchEvent& e);  // a ball: its level, up to the first open one
    void onBallsBackClickEvent(TouchEvent& e);    // back to the level select
    // Every listener the screen wired, its handler, an overlay still up and its clip.
    void tearDownBalls();
    // ==== end: balls gallery

    // ==== milestone interlude (src/shell/interlude.cpp)
    void initTussen99();       // after levels 10, 20, ... 100, from the level's exit
    void Tussen99Checker();    // the drop, the sounds, and at the end tick the next screen
    void moveThe99Balls();     // one tick of the balls' pile
    void tearDownInterlude();  // its handler and its clip go (it wires no listener)
    // ==== end: milestone interlude

    // ==== end screen (src/shell/end_screen.cpp)
    // After level 100, from the milestone interlude (screen state 100, the end song playing).
    void initEindscherm();
    void EindschermChecker();  // the count-up, the box and heart, the more-games block
    void onEindschermBackClickEvent(TouchEvent& e);  // back to the title intro
    // The end song stops and the screen goes (an overlay stays).
    void tearDownEndScreen();
    // ==== end: end screen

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
