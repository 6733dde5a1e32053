#pragma once
// The level button sets: which of the 31 action buttons of the level scene a level wires.
//
// How to use: `buttonSet(lvl)` gives the set of level lvl (empty for a number outside 1-100):
// `pot[K]` for pot button K (1-5), `tool[N]` for tool button N (1-25), `ball` for the ball
// button. It follows from the level's element list: pot button K where the reveal shows a pot
// in slot K, tool button N where the list holds element code N + 9, the ball button in every
// level but 1 and 12. `Main::setup_buttons` / `remove_buttons` wire and unwire it.

#include <array>
#include <cstdint>
#include <span>

#include "catalogue/elements.h"
#include "catalogue/tools.h"

namespace vx {

struct ButtonSet {
    std::array<bool, kPotSlotCount + 1> pot{};  // index 1-5
    std::array<bool, kToolCount + 1> tool{};    // index 1-25
    bool ball = false;

    int handlerCount() const;
    bool operator==(const ButtonSet&) const = default;
};

ButtonSet buttonSet(int32_t lvl);
// The set that the three rules give for level `lvl` with this element list.
ButtonSet buttonSetFor(int32_t lvl, std::span<const int32_t> elements);

}  // namespace vx
