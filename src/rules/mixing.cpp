// The plus pot and its mix table (levels 31 and 61), and the variant pot (levels 41 and 71).

#include "catalogue/elements.h"
#include "rules/dip_steps.h"

namespace vx::rules::detail {

namespace {

// New frame by present frame f (rows) and the mixing dip's colour e (columns 1, 2, 3, 6);
// 0 where the table has no entry, which leaves the frame as it is.
constexpr int8_t kMix[10][4] = {
    //       e=1 e=2 e=3 e=6
    /* 0 */ {0, 0, 0, 0},
    /* 1 */ {2, 3, 4, 7},
    /* 2 */ {2, 9, 6, 7},
    /* 3 */ {9, 3, 5, 7},
    /* 4 */ {6, 5, 4, 7},
    /* 5 */ {7, 5, 7, 7},
    /* 6 */ {2, 7, 4, 7},
    /* 7 */ {7, 7, 7, 7},
    /* 8 */ {0, 0, 0, 0},
    /* 9 */ {2, 9, 7, 7},
};

constexpr int column(int32_t e) {
    switch (e) {
        case 1: return 0;
        case 2: return 1;
        case 3: return 2;
        case 6: return 3;
        default: return -1;
    }
}

}  // namespace

int32_t mixed(int32_t f, int32_t e) {
    const int col = column(e);
    if (col < 0 || f < 0 || f > 9) return f;
    const int32_t n = kMix[f][col];
    return n == 0 ? f : n;
}

void plusLevelDip(const CoverRow& row, int32_t e, const RegionSet& uncovered, const WornFlags& worn,
                  bool& plusArmed, MixFrames& work, Ball& bal) {
    if (e == element::kPlus) {
        plusArmed = true;
        return;
    }
    if (!plusArmed) {
        plainDip(row, e, uncovered, worn, bal);
        return;
    }
    // The tools worn now, not those worn at the plus-pot dip, decide which regions mix.
    plusArmed = false;
    // Each region's new frame is worked out in its pair's field, loaded from its frame first.
    for (const CoverCell& cell : row.regions()) {
        if (!uncovered.has(cell.region)) continue;
        const bool firstPair = cell.region == Part::b1 || cell.region == Part::riembband;
        int32_t& frame = firstPair ? work.first : work.second;
        frame = bal.frame(cell.region);
        frame = mixed(frame, e);
        bal.setFrame(cell.region, frame);
    }
}

void variantDip(const CoverRow& row, const RegionSet& uncovered, Ball& bal) {
    paintEach(row, uncovered, bal, [](int32_t f) { return colour::variant(f); });
}

}  // namespace vx::rules::detail
