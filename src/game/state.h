#pragma once
// The game's state, family by family. Main inherits every family, so its handlers read and
// write the fields by their own names (`used_helm`, `pauzetel`, `level_action`). The families
// of one level in play, which the set-up and the rules share, are catalogue/level_state.h.

#include <cstdint>
#include <vector>

#include "catalogue/ball.h"
#include "catalogue/level_state.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/store.h"

namespace vx {

// Build environment and store.
struct BuildState {
    static constexpr int32_t ENV_ANDROID = 1;
    static constexpr int32_t ENV_IOS = 2;
    static constexpr int32_t ENV_AMAZON = 3;
    int32_t omgeving = 0;
    StoreRecord* vmrxshared = nullptr;
};

// Screen and display.
struct ScreenState {
    int32_t stageWidth = 0, stageHeight = 0;
    ClipPtr sceneScherm;
    double scalefactor = kNaN;
    bool isdeactivated = false;
    int32_t backstatus = 0;
    int32_t sceneschermhoogte = 0;
    ClipPtr fadescherm;
    bool fadeisthere = false;
    int32_t topcutout = 0;
    double boordfactor = kNaN;
    ClipPtr sceneTK;
    double scalefactorTK = kNaN;
    int32_t tkSceneTeller = 0;
};

// Progress.
struct ProgressState {
    int32_t lvl = 1;
    int32_t endlvl = 100;
    int32_t hoogste = 1;
    std::vector<int32_t> starsarray = std::vector<int32_t>(106, 0);
};

// Tick counters.
struct TickCounters {
    int32_t pauzetel = 0;
    int32_t sol_tel = 0;
    int32_t wielrotator = 0;
    int32_t holdcounter = 0, selectclick = 0;
    int32_t movetotoolteller = 0;
    int32_t solutionwacht = 0;
};

// Action and attempt state.
struct AttemptState {
    int32_t toolstack1 = 0, toolstack2 = 0, toolstack3 = 0, toolstack4 = 0, toolstack5 = 0;
    int32_t s1x = 0, s1y = 0;
    int32_t toolx = 0, tooly = 0;
    bool toolgekozen = false;
    int32_t toolnr = 0;
    double xscale = kNaN, yscale = kNaN;
    bool level_solved = false;
    std::vector<int32_t> level_action;
    bool doretry = false;
    int32_t ballstars = 0;
    bool impossibleMove = false;
    bool interlevelad_done = false;
    int32_t solindex = 0;
    bool vraagbezig = false;
    bool restartbezig = false;
};

// Screens' scratch values.
struct ScreensState {
    int32_t rem1 = 0;
    int32_t ballspage = 0, balli = 0;
    int32_t klikbut = 0, klikbal = 0;
    int32_t nbrtussenballs = 0, tussencutoff = 0;
    int32_t ipauze = 23, ipauze2 = 23;
    int32_t eindtotaal = 0, eindtotaaltel = 0;
};

// Level select drum: constants fixed when the game object is made.
struct DrumState {
    int32_t ballenaantal = 10;
    double kSpin = 1.2;
    double kDamp = 0.97;
    double kCollisionDamp = 0.6;
    double gTx = 0, gTy = 1;
    double balwid = 110;
    double kGravWeight = 1;
    Clip* tandwielbal = nullptr;
    Clip* atandwielbal = nullptr;
    double kSpinR = kSpin * 3.14159265358979323846 / 180;
    double balwid2 = balwid / 2;
};

// Sound.
struct SoundState {
    bool musicon = true, soundon = true;
    ChannelPtr myChannel;
    SoundPtr theSongIntro, theSong, theSongEnd;
    SoundPtr sndBeep, sndPaint, sndZaad, sndWater, sndSwitch, sndClink, sndBoo, sndSlide, sndTorch,
        sndNo, sndBalls, sndBalls2, sndPop, sndBreak;
};

// The two balls of the level scene as models: the player's ball `bal` and the target ball on
// the box front. Bound to their clips while a level scene is up.
struct BallState {
    Ball bal;
    Ball targetBal;
};

}  // namespace vx
