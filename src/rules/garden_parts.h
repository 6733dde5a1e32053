#pragma once
// The garden's pictures as the garden pots, the watering can and the redraw after a dip share
// them: the eight flower patches and the seed picture that two grass zones share.

#include <array>
#include <cstdint>

#include "catalogue/ball.h"
#include "catalogue/level_state.h"

namespace vx::rules {

struct FlowerPatch {
    Part part;
    int32_t GrowthState::*len;  // its growth counter: 0 none, 1 to 3 grown
    bool white;                 // a white patch, else a blue one
    bool underHelm;             // the helmet covers it from pots and the watering can
};

inline constexpr std::array<FlowerPatch, 8> kFlowerPatches = {{
    {Part::bloemenwit1, &GrowthState::bloemenwit1len, true, false},
    {Part::bloemenwit2, &GrowthState::bloemenwit2len, true, false},
    {Part::bloemenwit3, &GrowthState::bloemenwit3len, true, true},
    {Part::bloemenwit4, &GrowthState::bloemenwit4len, true, true},
    {Part::bloemenblauw1, &GrowthState::bloemenblauw1len, false, false},
    {Part::bloemenblauw2, &GrowthState::bloemenblauw2len, false, false},
    {Part::bloemenblauw3, &GrowthState::bloemenblauw3len, false, true},
    {Part::bloemenblauw4, &GrowthState::bloemenblauw4len, false, true},
}};

namespace detail {

// Calls f(patch, its counter) for every flower patch that the helmet, when worn, leaves open.
template <class F>
void forOpenPatches(bool helm, GrowthState& g, F&& f) {
    for (const FlowerPatch& p : kFlowerPatches)
        if (!(helm && p.underHelm)) f(p, g.*p.len);
}

// The patch's flowers are gone: counter 0, picture hidden and back at frame 1.
inline void uproot(int32_t& len, Part patch, Ball& bal) {
    if (len <= 0) return;
    len = 0;
    bal.hide(patch);
    bal.setFrame(patch, 1);
}

// The frame of a seed picture shared by two zones: 1 both at seed, 2 the first only, 3 the
// second only.
inline int32_t seedFrame(int32_t first, int32_t second) {
    if (first == 1 && second == 1) return 1;
    return first == 1 ? 2 : 3;
}

}  // namespace detail

}  // namespace vx::rules
