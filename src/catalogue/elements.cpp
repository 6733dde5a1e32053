/*
 * Turns pot slot numbers into clip and button names, and an element list into the slots that show
 * a pot, with entry 0 of each array unused so that slots 1 to 5 index directly.
 */
#include "catalogue/elements.h"

namespace vx {

namespace {
constexpr std::array<std::string_view, kPotSlotCount + 1> kPotClips = {"",      "verf1", "verf2",
                                                                       "verf3", "verf4", "verf5"};
constexpr std::array<std::string_view, kPotSlotCount + 1> kPotButtons = {
    "", "verfbutton1", "verfbutton2", "verfbutton3", "verfbutton4", "verfbutton5"};

static_assert(specialPotSlot(element::kSeed, 12) == 4 && specialPotSlot(element::kSeed, 27) == 1);
static_assert(specialPotSlot(element::kVariant, 41) == 5 &&
              specialPotFrame(element::kClearing) == 9);
static_assert(specialPotSlot(element::kPlus, 31) == 0 && specialPotFrame(3) == 0);
}  // namespace

std::string_view potClipName(int slot) {
    return slot >= 1 && slot <= kPotSlotCount ? kPotClips[slot] : std::string_view{};
}

std::string_view potButtonName(int slot) {
    return slot >= 1 && slot <= kPotSlotCount ? kPotButtons[slot] : std::string_view{};
}

std::array<bool, kPotSlotCount + 1> potSlotsShown(int32_t lvl, std::span<const int32_t> elements) {
    std::array<bool, kPotSlotCount + 1> shown{};
    for (size_t i = 0; i < elements.size(); ++i) {
        const int32_t e = elements[i];
        // Colour and plus pots take the slot of their list position: {3, 8, 10} shows slots 1 and
        // 2, as 10 is a tool. After the fifth entry they show nothing.
        if (i < static_cast<size_t>(kPotSlotCount) && (isColourCode(e) || e == element::kPlus))
            shown[i + 1] = true;
        // Special pots count at any position; in level 12 code 101 sets slot 4.
        if (const int slot = specialPotSlot(e, lvl)) shown[slot] = true;
    }
    return shown;
}

}  // namespace vx
