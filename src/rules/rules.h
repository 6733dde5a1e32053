#pragma once
// The ball rules: what one action does to the ball, and the acceptance test.
//
// How to call them (the level loop does it through Main; a level solver does it directly):
//
//   Every rule is a plain function on a small plain state, with no display, no allocation and
//   no string lookup:
//     - the ball model `Ball` (catalogue/ball.h), unbound for a solver: frames, shown flags and
//       the feet's colour children;
//     - `WornFlags` (catalogue/level_state.h): the 22 `used_...` flags;
//     - `GrowthState` (catalogue/level_state.h): the feet stage `voetlenl` and the 12 growth
//     counters;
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

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "catalogue/ball.h"
#include "catalogue/level_state.h"
#include "catalogue/tools.h"

namespace vx::rules {

// The tools are the catalogue's (`Tool`, elements.h), numbered by their tool buttons.
using vx::Tool;

// One bit per tool, bit N - 1 for tool button N; only the worn tools' bits are ever set.
using ToolMask = uint32_t;
constexpr ToolMask bit(Tool t) { return ToolMask{1} << (button(t) - 1); }

// The tools that the ball wears (all but the three effect tools), each with its worn flag.
struct WornTool {
    Tool tool;
    bool WornFlags::*flag;
};
inline constexpr int kWornToolCount = 22;
inline constexpr std::array<WornTool, kWornToolCount> kWornTools = [] {
    std::array<WornTool, kWornToolCount> out{};
    size_t n = 0;
    for (const ToolRow& row : kTools)
        if (row.worn) out[n++] = {static_cast<Tool>(row.button), row.worn};
    return out;
}();

// The worn flags stand as 22 bools in a row, one byte each: the rules read them as bytes, and
// as three 8-byte loads (the last overlapping the second) that hold them all.
namespace detail {
static_assert(sizeof(bool) == 1 && sizeof(WornFlags) == kWornToolCount && kWornToolCount > 16,
              "the worn flags are one byte each, in a row, and fit three overlapping loads");
static_assert(std::endian::native == std::endian::little);
inline constexpr std::array<size_t, 3> kWornLoads = {0, 8, sizeof(WornFlags) - 8};
// The byte of the worn flags that holds each worn tool's flag, by tool button (-1: none).
inline constexpr std::array<int8_t, kToolCount + 1> kWornFlagByte = [] {
    std::array<int8_t, kToolCount + 1> at{};
    at.fill(-1);
    for (const WornTool& t : kWornTools) {
        WornFlags w{};
        w.*t.flag = true;
        const auto bytes = std::bit_cast<std::array<uint8_t, sizeof(WornFlags)>>(w);
        for (size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i]) at[static_cast<size_t>(button(t.tool))] = static_cast<int8_t>(i);
    }
    return at;
}();
constexpr int wornFlagByte(Tool t) { return kWornFlagByte[static_cast<size_t>(button(t))]; }
inline const unsigned char* wornBytes(const WornFlags& w) {
    return reinterpret_cast<const unsigned char*>(&w);
}
// For each load, the tools' bits of the byte its flags gather into (gatherLowBits, below).
using WornByteTable = std::array<std::array<ToolMask, 256>, kWornLoads.size()>;
inline constexpr WornByteTable kWornByteTable = [] {
    WornByteTable table{};
    for (size_t load = 0; load < kWornLoads.size(); ++load)
        for (size_t v = 0; v < 256; ++v)
            for (const WornTool& t : kWornTools) {
                const size_t j = static_cast<size_t>(wornFlagByte(t.tool)) - kWornLoads[load];
                if (j < 8 && (v >> j & 1)) table[load][v] |= bit(t.tool);
            }
    return table;
}();
}  // namespace detail

// The low bit of byte i of x to bit i of the result: the products meet in no bit, so nothing
// carries.
constexpr uint8_t gatherLowBits(uint64_t x) {
    return static_cast<uint8_t>(((x & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56);
}

inline ToolMask wornMask(const WornFlags& w) {
    const unsigned char* bytes = detail::wornBytes(w);
    uint64_t x0 = 0, x1 = 0, x2 = 0;
    std::memcpy(&x0, bytes + detail::kWornLoads[0], sizeof x0);
    std::memcpy(&x1, bytes + detail::kWornLoads[1], sizeof x1);
    std::memcpy(&x2, bytes + detail::kWornLoads[2], sizeof x2);
    return detail::kWornByteTable[0][gatherLowBits(x0)] |
           detail::kWornByteTable[1][gatherLowBits(x1)] |
           detail::kWornByteTable[2][gatherLowBits(x2)];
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

// One flame. Returns true when the ball breaks: the flame found an uncovered burnt region (the
// regions it burnt before that stay burnt; the break sets the level up again anyway).
bool flame(int32_t lvl, const WornFlags& worn, Ball& bal);

// The acceptance test: true when every condition of the level's record holds.
bool accepted(int32_t lvl, const WornFlags& worn, const GrowthState& growth, const Ball& bal);

}  // namespace vx::rules
