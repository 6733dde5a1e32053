// The level set-up on the model: clears what an earlier level or attempt left, applies the
// level record, derives the tool flags, growth counters and pot table from the element list
// and the digits of the box front. The set-up on the level scene is play/level_setup.cpp.

#include "catalogue/level_setup.h"

#include "catalogue/elements.h"
#include "catalogue/levels.h"
#include "catalogue/tools.h"

namespace vx {

namespace {

// The worn parts whose display frames the reset sends back to 1; the others keep theirs.
constexpr Part kWornFramesReset[] = {
    Part::brilmini, Part::bril,         Part::spin,     Part::spinb,       Part::riemv,
    Part::beanie,   Part::brilminivoor, Part::ghosttop, Part::ghostbottom, Part::ghost};
constexpr PartChild kChildrenReset[] = {PartChild::voetl_voet, PartChild::voetr_voet,
                                        PartChild::oogbig2_oog, PartChild::holbottoml_hol,
                                        PartChild::holbottomr_hol};

void hideAllButBody(Ball& b) {
    for (int i = 0; i < kPartCount; ++i) {
        const Part p = static_cast<Part>(i);
        if (p != Part::b1 && p != Part::b2) b.hide(p);
    }
}

}  // namespace

void resetLevelModel(const LevelSetupState& s) {
    s.elements.elementsAwayArray.clear();
    hideAllButBody(s.bal);
    for (int i = kPaintableCount; i < kPaintableCount + kGrowthCount; ++i)
        s.bal.setFrame(static_cast<Part>(i), 1);
    for (PartChild c : kChildrenReset) s.bal.setChildFrame(c, 1);
    for (Part p : kWornFramesReset) s.bal.setFrame(p, 1);
    s.bal.setFrame(Part::fliptop, 1);
    // The target keeps every frame: only the shown flags are reset.
    hideAllButBody(s.targetBal);
    s.layers.is_brilminivoor = false;
    s.layers.is_ghostbvoor = false;
    s.layers.is_brilminiachterriem = false;
    s.layers.is_doneverfplus = false;
    s.elements.level_perfect = 1;
}

bool applyLevelRecord(const LevelSetupState& s) {
    const LevelRecord* r = findLevelRecord(s.lvl);
    if (!r) return false;
    s.elements.level_perfect = r->par;
    s.elements.elementsArray = r->elements;  // a new list: the reveals consume it

    s.bal.show(Part::b1);
    s.bal.setFrame(Part::b1, 1);
    if (r->startHas(Part::b2)) {
        s.bal.show(Part::b2);
        s.bal.setFrame(Part::b2, 1);
    } else {
        s.bal.hide(Part::b2);  // keeps its frame
    }
    for (Part p : r->start) {
        s.bal.show(p);
        s.bal.setFrame(p, 1);
    }

    if (!r->targetEntry(Part::b2)) s.targetBal.hide(Part::b2);
    for (const TargetPart& t : r->target) {
        s.targetBal.show(t.part);
        if (t.frame != kNoFrame) s.targetBal.setFrame(t.part, t.frame);
    }
    if (r->footColour != kNoFrame) {
        s.targetBal.setChildFrame(PartChild::voetl_voet, r->footColour);
        s.targetBal.setChildFrame(PartChild::voetr_voet, r->footColour);
    }
    return true;
}

void zetLevelToolsModel(int32_t lvl, LevelElements& e, WornFlags& worn, ToolPresence& presence,
                        GrowthState& growth) {
    // Only a level of the game derives anything; 101 (after the last level) leaves all as it was.
    if (lvl < 1 || lvl > 100) return;
    worn = WornFlags{};
    presence = ToolPresence{};
    // A tool counts as offered at any position but the first: the first entry is always a pot.
    const std::vector<int32_t>& list = e.elementsArray;
    for (size_t i = 1; i < list.size(); ++i) {
        const ToolRow* t = toolByElement(list[i]);
        if (!t) continue;
        if (t->presence) presence.*(t->presence) = true;
        if (t->presence2) presence.*(t->presence2) = true;
    }
    if (presence.level_met_voet) growth.voetlenl = 1;
    if (presence.level_met_gras)
        growth.graslen = growth.graslen2 = growth.graslenb = growth.graslenb2 = 0;
    growth.bloemenwit1len = growth.bloemenwit2len = growth.bloemenwit3len = growth.bloemenwit4len =
        0;
    growth.bloemenblauw1len = growth.bloemenblauw2len = growth.bloemenblauw3len =
        growth.bloemenblauw4len = 0;
    // Slot K holds entry K of the list; slots past the end of a short list hold nothing.
    e.verfArray.assign(1, 0);
    for (size_t k = 0; k < list.size() && k < static_cast<size_t>(kPotSlotCount); ++k)
        e.verfArray.push_back(list[k]);
}

void finishLevelModel(const LevelSetupState& s) {
    const int32_t lvl = s.lvl;
    BoxState& b = s.box;
    b.thedigit3 = lvl / 100;
    b.thedigit2 = (lvl - 100 * b.thedigit3) / 10;
    b.thedigit1 = lvl % 10;
    for (int32_t* d : {&b.thedigit1, &b.thedigit2, &b.thedigit3})
        if (*d == 0) *d = 10;
    if (s.bal.shown(Part::b2)) s.bal.setChildFrame(PartChild::b2_vorm, 1);
}

void setupLevelModel(const LevelSetupState& s) {
    resetLevelModel(s);
    applyLevelRecord(s);
    zetLevelToolsModel(s.lvl, s.elements, s.worn, s.presence, s.growth);
    finishLevelModel(s);
}

}  // namespace vx
