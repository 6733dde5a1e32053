#pragma once
// The steps a dip is made of, shared by the dip's dispatch (dip.cpp) and the pots that act
// differently (mixing.cpp, garden.cpp). Not for use outside the rules.

#include "catalogue/elements.h"
#include "rules/cover_table.h"

namespace vx::rules::detail {

// Every region of the set goes to frame newFrame(f) of its frame f, in the row's order.
template <class F>
void paintEach(const CoverRow& row, const RegionSet& regions, Ball& bal, F&& newFrame) {
    for (const CoverCell& cell : row.regions())
        if (regions.has(cell.region)) bal.setFrame(cell.region, newFrame(bal.frame(cell.region)));
}

// Every uncovered region of the row takes colour c (frame c + 1), and the worn feet of a row
// marked feet colour take it too. Colours outside 1 to 7 paint nothing.
inline void plainDip(const CoverRow& row, int32_t c, const RegionSet& uncovered,
                     const WornFlags& worn, Ball& bal) {
    if (!isColourCode(c)) return;
    // The new frame never depends on the old one, so the regions go in one step.
    static_assert(colour::paint(1, 3) == colour::paint(17, 3));
    bal.setFrames(uncovered, colour::paint(1, c));
    // The feet take the paint at every stage, but only while they are worn.
    if (row.feetColour && row.feetWorn(worn)) {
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
void plusLevelDip(const CoverRow& row, int32_t e, const RegionSet& uncovered, const WornFlags& worn,
                  bool& plusArmed, MixFrames& work, Ball& bal);

// The variant pot: every uncovered region to the variant of its frame.
void variantDip(const CoverRow& row, const RegionSet& uncovered, Ball& bal);

// A dip in a garden level; true when it empties the list of counted moves.
bool gardenDip(int32_t lvl, int32_t slot, const WornFlags& worn, GrowthState& growth, Ball& bal);

}  // namespace vx::rules::detail
