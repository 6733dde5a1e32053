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
    uint64_t states = 0;
    double seconds = 0;
    std::vector<std::string> faults;
};

// Content checks of one level: element list, balls, label, par bounds, the stored row.
void checkContent(LevelCheck& c);
// The search part: proves the fewest counted moves and compares them with the par.
void checkPar(LevelCheck& c);

std::string exportJson();

}  // namespace vx::solver
