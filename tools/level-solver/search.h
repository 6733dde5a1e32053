#pragma once
// The level search: fewest counted moves that solve a level, and among those the fewest
// actions, over the logical state of an attempt (the play state of catalogue/actions.h).
// A* on (counted moves, actions) with a lower bound on the dips and hammer blows still
// needed; in the levels with a clearing pot, whose dip can empty the move count, every state
// is searched to the end instead.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vx::solver {

struct Solution {
    std::vector<int32_t> codes;
    int32_t counted = 0;
};

struct SearchResult {
    std::optional<Solution> best;
    uint64_t states = 0;  // distinct states reached
};

// Fewest counted moves (then fewest actions) that solve level lvl from its set-up.
SearchResult solve(int32_t lvl);

// Fewest actions that solve level lvl with exactly `counted` counted moves, or none.
SearchResult solveWithCount(int32_t lvl, int32_t counted);

// Fewest counted moves, then fewest actions, among the solutions that at some moment wear
// five tools at once (a hint that shows the full tool stack).
SearchResult solveFillingTheStack(int32_t lvl);

// Counted moves of a row: the move count when its last action has run.
struct Replay {
    bool ok = false;
    int32_t counted = 0;
    int32_t maxWorn = 0;
    std::string_view fault;  // why the row is not sound, empty when ok
    size_t at = 0;           // index of the faulty code
};
Replay replay(int32_t lvl, const std::vector<int32_t>& row);

}  // namespace vx::solver
