#pragma once
// The ball rules: what one action does to the ball, and the acceptance test.
//
// How to call them (the level loop does it through Main; a level solver does it directly):
//
//   Every rule is a plain function on a small plain state, with no display, no allocation and
//   no string lookup:
//     - the ball model `Ball` (catalogue/ball.h), unbound for a solver: frames, shown flags and
//       the feet's colour children;
//     - `WornFlags` (catalogue/state.h): the 22 `used_...` flags;
//     - `GrowthState` (catalogue/state.h): the feet stage `voetlenl` and the 12 growth counters;
//     - the plus pot's armed flag (`is_doneverfplus` in Main);
//     - the level number and, for a dip, the pot slot and the pot table's entry of that slot.
//   Main inherits WornFlags and GrowthState, so its wrappers pass `*this` for both; a solver
//   keeps one of each per node (all four are trivially copyable but for the Ball's view
//   pointer, which is null when unbound).
//
//     struct Node { Ball bal; WornFlags worn; GrowthState growth; bool plusArmed = false; };
//     rules::dip(lvl, slot, verfArray[slot], n.worn, n.growth, n.plusArmed, n.bal);
//     rules::water(lvl, n.worn, n.growth, n.bal);
//     if (rules::flame(lvl, n.worn, n.bal)) { /* the ball breaks: the attempt starts over */ }
//     rules::accepted(lvl, n.worn, n.growth, n.bal);
//
//   What the rules do NOT do (the caller's part of an action): putting tools on and off (the
//   worn flags), the hammer (feet stage), taking the feet off (feet stage 1, feet colour 1),
//   the tool stack, counting moves, the redraw after a dip. `dip` returns true when the dip
//   empties the list of counted moves (the clearing pot with neither helmet nor strap b worn,
//   the dip itself included).
//
//   A fresh level's state for the rules: every frame the rules or the test read is 1, nothing
//   worn, feet stage 1, growth counters 0, plus pot not armed; shown flags matter only for the
//   growth parts' pictures and never for the test.
//
//   Levels outside 1..100 have no rules: a dip, watering or flame changes nothing and the test
//   never passes.
//
// The tables behind them: the cover table (cover_table.h) and the acceptance records
// (acceptance.h), both readable for a solver (e.g. which regions a level can ever paint).

#include <cstdint>

#include "catalogue/ball.h"
#include "catalogue/state.h"

namespace vx::rules {

// The worn tools, in the order of WornFlags.
enum class Tool : uint8_t {
    helm,
    spin,
    spinb,
    brilmini,
    bril,
    riem,
    riemv,
    riemb,
    voetl,
    handen,
    handl,
    handr,
    handlb,
    handrb,
    ghost,
    ghostb,
    voetghost,
    beanie,
    ghosttop,
    ghostbottom,
    ghosttopb,
    ghostbottomb,
};
inline constexpr int kToolCount = 22;

// One bit per worn tool, by Tool.
using ToolMask = uint32_t;
constexpr ToolMask bit(Tool t) { return ToolMask{1} << static_cast<int>(t); }

// The worn flag of each tool, by Tool.
inline constexpr bool WornFlags::*kWornFlags[kToolCount] = {
    &WornFlags::used_helm,         &WornFlags::used_spin,        &WornFlags::used_spinb,
    &WornFlags::used_brilmini,     &WornFlags::used_bril,        &WornFlags::used_riem,
    &WornFlags::used_riemv,        &WornFlags::used_riemb,       &WornFlags::used_voetl,
    &WornFlags::used_handen,       &WornFlags::used_handl,       &WornFlags::used_handr,
    &WornFlags::used_handlb,       &WornFlags::used_handrb,      &WornFlags::used_ghost,
    &WornFlags::used_ghostb,       &WornFlags::used_voetghost,   &WornFlags::used_beanie,
    &WornFlags::used_ghosttop,     &WornFlags::used_ghostbottom, &WornFlags::used_ghosttopb,
    &WornFlags::used_ghostbottomb,
};

inline ToolMask wornMask(const WornFlags& w) {
    ToolMask m = 0;
    for (int i = 0; i < kToolCount; ++i) m |= ToolMask{w.*kWornFlags[i]} << i;
    return m;
}

// A dip in pot slot `slot` (1 to 5); `pot` is the pot table's entry of that slot (read in the
// colour levels only: the garden pots and the variant pot act by their slot). Writes colour
// frames, the feet's colour, growth counters and growth parts, and arms or disarms the plus
// pot. Returns true when the dip empties the list of counted moves.
bool dip(int32_t lvl, int32_t slot, int32_t pot, const WornFlags& worn, GrowthState& growth,
         bool& plusArmed, Ball& bal);
// The same dip on the game's layer state: the plus pot's armed flag `is_doneverfplus`, and the
// mixing dip's working fields `nieuwepluskleur` (b1, riembband) and `nieuwepluskleur2` (b2,
// riembband2), each left holding the new frame of the last region of its pair that mixed.
bool dip(int32_t lvl, int32_t slot, int32_t pot, const WornFlags& worn, GrowthState& growth,
         LayerState& layers, Ball& bal);

// One use of the watering can: growth by one stage, then the grass and seed pictures.
void water(int32_t lvl, const WornFlags& worn, GrowthState& growth, Ball& bal);

// One flame. Returns true when it found an uncovered burnt region: the ball breaks (the regions
// it burnt before that stay burnt; the break sets the level up again anyway).
bool flame(int32_t lvl, const WornFlags& worn, Ball& bal);

// The acceptance test: true when every condition of the level's record holds.
bool accepted(int32_t lvl, const WornFlags& worn, const GrowthState& growth, const Ball& bal);

}  // namespace vx::rules
