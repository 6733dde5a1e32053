#pragma once
// The steps a dip is made of, shared by the dip's dispatch (dip.cpp) and the pots that act
// differently (mixing.cpp, garden.cpp). Not for use outside the rules.

#include <bit>

#include "catalogue/elements.h"
#include "rules/cover_table.h"

namespace vx::rules::detail {

// Every region of the row that none of the active covers covers goes to frame newFrame(f) of
// its frame f.
template <class F>
void paintUncovered(const CoverRow& row, CoverMask covers, Ball& bal, F&& newFrame) {
    for (uint64_t m = row.uncovered(covers); m != 0; m &= m - 1) {
        const auto p = static_cast<Part>(std::countr_zero(m));
        bal.setFrame(p, newFrame(bal.frame(p)));
    }
}

// Every uncovered region of the row takes colour c (frame c + 1), and the worn feet of a row
// marked feet colour take it too. Colours outside 1 to 7 paint nothing.
inline void plainDip(const CoverRow& row, int32_t c, CoverMask covers, Ball& bal) {
    if (!isColourCode(c)) return;
    // The new frame never depends on the old one, so the regions go in one step.
    static_assert(colour::paint(1, 3) == colour::paint(17, 3));
    bal.setFrames(row.uncovered(covers), colour::paint(1, c));
    // The feet take the paint at every stage, but only while they are worn.
    if (row.feetColour && (covers & bit(Cover::feet))) {
        bal.setChildFrame(PartChild::voetl_voet, c + 1);
        bal.setChildFrame(PartChild::voetr_voet, c + 1);
    }
}

// The mix table: the new frame of a region at frame f mixed with colour e; f itself where the
// table has no entry.
int32_t mixed(int32_t f, int32_t e);

// The mixing dip's working fields (`nieuwepluskleur`, `nieuwepluskleur2`): the new frame of
// the region being mixed, `first` for b1 and riembband, `second` for b2 and riembband2.
struct MixFrames {
    int32_t first = 0, second = 0;
};

// The plus-pot levels' dip: arm on the plus pot, mix when armed, paint plainly otherwise.
void plusLevelDip(const CoverRow& row, int32_t e, CoverMask covers, bool& plusArmed,
                  MixFrames& work, Ball& bal);

// The variant pot: every uncovered region to the variant of its frame.
void variantDip(const CoverRow& row, CoverMask covers, Ball& bal);

// A dip in a garden level; true when it empties the list of counted moves.
bool gardenDip(int32_t lvl, int32_t slot, const WornFlags& worn, GrowthState& growth, Ball& bal);

}  // namespace vx::rules::detail
