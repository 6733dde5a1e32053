// The logical effect of every action on a plain play state. The ball rules (dip, flame,
// watering, acceptance test) are the game's own; the tools, the tool stack, the feet stage
// and the count of moves are done here.

#include "rules/actions.h"

#include "catalogue/buttons.h"
#include "catalogue/level_setup.h"
#include "catalogue/levels.h"
#include "catalogue/tools.h"
#include "rules/acceptance.h"
#include "rules/rules.h"

namespace vx::actions {

// The result is a pointer to member, so putOn and takeOff can apply it to any state that derives
// from WornFlags. A null result makes putOn answer NotATool.
bool WornFlags::*wornFlag(int32_t code) {
    const ToolRow* t = toolByAction(code);
    return t ? t->worn : nullptr;
}

bool refused(const WornFlags& w, int32_t code) {
    const ToolRow* t = toolByAction(code);
    return t && isRefused(*t, w);
}

PlayState startState(int32_t lvl) {
    PlayState s;
    s.lvl = lvl;
    LevelElements elements;
    LayerState layers;
    BoxState box;
    Ball target;
    // The one state is passed in three places, while elements, layers, box and target are scratch
    // objects that end with this call. What the play state needs from them is copied out below.
    setupLevelModel({lvl, elements, s, s, s, layers, box, s.bal, target});
    for (int k = 1; k <= 5; ++k)
        s.verfArray[static_cast<size_t>(k)] = potTableEntry(elements.verfArray, k);
    s.is_doneverfplus = layers.is_doneverfplus;
    s.buttons = buttonSet(lvl);
    return s;
}

// The slot indexes verfArray unchecked, so it must be a pot slot, 1-5. A true result empties the
// count, this dip included: act adds the move first, so a count of 6 goes to 7 and then to 0.
void dip(PlayState& s, int32_t slot) {
    if (rules::dip(s.lvl, slot, s.verfArray[static_cast<size_t>(slot)], s, s, s.is_doneverfplus,
                   s.bal))
        s.counted = 0;
}

bool flame(PlayState& s) { return rules::flame(s.lvl, s, s.bal); }

void water(PlayState& s) { rules::water(s.lvl, s, s, s.bal); }

bool accepted(const PlayState& s) { return rules::accepted(s.lvl, s, s, s.bal); }

std::vector<RegionAsk> recordAsks(int32_t lvl) {
    std::vector<RegionAsk> out;
    for (const rules::Condition& c : rules::acceptanceRecord(lvl)) {
        if (c.subject == rules::kVoetlVoet) continue;
        // The cast comes before the kind is tested, so for a counter condition p means nothing;
        // the two kind tests below keep such a p out of the list.
        const Part p = static_cast<Part>(c.subject);
        if (groupOf(p) != PartGroup::Paintable) continue;
        if (c.kind == rules::CondKind::frame) out.push_back({p, c.value});
        if (c.kind == rules::CondKind::colour7) out.push_back({p, 0});
    }
    return out;
}

int32_t recordStage(int32_t lvl) {
    for (const rules::Condition& c : rules::acceptanceRecord(lvl))
        if (c.kind == rules::CondKind::counter &&
            static_cast<rules::Counter>(c.subject) == rules::Counter::voetlenl)
            return c.value;
    return 0;
}

int32_t recordFootColour(int32_t lvl) {
    for (const rules::Condition& c : rules::acceptanceRecord(lvl))
        if (c.kind == rules::CondKind::frame && c.subject == rules::kVoetlVoet) return c.value;
    return 0;
}

bool offered(const PlayState& s, int32_t code) {
    if (isDip(code)) return s.buttons.pot[static_cast<size_t>(code)];
    if (code == action::kTakeOff) return s.buttons.ball;
    if (isToolAction(code)) return s.buttons.tool[static_cast<size_t>(button(toolOfAction(code)))];
    return false;
}

Outcome act(PlayState& s, int32_t code) {
    // This test must come first: an action the level lacks may neither raise the count nor reach
    // the pot index in dip.
    if (!offered(s, code)) return Outcome::NotOffered;
    // Counting comes before the effect, so a clearing dip or a ball break, which both reset the
    // count, leaves it at 0 rather than 1.
    if (isCountedMove(code)) s.counted += 1;
    if (isDip(code)) {
        dip(s, code);
        return Outcome::Done;
    }
    switch (code) {
        case action::kFlamer:
            if (flame(s)) {
                // The ball breaks: the level is set up again and a new attempt opens.
                s = startState(s.lvl);
                return Outcome::BallBreak;
            }
            return Outcome::Done;
        // The result of hammerBlow is dropped: a blow without worn feet changes no stage, yet it
        // is a counted move and ends as Done.
        case action::kHammer: hammerBlow(s); return Outcome::Done;
        case action::kGieter: water(s); return Outcome::Done;
        case action::kTakeOff: return takeOff(s) ? Outcome::Done : Outcome::NothingWorn;
        default:
            switch (putOn(s, code)) {
                case PutOn::Worn: return Outcome::Done;
                case PutOn::AlreadyWorn: return Outcome::AlreadyWorn;
                case PutOn::Refused: return Outcome::Refused;
                case PutOn::NotATool: return Outcome::NotOffered;
            }
    }
    return Outcome::NotOffered;
}

}  // namespace vx::actions
