// The level catalogue: one block per level, in level order.
// Each block: par, element list (pots, then tools), starting ball, target ball (part and
// frame), target feet colour, box label.

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "catalogue/levels.h"

namespace vx {

namespace {

using P = Part;

std::array<LevelRecord, kLevelCount> makeLevels() {
    std::array<LevelRecord, kLevelCount> L{};
    auto at = [&L](int lvl) -> LevelRecord& { return L[static_cast<size_t>(lvl - 1)]; };

    // Level 1: five colour pots and no tool.
    at(1) = {.par = 1,
             .elements = {2, 4, 3, 1, 5},
             .start = {P::b1},
             .target = {{P::b1, 4}}};

    // Level 4: the small glasses and the glasses.
    at(4) = {.par = 3,
             .elements = {5, 3, 7, 6, 2, 13, 14},
             .start = {P::b1, P::oog, P::oogmini},
             .target = {{P::b1, 3}, {P::oog, 8}, {P::oogmini, 7}}};

    // Level 12: the first garden, the seed pot and the watering can.
    at(12) = {.par = 3,
              .elements = {101, 26},
              .start = {P::b1},
              .target = {{P::b1, 1}, {P::gras, 2}}};

    // Level 44: feet and hammer with both glasses.
    at(44) = {.par = 8,
              .elements = {2, 3, 7, 6, 13, 14, 19, 20},
              .start = {P::b1, P::b2, P::oog, P::oog2, P::oogmini, P::oogmini2, P::riembband,
                        P::riembband2},
              .target = {{P::b1, 4}, {P::b2, 4}, {P::oog, 8}, {P::oogmini, 8}, {P::oogmini2, 7},
                         {P::riembband, 4}, {P::voetl, 3}, {P::voetr, 3}},
              .footColour = 4};

    // Level 100: the beanie and the b ghost.
    at(100) = {.par = 8,
               .elements = {3, 7, 6, 2, 1, 27, 30, 31, 34},
               .start = {P::b1, P::b2, P::oogbig, P::oogbig2, P::hol, P::holbottom, P::holoog,
                         P::holoogbottom},
               .target = {{P::b1, 2}, {P::b2, 3}, {P::oogbig, 4}, {P::oogbig2, 7}, {P::hol, 4},
                          {P::holbottom, 7}, {P::holoog, 2}, {P::holoogbottom, 3}}};

    // Levels not yet designed start as a plain ball with b1 only.
    for (LevelRecord& r : L)
        if (r.start.empty()) r.start = {P::b1};
    return L;
}

const std::array<LevelRecord, kLevelCount>& levels() {
    static const std::array<LevelRecord, kLevelCount> table = makeLevels();
    return table;
}

}  // namespace

bool LevelRecord::startHas(Part p) const {
    return std::find(start.begin(), start.end(), p) != start.end();
}

const TargetPart* LevelRecord::targetEntry(Part p) const {
    for (const TargetPart& t : target)
        if (t.part == p) return &t;
    return nullptr;
}

const LevelRecord* findLevelRecord(int32_t lvl) {
    if (lvl < 1 || lvl > kLevelCount) return nullptr;
    return &levels()[static_cast<size_t>(lvl - 1)];
}

const LevelRecord& levelRecord(int32_t lvl) {
    const LevelRecord* r = findLevelRecord(lvl);
    if (!r) throw std::out_of_range("no level record for level " + std::to_string(lvl));
    return *r;
}

}  // namespace vx
