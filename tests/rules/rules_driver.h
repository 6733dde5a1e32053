#pragma once
// A minimal action driver for the ball rules: the logical effect of an action code on the
// plain state (dips, the effect tools, put-on and take-off through the tool stack), with no
// display and no timing. Enough to replay stored solutions through the rules.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "catalogue/levels.h"
#include "catalogue/tools.h"
#include "rules/rules.h"

namespace vx::test {

inline bool& wornFlag(WornFlags& w, rules::Tool t) {
    return w.*rules::kWornFlags[static_cast<int>(t)];
}

struct RulesDriver {
    int32_t lvl = 1;
    std::vector<int32_t> verfArray;  // the pot table, from index 1
    Ball bal;
    WornFlags worn;
    GrowthState growth;
    bool plusArmed = false;
    std::vector<int32_t> stack;  // worn tools' action codes, last on top
    int moves = 0;               // counted moves of this attempt
    int breaks = 0;

    // A fresh level as the set-up leaves it for the rules: every frame 1, growth parts hidden,
    // nothing worn, feet stage 1, growth counters 0.
    explicit RulesDriver(int32_t level) : lvl(level) { setUp(); }

    void setUp() {
        bal = Ball{};
        for (int i = kPaintableCount; i < kPaintableCount + kGrowthCount; ++i)
            bal.hide(static_cast<Part>(i));  // the set-up hides the growth parts
        worn = WornFlags{};
        growth = GrowthState{};
        plusArmed = false;
        stack.clear();
        verfArray.assign(1, 0);
        if (const LevelRecord* r = findLevelRecord(lvl))
            for (size_t i = 0; i < r->elements.size() && i < 5; ++i)
                verfArray.push_back(r->elements[i]);
    }

    int32_t pot(int32_t slot) const {
        return slot >= 1 && slot < static_cast<int32_t>(verfArray.size()) ? verfArray[slot] : 0;
    }
    bool feetWorn() const { return worn.used_voetl || worn.used_voetghost; }

    void act(int32_t code) {
        if (code >= 1 && code <= 5) {
            ++moves;
            if (rules::dip(lvl, code, pot(code), worn, growth, plusArmed, bal)) moves = 0;
        } else if (code == 28) {
            ++moves;
            if (rules::flame(lvl, worn, bal)) {
                ++breaks;
                setUp();
                moves = 0;
            }
        } else if (code == 30) {
            ++moves;
            if (feetWorn()) growth.voetlenl = std::min(3, growth.voetlenl + 1);
        } else if (code == 36) {
            ++moves;
            rules::water(lvl, worn, growth, bal);
        } else if (code == 99) {
            if (stack.empty()) return;
            const ToolRow* t = toolByAction(stack.back());
            stack.pop_back();
            worn.*(t->worn) = false;
            if (t->worn == &WornFlags::used_voetl || t->worn == &WornFlags::used_voetghost) {
                growth.voetlenl = 1;
                bal.setChildFrame(PartChild::voetl_voet, 1);
                bal.setChildFrame(PartChild::voetr_voet, 1);
            }
        } else if (const ToolRow* t = toolByAction(code); t && t->worn) {
            if (worn.*(t->worn)) return;
            worn.*(t->worn) = true;
            stack.push_back(code);
        }
    }

    bool solved() const { return rules::accepted(lvl, worn, growth, bal); }
};

}  // namespace vx::test
