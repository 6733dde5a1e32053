#pragma once
// The two display moments of a dip as rows of typed data: the submersion at t 6 (which parts go
// under, which stay above the paint, how deep the ball goes and how it turns) and the restore
// at t 13 (which parts show again, which display frames go back). A row does one thing to the
// ball when everything its first column asks holds; the rows of a step run top to bottom, so
// a later row overrides an earlier one. The tables are in dip_steps.cpp; `dipSubmerge` and
// `dipRestore` run them.

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "catalogue/ball.h"

namespace vx {
class Main;
}

namespace vx::play {

// What a row can ask. The flags stand by their own names; the rest is read off the feet stage,
// the straps' order and the garden's growth before the first row runs (no row changes them).
// clang-format off
enum class DipFact : uint8_t {
    // the tools the level offers
    level_met_helm, level_met_spin, level_met_spinb, level_met_brilmini, level_met_bril,
    level_met_riem, level_met_riemv, level_met_riemb, level_met_voet, level_met_hammer,
    level_met_handen, level_met_hand, level_met_handb, level_met_ghost, level_met_ghostb,
    level_met_voetghost, level_met_gras, level_met_beanie, level_met_ghosttop,
    level_met_ghostbottom, level_met_ghosttopb,
    // the tools worn
    used_helm, used_spin, used_spinb, used_brilmini, used_bril, used_riem, used_riemv,
    used_riemb, used_voetl, used_handen, used_handl, used_handr, used_handlb, used_handrb,
    used_ghost, used_ghostb, used_voetghost, used_beanie, used_ghosttop, used_ghostbottom,
    used_ghosttopb, used_ghostbottomb,
    // the layer order
    is_brilminivoor, is_ghostbvoor, is_brilminiachterriem,
    // read off the state
    feetWorn,                                  // used_voetl or used_voetghost
    feetHold,                                  // feet worn, hands pair not: stage sets the depth
    standsOnFeet,                              // level_met_voet and feet worn
    stage1, stage2, stage3, stage1or2,         // the feet stage voetlenl
    bothHands, leftHandAlone, rightHandAlone, noHand,      // used_handl and used_handr
    bothHandsB, leftHandBAlone, rightHandBAlone, noHandB,  // used_handlb and used_handrb
    helmHammerOrBeanie,                        // the level offers the helmet, hammer or beanie
    riemInFront,                               // the strap shows by its front form: riempos 3,
                                               // or 2 over strap b put on first (riemposb 1)
    riembOverRiem,                             // both straps worn, strap b after the strap
    riembOverGhostTop,                         // riemposb 2 or 4: strap b's piece over the top
    riembOverGhostBottom,                      // riemposb 3 or 4: and over the ghost bottom
    seedIn1, seedIn2, seedIn1or2, seedInB,     // graslen, graslen2, either; graslenb or b2 at 1
    grassIn1, grassIn2, grassInB, grassInB2,   // graslen, graslen2, graslenb, graslenb2 above 1
    grassIn2Apart,                             // graslen2 above 1 and not at graslen's stage
};
// clang-format on
inline constexpr int kDipFactCount = static_cast<int>(DipFact::grassIn2Apart) + 1;

// One condition of a row: a fact holds, or (written `!fact`) it does not.
struct DipIf {
    DipFact fact{};
    bool holds = true;
    constexpr DipIf() = default;
    constexpr DipIf(DipFact f, bool h = true) : fact(f), holds(h) {}
};
constexpr DipIf operator!(DipFact f) { return {f, false}; }

// The facts of one moment, read once before the first row.
using DipFacts = std::bitset<kDipFactCount>;
DipFacts dipFacts(const Main& m);

// All of a row's conditions (none: always).
struct DipWhen {
    std::array<DipIf, 6> ifs{};
    uint8_t count = 0;
    constexpr DipWhen() = default;
    constexpr DipWhen(std::initializer_list<DipIf> all) {
        for (const DipIf& c : all) ifs[count++] = c;
    }
    bool holds(const DipFacts& facts) const {
        for (uint8_t i = 0; i < count; ++i)
            if (facts[static_cast<size_t>(ifs[i].fact)] != ifs[i].holds) return false;
        return true;
    }
};

struct DipParts {
    std::array<Part, 7> part{};
    uint8_t count = 0;
    const Part* begin() const { return part.data(); }
    const Part* end() const { return part.data() + count; }
};

enum class DipOp : uint8_t {
    hide,              // hide the parts, in order
    show,              // show the parts, in order
    hidePick,          // hide part 1 when `front` holds, else part 0
    showPick,          // show part 1 when `front` holds, else part 0
    frame,             // the parts to `frame`, in order
    stageFrame,        // the part to the feet stage plus `frame`
    childFrame,        // the child clip to `frame`
    depth,             // ball y = tooly + `y`
    turn,              // one hand holds the ball: see turnForOneHand in dip_steps.cpp
    upright,           // ball rotation 0
    hideGrownFlowers,  // every flower patch that has grown
    showGrownFlowers,
};

// The one thing a row does.
struct DipDo {
    DipOp op{};
    DipParts parts{};
    int32_t frame = 0;
    PartChild child{};
    double y = 0;     // depth below tooly; turn: degrees added to the rotation
    DipFact front{};  // a pick's choice between its two forms
};

struct DipRow {
    DipWhen when;
    DipDo does;
};

// One step of a moment: a tool family's rows, all under the step's own condition (none: every
// row asks for itself).
struct DipStep {
    DipWhen when;
    std::span<const DipRow> rows;
    template <size_t N>
    constexpr DipStep(const DipRow (&all)[N]) : rows(all) {}
    template <size_t N>
    constexpr DipStep(DipWhen w, const DipRow (&all)[N]) : when(w), rows(all) {}
};
std::span<const DipStep> submergeSteps();  // t 6, after the sound and before the pot grows
std::span<const DipStep> restoreSteps();   // t 13, after the dip rules
void runDipStep(Main& m, const DipFacts& facts, const DipStep& step);

}  // namespace vx::play
