#pragma once
// The level set-up as plain data work: what `Main::setup_Level` does to the game state and to
// the two ball models, without any scene. The level solver and the rules' tests run a level
// set-up this way; `Main::setup_Level` wraps it and adds the scene's clips.
//
// How to run a set-up without a scene:
//   LevelSetupState s{lvl, elements, worn, presence, growth, layers, box, bal, targetBal};
//   setupLevelModel(s);
// or, on a Main with no level scene bound (`scene` all null), simply `main.setup_Level()`.

#include <cstdint>
#include <vector>

#include "catalogue/ball.h"
#include "catalogue/level_state.h"

namespace vx {

struct LevelSetupState {
    int32_t lvl;
    LevelElements& elements;
    WornFlags& worn;
    ToolPresence& presence;
    GrowthState& growth;
    LayerState& layers;
    BoxState& box;
    Ball& bal;
    Ball& targetBal;
};

// The whole set-up of the model: reset, level record, tool flags and pot table, digits and
// b2's shape.
void setupLevelModel(const LevelSetupState& s);

// Its steps, in the order setupLevelModel runs them.
void resetLevelModel(const LevelSetupState& s);
// Applies the record of s.lvl; false (and nothing applied) for a number without one.
bool applyLevelRecord(const LevelSetupState& s);
// Worn flags, tool-presence flags, feet stage, growth counters and the pot table from the
// element list; nothing at all when lvl is 101 or more.
void zetLevelToolsModel(int32_t lvl, LevelElements& elements, WornFlags& worn,
                        ToolPresence& presence, GrowthState& growth);
void finishLevelModel(const LevelSetupState& s);

// The pot table's entry for slot K (1-5); 0 where the slot holds no entry.
inline int32_t potTableEntry(const std::vector<int32_t>& verfArray, int slot) {
    return slot >= 1 && static_cast<size_t>(slot) < verfArray.size()
               ? verfArray[static_cast<size_t>(slot)]
               : 0;
}

}  // namespace vx
