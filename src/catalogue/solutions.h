#pragma once
// The stored hint solutions: for each level the action codes that solve it from its set-up,
// replayed one by one by the hint.
//
// How to read: `solutions[lvl - 1][i]` is the i-th code of level lvl's row (a dip 1-5, a tool
// 20-44, the take-off 99). A row solves its level exactly at its last code, so the hint never
// reads past it; `solutionCode(lvl, i)` reads the same value but gives 0 (no action) for a
// level or index outside the table instead of reading past a row.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

using SolutionRow = std::vector<int32_t>;
using SolutionTable = std::array<SolutionRow, 100>;

extern const SolutionTable solutions;

int32_t solutionCode(int32_t lvl, int32_t index);

}  // namespace vx
