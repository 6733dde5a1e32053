#pragma once
// The game's state, family by family. Main inherits every family, so its handlers read and
// write the fields by their own names (`used_helm`, `pauzetel`, `level_action`).
// An int of the game is an int32_t; every store of a real into one goes through toInt().

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "catalogue/ball.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/store.h"

namespace vx {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Stores a real into an int field: truncation toward zero, wrapping modulo 2^32 beyond the
// range; a value with no number (NaN, infinity) stores 0.
inline int32_t toInt(double v) {
    if (!std::isfinite(v)) return 0;
    const double t = std::trunc(v);
    if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<int32_t>(t);
    const double m = std::fmod(t, 4294967296.0);
    const int64_t w = static_cast<int64_t>(m < 0 ? m + 4294967296.0 : m);
    return static_cast<int32_t>(static_cast<uint32_t>(w));
}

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

// Level record and its elements.
struct LevelElements {
    int32_t level_perfect = 0;
    std::vector<int32_t> elementsArray;
    std::vector<int32_t> verfArray;  // used from index 1
    std::vector<int32_t> elementsAwayArray;
    int32_t revealTool = 0, elementsIndex = 0;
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

// Worn flags: the ball wears that tool now.
struct WornFlags {
    bool used_helm = false, used_spin = false, used_spinb = false, used_brilmini = false,
         used_bril = false, used_riem = false, used_riemv = false, used_riemb = false,
         used_voetl = false, used_handen = false, used_handl = false, used_handr = false,
         used_handlb = false, used_handrb = false, used_ghost = false, used_ghostb = false,
         used_voetghost = false, used_beanie = false, used_ghosttop = false,
         used_ghostbottom = false, used_ghosttopb = false, used_ghostbottomb = false;
};

// Tool-presence flags: the current level offers that tool.
struct ToolPresence {
    bool level_met_helm = false, level_met_spin = false, level_met_spinb = false,
         level_met_brilmini = false, level_met_bril = false, level_met_riem = false,
         level_met_riemv = false, level_met_riemb = false, level_met_voet = false,
         level_met_hammer = false, level_met_handen = false, level_met_hand = false,
         level_met_handb = false, level_met_ghost = false, level_met_ghostb = false,
         level_met_voetghost = false, level_met_gras = false, level_met_beanie = false,
         level_met_ghosttop = false, level_met_ghostbottom = false, level_met_ghosttopb = false;
};

// Feet stage and growth counters.
struct GrowthState {
    int32_t voetlenl = 1;
    int32_t graslen = 0, graslen2 = 0, graslenb = 0, graslenb2 = 0;
    int32_t bloemenwit1len = 0, bloemenwit2len = 0, bloemenwit3len = 0, bloemenwit4len = 0;
    int32_t bloemenblauw1len = 0, bloemenblauw2len = 0, bloemenblauw3len = 0, bloemenblauw4len = 0;
};

// Layer order and mixing.
struct LayerState {
    bool is_brilminivoor = false;
    bool is_ghostbvoor = false;
    int32_t riempos = 0, riemposb = 0, riemposv = 0;
    int32_t ghostpos = 0;
    bool is_brilminiachterriem = false;
    bool is_doneverfplus = false;
    int32_t nieuwepluskleur = 0, nieuwepluskleur2 = 0;
};

// Box front.
struct BoxState {
    int32_t thedigit1 = 0, thedigit2 = 0, thedigit3 = 0;
    double origdoosscalex = kNaN, origdoosscaley = kNaN, origdoosbaly = kNaN;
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
