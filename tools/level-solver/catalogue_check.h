#pragma once
// Checks of the whole level catalogue, and its JSON export.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace vx::solver {

// Levels whose par the game's design fixes; every other par is the fewest counted moves.
bool parFixedByDesign(int32_t lvl);

struct LevelCheck {
    int32_t lvl = 0;
    int32_t par = 0;
    int32_t fewest = -1;      // proved fewest counted moves (-1: unsolvable)
    int32_t rowCounted = -1;  // counted moves of the stored row
    int32_t proven = -1;      // fewest counted moves by the plain search (-1: not within budget)
    uint64_t states = 0;
    uint64_t proofStates = 0;
    double seconds = 0;
    double proofSeconds = 0;
    std::vector<std::string> faults;
};

// Content checks of one level: element list, balls, label, par bounds, the stored row.
void checkContent(LevelCheck& c);
// The search part: proves the fewest counted moves and compares them with the par.
void checkPar(LevelCheck& c);
// The plain search of proof.h within `stateBudget` states: where it finishes it must find the
// same fewest counted moves as the level search (checkPar first).
void checkProof(LevelCheck& c, uint64_t stateBudget);

std::string exportJson();

}  // namespace vx::solver
