// The stored hint solutions, one row per level in level order.

#include "catalogue/solutions.h"

namespace vx {

namespace {

SolutionTable makeSolutions() {
    SolutionTable S{};
    auto at = [&S](int lvl) -> SolutionRow& { return S[static_cast<size_t>(lvl - 1)]; };

    at(1) = {3};
    // The tools come off last in, first out: the first 99 takes off 24, the second 23.
    at(4) = {4, 23, 3, 24, 5, 99, 99};
    at(12) = {4, 36, 36};
    at(44) = {4, 29, 30, 3, 99, 23, 3, 24, 2, 99, 99, 29, 2, 30, 30};
    at(100) = {4, 37, 5, 99, 44, 3, 37, 1, 99, 99, 40, 41, 1, 37, 3, 99, 44, 5, 37, 4, 99, 99, 99, 99};
    return S;
}

}  // namespace

const SolutionTable solutions = makeSolutions();

int32_t solutionCode(int32_t lvl, int32_t index) {
    // Tested before the casts below, because level 0 or a negative index would wrap to a huge
    // unsigned subscript.
    if (lvl < 1 || lvl > static_cast<int32_t>(solutions.size()) || index < 0) return 0;
    const SolutionRow& row = solutions[static_cast<size_t>(lvl - 1)];
    // Level 1 stores one code, so index 0 gives 3 and index 1 gives 0.
    return static_cast<size_t>(index) < row.size() ? row[static_cast<size_t>(index)] : 0;
}

}  // namespace vx
