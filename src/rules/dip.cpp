// A dip: which regions of the ball take the pot's colour under the worn tools.

#include "catalogue/elements.h"
#include "rules/dip_steps.h"

namespace vx::rules {

namespace {

bool dipWith(int32_t lvl, int32_t slot, int32_t pot, const WornFlags& worn, GrowthState& growth,
             bool& plusArmed, detail::MixFrames& work, Ball& bal) {
    const CoverRow* row = coverRow(lvl);
    if (row == nullptr || slot < 1 || slot > 5) return false;
    if (row->kind == DipKind::garden) return detail::gardenDip(lvl, slot, worn, growth, bal);

    const RegionSet& uncovered = row->uncovered(worn, growth.voetlenl);
    switch (row->kind) {
        case DipKind::colour: detail::plainDip(*row, pot, uncovered, worn, bal); break;
        case DipKind::plus:
            detail::plusLevelDip(*row, pot, uncovered, worn, plusArmed, work, bal);
            break;
        case DipKind::variant:
            // The variant pot stands in slot 5 and is known by its slot alone.
            if (slot == 5)
                detail::variantDip(*row, uncovered, bal);
            else
                detail::plainDip(*row, pot, uncovered, worn, bal);
            break;
        case DipKind::garden: break;
    }
    return false;
}

[[gnu::noinline]] bool dipOtherwise(int32_t lvl, int32_t slot, int32_t pot, const WornFlags& worn,
                                    GrowthState& growth, bool& plusArmed, Ball& bal) {
    detail::MixFrames work;
    return dipWith(lvl, slot, pot, worn, growth, plusArmed, work, bal);
}

}  // namespace

bool dip(int32_t lvl, int32_t slot, int32_t pot, const WornFlags& worn, GrowthState& growth,
         bool& plusArmed, Ball& bal) {
    // Most dips paint plainly on a ball no one sees (the solver's): that dip goes straight.
    const CoverRow* row = coverRow(lvl);
    if (row != nullptr && row->kind == DipKind::colour && !row->feetColour && slot >= 1 &&
        slot <= 5 && isColourCode(pot) && bal.view() == nullptr) {
        bal.setFrames(row->uncovered(worn, growth.voetlenl), colour::paint(1, pot));
        return false;
    }
    return dipOtherwise(lvl, slot, pot, worn, growth, plusArmed, bal);
}

bool dip(int32_t lvl, int32_t slot, int32_t pot, const WornFlags& worn, GrowthState& growth,
         LayerState& layers, Ball& bal) {
    detail::MixFrames work{layers.nieuwepluskleur, layers.nieuwepluskleur2};
    const bool emptied = dipWith(lvl, slot, pot, worn, growth, layers.is_doneverfplus, work, bal);
    layers.nieuwepluskleur = work.first;
    layers.nieuwepluskleur2 = work.second;
    return emptied;
}

}  // namespace vx::rules
