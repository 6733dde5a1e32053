/*
 * Decides whether a ball, the worn tools and the growth counters together meet a level's
 * conditions. accepted jumps through a table to a test built for that one level, while
 * acceptedByConditions walks the level's record and asks holds about each condition in turn. Both
 * tests come from the same condition table, so they must agree, and a change to what a condition
 * kind means has to be made on both paths.
 */
#include "rules/acceptance.h"

#include <bit>

namespace vx::rules {

int32_t GrowthState::*counterField(Counter c) {
    switch (c) {
        case Counter::voetlenl: return &GrowthState::voetlenl;
        case Counter::graslen: return &GrowthState::graslen;
        case Counter::graslen2: return &GrowthState::graslen2;
        case Counter::graslenb: return &GrowthState::graslenb;
        case Counter::graslenb2: return &GrowthState::graslenb2;
        case Counter::bloemenwit1len: return &GrowthState::bloemenwit1len;
        case Counter::bloemenwit3len: return &GrowthState::bloemenwit3len;
        case Counter::bloemenblauw1len: return &GrowthState::bloemenblauw1len;
        case Counter::bloemenblauw3len: return &GrowthState::bloemenblauw3len;
    }
    // Reached only by a value that names no enumerator; it still gives the caller a member pointer
    // that can be applied.
    return &GrowthState::voetlenl;
}

int32_t counterValue(Counter c, const GrowthState& g) { return g.*counterField(c); }

int32_t probeFrame(uint8_t subject, const Ball& bal) {
    if (subject == kVoetlVoet) return bal.childFrame(PartChild::voetl_voet);
    return bal.frame(static_cast<Part>(subject));
}

// restHolds calls this with an empty tool mask, so the tool kinds mean something only when the
// real mask is passed, as acceptedByConditions does.
bool holds(const Condition& c, ToolMask worn, const GrowthState& g, const Ball& bal) {
    switch (c.kind) {
        case CondKind::frame: return probeFrame(c.subject, bal) == c.value;
        case CondKind::colour7: {
            // The condition's own value is not read for this kind.
            const int32_t f = probeFrame(c.subject, bal);
            return f == 8 || f == 1;
        }
        case CondKind::toolOff: return (worn & bit(static_cast<Tool>(c.subject))) == 0;
        case CondKind::toolOn: return (worn & bit(static_cast<Tool>(c.subject))) != 0;
        case CondKind::counter: return counterValue(static_cast<Counter>(c.subject), g) == c.value;
        case CondKind::grass:
            return probeFrame(c.subject, bal) == c.value && counterValue(c.zone, g) == c.count;
        case CondKind::looseGrass:
            return probeFrame(c.subject, bal) == c.value || counterValue(c.zone, g) == c.count;
    }
    return false;
}

bool acceptedByConditions(int32_t lvl, const WornFlags& worn, const GrowthState& growth,
                          const Ball& bal) {
    const std::span<const Condition> record = acceptanceRecord(lvl);
    // A level without a record is never solved: a lost row must not solve its level on the
    // first action.
    if (record.empty()) return false;
    const ToolMask mask = wornMask(worn);
    for (const Condition& c : record)
        if (!holds(c, mask, growth, bal)) return false;
    return true;
}

// The packed records lay a word's bytes out as a little-endian load reads them.
static_assert(std::endian::native == std::endian::little);

// A number outside 1 to 100 is turned into index 0, whose test returns false, so the table is
// never read out of bounds.
bool accepted(int32_t lvl, const WornFlags& worn, const GrowthState& growth, const Ball& bal) {
    return detail::kAcceptTests[static_cast<size_t>(lvl >= 1 && lvl <= 100 ? lvl : 0)](worn, growth,
                                                                                       bal);
}

}  // namespace vx::rules
