// The acceptance records against the level records: each record follows its level's element
// list and target ball by one rule, and the few records that differ from their targets differ
// exactly where the game's design says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "catalogue/elements.h"
#include "catalogue/levels.h"
#include "catalogue/tools.h"
#include "rules/acceptance.h"

namespace vx {
namespace {

using enum Part;
using rules::Condition;
using rules::CondKind;
using rules::Counter;

using Cond = std::tuple<CondKind, int, int>;  // kind, subject, value

Cond cond(CondKind k, Part p, int v) { return {k, index(p), v}; }
// Tool conditions carry no value of their own. The 0 put here matches the 0 that replaces the
// record's value in the test below.
Cond cond(CondKind k, Tool t) { return {k, static_cast<int>(t), 0}; }

// Looks a tool up by its worn flag, first match in kTools order. A miss is a non-fatal failure,
// and helm is returned only so that the caller can go on.
Tool toolOf(bool WornFlags::*flag) {
    for (const ToolRow& row : kTools)
        if (row.worn == flag) return static_cast<Tool>(row.button);
    ADD_FAILURE() << "a worn flag without a tool";
    return Tool::helm;
}

// The record the rule gives for level l, before the exceptions.
std::vector<Cond> byTheRule(int32_t l) {
    const LevelRecord& r = levelRecord(l);
    auto targetShows = [&](Part p) {
        return std::any_of(r.target.begin(), r.target.end(),
                           [&](const TargetPart& t) { return t.part == p; });
    };
    std::vector<Cond> out;
    // One tool condition for every worn tool the level offers: on where the target wears it.
    for (size_t i = 1; i < r.elements.size(); ++i) {
        const ToolRow* t = toolByElement(r.elements[i]);
        if (t == nullptr || t->worn == nullptr) continue;
        // A tool made of several parts is on only when the target shows every one of them, in
        // whatever frame. all_of is also true for an empty part list.
        const bool worn = std::all_of(t->wornParts.begin(), t->wornParts.end(), targetShows);
        out.push_back(cond(worn ? CondKind::toolOn : CondKind::toolOff, toolOf(t->worn)));
    }
    // Garden levels stop here with tool conditions only; the test filters their records down to
    // the same two kinds.
    if (isGardenLevel(l)) return out;  // their growth conditions are written out in full
    for (const TargetPart& t : r.target) {
        if (groupOf(t.part) == PartGroup::Paintable) {
            // Frame 8 becomes a colour-7 match, any other frame an exact one: in level 26, b1 at 4
            // gives frame 4, while b2 at 8 gives colour7.
            out.push_back(t.frame == 8 ? cond(CondKind::colour7, t.part, 8)
                                       : cond(CondKind::frame, t.part, t.frame));
        } else if (t.part == voetl && t.frame != kNoFrame) {
            // For voetl the target's frame is compared with the voetlenl counter, not with a ball
            // frame, so level 44 asks for counter 3.
            out.push_back({CondKind::counter, static_cast<int>(Counter::voetlenl), t.frame});
        }
    }
    if (r.footColour != kNoFrame) out.push_back({CondKind::frame, rules::kVoetlVoet, r.footColour});
    return out;
}

void drop(std::vector<Cond>& v, const Cond& c) {
    const auto it = std::find(v.begin(), v.end(), c);
    // A fatal assertion leaves only this helper; the caller goes on with the list unchanged. It
    // makes an exception that no longer applies fail instead of passing unnoticed.
    ASSERT_NE(it, v.end()) << "the rule gives no such condition to drop";
    v.erase(it);
}

TEST(AcceptanceRecords, FollowTheTargetBallsButWhereTheDesignSaysOtherwise) {
    for (int32_t l = 1; l <= 100; ++l) {
        SCOPED_TRACE(l);
        std::vector<Cond> want = byTheRule(l);
        switch (l) {
            case 3:
            case 25: drop(want, cond(CondKind::frame, stip2, 3)); break;
            case 20:
            case 37:
                want.erase(std::remove_if(want.begin(), want.end(),
                                          [](const Cond& c) {
                                              // Tool subjects are tool numbers and may equal a
                                              // part's index, so both tool kinds are excluded
                                              // before the subject is compared with stip2 or
                                              // stip2b. Unlike drop, this accepts that nothing
                                              // matches.
                                              const CondKind k = std::get<0>(c);
                                              const int p = std::get<1>(c);
                                              return k != CondKind::toolOn &&
                                                     k != CondKind::toolOff &&
                                                     (p == index(stip2) || p == index(stip2b));
                                          }),
                           want.end());
                break;
            case 10:
                want.push_back(cond(CondKind::frame, b2, 3));
                want.push_back(cond(CondKind::frame, riembband, 3));
                want.push_back({CondKind::frame, rules::kVoetlVoet, 1});
                break;
            case 26:
                drop(want, cond(CondKind::frame, b1, 4));
                drop(want, cond(CondKind::colour7, b2, 8));
                want.push_back(cond(CondKind::frame, oogbig, 4));
                break;
            case 32:
                // Whether the target pictures this eye is the artwork's choice; the record
                // asks for it either way.
                if (std::find(want.begin(), want.end(), cond(CondKind::frame, oogmini2, 7)) ==
                    want.end())
                    want.push_back(cond(CondKind::frame, oogmini2, 7));
                break;
            case 44:
                want.push_back(cond(CondKind::frame, riembband2, 4));
                want.push_back(cond(CondKind::colour7, oog2, 8));
                break;
            case 58:
                want.push_back(cond(CondKind::colour7, oog2, 8));
                want.push_back(cond(CondKind::frame, oogmini2, 7));
                break;
            case 84:
                // The colour-7 match becomes an exact frame 8, so frame 1, which colour7 also
                // takes, does not pass for this part.
                drop(want, cond(CondKind::colour7, riemyband2, 8));
                want.push_back(cond(CondKind::frame, riemyband2, 8));
                break;
            default: break;
        }
        // These off conditions come on top of what the rule gives for the tools among the level's
        // elements.
        if (l == 26 || l == 33 || l == 50) want.push_back(cond(CondKind::toolOff, Tool::bril));
        if (l == 87 || l == 89 || l == 97) want.push_back(cond(CondKind::toolOff, Tool::helm));

        std::vector<Cond> have;
        for (const Condition& c : rules::acceptanceRecord(l)) {
            if (isGardenLevel(l) && c.kind != CondKind::toolOn && c.kind != CondKind::toolOff)
                continue;
            have.push_back(
                {c.kind, c.subject,
                 c.kind == CondKind::toolOn || c.kind == CondKind::toolOff ? 0 : c.value});
        }
        // The order within a record does not matter, but the lists stay vectors, so a condition
        // that is missing or given twice still shows as a difference.
        std::sort(want.begin(), want.end());
        std::sort(have.begin(), have.end());
        EXPECT_EQ(have, want);
    }
}

}  // namespace
}  // namespace vx
