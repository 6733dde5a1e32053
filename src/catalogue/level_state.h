#pragma once
// The state of one level in play, family by family: the element list, the worn tools, the tools
// on offer, the growth counters, the layer order and the box front. The level set-up, the tool
// table and the ball rules work on these families alone; the game object inherits them with
// the rest of its state (game/state.h), so its handlers read the fields by their own names
// (`used_helm`, `voetlenl`, `elementsArray`).
// An int of the game is an int32_t; every store of a real into one goes through toInt().

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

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

// Level record and its elements.
struct LevelElements {
    int32_t level_perfect = 0;
    std::vector<int32_t> elementsArray;
    std::vector<int32_t> verfArray;  // used from index 1
    std::vector<int32_t> elementsAwayArray;
    int32_t revealTool = 0, elementsIndex = 0;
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

}  // namespace vx
