#pragma once
// The level search: fewest counted moves that solve a level, and among those the fewest
// actions, over the logical state of an attempt (the play state of rules/actions.h).
//
// A* on (counted moves, actions) with a lower bound on the dips and hammer blows still
// needed (CountBound); a state reached again more cheaply is searched again, so the first
// solved state taken from the queue is the best. In a level whose clearing pot can empty the
// move count, every reachable state is searched: the fewest counted moves are the distance from
// the start and every emptied count at once, and the fewest actions with that count follow by a
// breadth-first search with the count part of the state.
// proof.h proves the results by a search that shares nothing with this one.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "rules/actions.h"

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

// A lower bound on the counted moves still needed to solve a level from a play state of it.
class CountBound {
  public:
    static constexpr int32_t kNever = 255;  // the ball can no longer be finished

    explicit CountBound(int32_t lvl);
    int32_t operator()(const actions::PlayState& s) const;
    bool trivial() const { return fewestDips_.empty() && stageNeed_ == 0; }

  private:
    bool ok(size_t i, const actions::PlayState& s) const;
    bool takes(size_t i, int32_t colour) const;

    std::vector<actions::RegionAsk> asks_;  // the regions the record reads, and the feet
    int footAsk_ = -1;                      // index of the feet's colour in asks_, -1: none
    std::vector<uint8_t> fewestDips_;       // by the mask of asks that hold now
    int32_t stageNeed_ = 0;                 // the feet stage the record asks (0: none)
};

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
