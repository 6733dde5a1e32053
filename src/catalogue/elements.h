#pragma once
// Element codes, action codes and the pots of the level scene.
//
// How to use:
//   - A tool is one of the 25 tools, numbered by its tool button 1-25: `Tool::helm` is button
//     1 (`button(t)`); its row in the tool table is `tool(t)` (tools.h).
//   - An element code is one entry of a level's element list (`elementsArray`): 1-7 a colour
//     pot (its colour index), 8 the plus pot, 101-105 a special pot, 10-34 a tool (tool button
//     number + 9: `element::tool(t)`). `isPotCode`, `isColourCode`, `isToolElement` tell them
//     apart.
//   - An action code is what `toolnr` and the stored solutions hold: 1-5 a dip in pot slot 1-5
//     (the slot, not the colour: `action::dip(slot)`), 20-44 the use of tool button 1-25
//     (`action::tool(t)`, `action::toolButton(n)`), 99 the take-off (`action::kTakeOff`).
//     `isDip`, `isToolAction`, `isCountedMove`; `toolOfAction(a)` the tool of a tool action.
//   - A pot slot K (1-5) is pot clip `verfK` with its child `verf` (the pot frame) and pot
//     button `verfbuttonK`: `potClipName(K)`, `potButtonName(K)`.
//   - Special pots show in a fixed slot with a fixed pot frame, whatever their list position:
//     `specialPotSlot(code, lvl)` and `specialPotFrame(code)`; `potSlotsShown(lvl, list)` gives
//     the slots whose reveal shows a pot (the same slots get their pot buttons wired).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vx {

// ---- the tools, one value per tool button: Tool::helm is tool button 1, Tool::ghostb 25
enum class Tool : uint8_t {
    helm = 1,
    spin,
    spinb,
    brilmini,
    bril,
    riem,
    riemv,
    riemb,
    flamer,
    voetl,
    hammer,
    handen,
    handl,
    handr,
    ghost,
    voetghost,
    gieter,
    beanie,
    ghosttop,
    ghostbottom,
    ghosttopb,
    ghostbottomb,
    handlb,
    handrb,
    ghostb,
};
inline constexpr int kToolCount = 25;
constexpr int button(Tool t) { return static_cast<int>(t); }

// ---- element codes
namespace element {
inline constexpr int32_t kFirstColour = 1;
inline constexpr int32_t kLastColour = 7;
inline constexpr int32_t kPlus = 8;
constexpr int32_t toolButton(int button) { return button + 9; }
constexpr int32_t tool(Tool t) { return toolButton(vx::button(t)); }
inline constexpr int32_t kFirstTool = tool(Tool::helm);
inline constexpr int32_t kLastTool = tool(Tool::ghostb);
inline constexpr int32_t kSeed = 101;         // sows grass seed
inline constexpr int32_t kWhiteFlower = 102;  // plants white flowers
inline constexpr int32_t kBlueFlower = 103;   // plants blue flowers
inline constexpr int32_t kClearing = 104;     // clears grass and flowers
inline constexpr int32_t kVariant = 105;      // gives variant frames
}  // namespace element

constexpr bool isColourCode(int32_t e) {
    return e >= element::kFirstColour && e <= element::kLastColour;
}
constexpr bool isSpecialPotCode(int32_t e) { return e >= element::kSeed && e <= element::kVariant; }
constexpr bool isPotCode(int32_t e) {
    return isColourCode(e) || e == element::kPlus || isSpecialPotCode(e);
}
constexpr bool isToolElement(int32_t e) {
    return e >= element::kFirstTool && e <= element::kLastTool;
}

// ---- action codes
namespace action {
constexpr int32_t dip(int slot) { return slot; }  // pot slot 1-5
constexpr int32_t toolButton(int button) { return button + 19; }
constexpr int32_t tool(Tool t) { return toolButton(vx::button(t)); }
inline constexpr int32_t kFirstDip = dip(1);
inline constexpr int32_t kLastDip = dip(5);
inline constexpr int32_t kFirstTool = tool(Tool::helm);
inline constexpr int32_t kLastTool = tool(Tool::ghostb);
inline constexpr int32_t kFlamer = tool(Tool::flamer);
inline constexpr int32_t kHammer = tool(Tool::hammer);
inline constexpr int32_t kGieter = tool(Tool::gieter);
inline constexpr int32_t kTakeOff = 99;
}  // namespace action

// The tool of a tool action code (20-44).
constexpr Tool toolOfAction(int32_t a) { return static_cast<Tool>(a - action::toolButton(0)); }

constexpr bool isDip(int32_t a) { return a >= action::kFirstDip && a <= action::kLastDip; }
constexpr bool isToolAction(int32_t a) { return a >= action::kFirstTool && a <= action::kLastTool; }
// A counted move: a dip or a use of an effect tool (flame thrower, hammer, watering can).
constexpr bool isCountedMove(int32_t a) {
    return isDip(a) || a == action::kFlamer || a == action::kHammer || a == action::kGieter;
}

// ---- pot slots and pot frames
inline constexpr int kPotSlotCount = 5;

// The frame of a pot clip's `verf` child.
namespace potframe {
inline constexpr int32_t kPlus = 8;
inline constexpr int32_t kClearing = 9;
inline constexpr int32_t kSeed = 10;
inline constexpr int32_t kWhiteFlower = 11;
inline constexpr int32_t kBlueFlower = 12;
inline constexpr int32_t kVariant = 13;
inline constexpr int32_t kCount = 13;  // frames 1-7 are the colour pots
}  // namespace potframe

constexpr bool isPotFrame(int32_t f) { return f >= 1 && f <= potframe::kCount; }

std::string_view potClipName(int slot);    // "verf1" .. "verf5"
std::string_view potButtonName(int slot);  // "verfbutton1" .. "verfbutton5"

// The garden levels: special pots and the watering can only.
inline constexpr std::array<int32_t, 10> kGardenLevels = {12, 17, 27, 35, 45, 53, 62, 73, 83, 95};
constexpr bool isGardenLevel(int32_t lvl) {
    for (int32_t g : kGardenLevels)
        if (g == lvl) return true;
    return false;
}
// The garden levels whose only pot, the seed pot, shows in slot 4.
constexpr bool seedPotInSlot4(int32_t lvl) { return lvl == 12 || lvl == 17 || lvl == 45; }

struct SpecialPot {
    int32_t code;
    int slot;  // its fixed slot (the seed pot: 4 in levels 12, 17 and 45)
    int32_t potFrame;
};
inline constexpr std::array<SpecialPot, 5> kSpecialPots = {{
    {element::kSeed, 1, potframe::kSeed},
    {element::kWhiteFlower, 2, potframe::kWhiteFlower},
    {element::kBlueFlower, 3, potframe::kBlueFlower},
    {element::kClearing, 4, potframe::kClearing},
    {element::kVariant, 5, potframe::kVariant},
}};

// The fixed slot in which a special pot shows in level `lvl`; 0 for any other code.
constexpr int specialPotSlot(int32_t code, int32_t lvl) {
    if (code == element::kSeed) return seedPotInSlot4(lvl) ? 4 : 1;
    for (const SpecialPot& s : kSpecialPots)
        if (s.code == code) return s.slot;
    return 0;
}
// The pot frame a special pot shows; 0 for any other code.
constexpr int32_t specialPotFrame(int32_t code) {
    for (const SpecialPot& s : kSpecialPots)
        if (s.code == code) return s.potFrame;
    return 0;
}

// The slots (index 1-5; index 0 unused) in which the element reveal of level `lvl` shows a
// pot: entry K of the list is a colour or the plus pot, or the list holds the special pot
// whose fixed slot is K.
std::array<bool, kPotSlotCount + 1> potSlotsShown(int32_t lvl, std::span<const int32_t> elements);

}  // namespace vx
