#pragma once
// The level catalogue: one constant record per level 1-100.
//
// How to read a level record:
//   const LevelRecord* r = findLevelRecord(lvl);   // nullptr for any number outside 1-100
//   const LevelRecord& r = levelRecord(lvl);       // 1-100 only
//   r.par, r.elements (the element list in order), r.start (the starting ball's regions,
//   always b1, b2 where the level has it), r.target (the target ball's shown parts, each with
//   its frame, or kNoFrame where the part keeps the frame it has), r.footColour (the target
//   feet's `voet` frame, or kNoFrame), r.label (frame of the box label `blad`).
// Only the level set-up applies a record (level_setup.cpp); the button sets (buttons.h) and
// the stored hint solutions (solutions.h) agree with it level by level.

#include <cstdint>
#include <vector>

#include "catalogue/ball.h"

namespace vx {

inline constexpr int32_t kNoFrame = 0;
inline constexpr int32_t kLevelCount = 100;

struct TargetPart {
    Part part;
    int32_t frame = kNoFrame;  // kNoFrame: shown at the frame it already has
};

struct LevelRecord {
    int32_t par = 1;
    std::vector<int32_t> elements;  // pots first, then tools
    std::vector<Part> start;        // paintable regions shown at frame 1
    std::vector<TargetPart> target;
    int32_t footColour = kNoFrame;  // frame of the target feet's `voet` children
    int32_t label = 1;              // frame of the box label `blad`: 1 or 2

    bool startHas(Part p) const;
    const TargetPart* targetEntry(Part p) const;
};

const LevelRecord* findLevelRecord(int32_t lvl);
const LevelRecord& levelRecord(int32_t lvl);  // lvl in 1-100

}  // namespace vx
