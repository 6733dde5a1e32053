#pragma once
// A second, independent way to the fewest counted moves of a level, to prove the level search
// right. It shares nothing with the level search (search.h) but the game's own actions
// (`actions::act` on `actions::startState`): its states are whole play states compared field
// for field, it keeps no projection of them, prunes nothing and uses no bound. It is a plain
// breadth-first search by counted moves, in layers: every action that is not a counted move
// costs nothing, so each layer is closed under those before the next layer begins.
//
// Being plain, it pays for every state it meets: it stops with OverBudget once it holds
// `stateBudget` states, and then proves nothing for that level.

#include <cstdint>
#include <string>

#include "rules/actions.h"

namespace vx::proof {

enum class Status : uint8_t {
    Proven,      // `fewest` is the fewest counted moves of any play that solves the level
    Unsolvable,  // every state the level can reach was searched and none is solved
    NoneWithin,  // no play solves the level within `maxCount` counted moves
    OverBudget,  // the budget ran out first: nothing is proven
    Fault,       // the actions did something the search cannot stand on (see `fault`)
};

struct Result {
    Status status = Status::OverBudget;
    int32_t fewest = -1;
    uint64_t states = 0;  // distinct play states held
    std::string fault;
};

// From the level's set-up.
Result fewestCountedMoves(int32_t lvl, uint64_t stateBudget);
// From any play state of a level with its count at 0, looking no further than `maxCount`.
Result fewestCountedMoves(const actions::PlayState& from, uint64_t stateBudget, int32_t maxCount);

}  // namespace vx::proof
