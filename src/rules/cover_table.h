#pragma once
// The cover table: for each dip rule group (the levels that share one set of dip rules), the
// regions a dip paints, each with its cover set. A region is covered, and keeps its frame,
// while any one cover of its set holds. 43 groups hold the 100 levels: 38 colour groups (the
// plus-pot and variant-pot levels among them) and 5 garden groups, whose pots paint nothing.

#include <array>
#include <cstdint>
#include <span>

#include "catalogue/ball.h"
#include "rules/rules.h"

namespace vx::rules {

// A cover: one worn tool, a pair of hands worn together, or the group's feet worn at some feet
// stages. A worn tool covers with its own bit of the worn mask (rules::bit(Tool)), so the worn
// mask is the tools' part of the active covers.
constexpr uint8_t toolCover(Tool t) { return static_cast<uint8_t>(button(t) - 1); }
enum class Cover : uint8_t {
    helm = toolCover(Tool::helm),
    spin = toolCover(Tool::spin),
    spinb = toolCover(Tool::spinb),
    brilmini = toolCover(Tool::brilmini),
    bril = toolCover(Tool::bril),
    riem = toolCover(Tool::riem),
    riemv = toolCover(Tool::riemv),
    riemb = toolCover(Tool::riemb),
    voetl = toolCover(Tool::voetl),
    handen = toolCover(Tool::handen),
    handl = toolCover(Tool::handl),
    handr = toolCover(Tool::handr),
    handlb = toolCover(Tool::handlb),
    handrb = toolCover(Tool::handrb),
    ghost = toolCover(Tool::ghost),
    ghostb = toolCover(Tool::ghostb),
    voetghost = toolCover(Tool::voetghost),
    beanie = toolCover(Tool::beanie),
    ghosttop = toolCover(Tool::ghosttop),
    ghostbottom = toolCover(Tool::ghostbottom),
    ghosttopb = toolCover(Tool::ghosttopb),
    ghostbottomb = toolCover(Tool::ghostbottomb),
    handl_with_handr = kToolCount,  // both single hands
    handlb_with_handrb,             // both b hands
    feet,                           // the group's feet, at any stage
    feet_at_1,                      // the group's feet at stage 1
    feet_at_1_or_2,                 // the group's feet at stage 1 or 2
};
using CoverMask = uint32_t;
constexpr CoverMask bit(Cover c) { return CoverMask{1} << static_cast<int>(c); }
inline constexpr int kCoverCount = static_cast<int>(Cover::feet_at_1_or_2) + 1;
static_assert(kCoverCount <= 32, "every cover has a bit of CoverMask");

// Which tool is a group's feet.
enum class Feet : uint8_t { none, voetl, voetghost };

// How a group's pots act.
enum class DipKind : uint8_t {
    colour,   // every pot a colour: the plain rule
    plus,     // levels 31 and 61: slot 5 is the plus pot, the next colour dip mixes
    variant,  // levels 41 and 71: slot 5 is the variant pot
    garden,   // the pots sow, plant and clear
};

struct CoverCell {
    Part region;
    CoverMask covers = 0;
    constexpr CoverCell(Part p, std::initializer_list<Cover> cs = {}) : region(p) {
        for (Cover c : cs) covers |= bit(c);
    }
    constexpr CoverCell() : region(Part::b1) {}
};

struct CoverRow {
    static constexpr int kMaxLevels = 10;
    static constexpr int kMaxCells = 16;
    std::array<uint8_t, kMaxLevels> levelList{};
    uint8_t levelCount = 0;
    std::array<CoverCell, kMaxCells> cells{};
    uint8_t cellCount = 0;
    DipKind kind = DipKind::colour;
    Feet feet = Feet::none;
    bool feetColour = false;  // a dip paints the worn feet's colour child

    // What a dip paints, looked up by the state of the tools that cover anything here: bit k
    // of the key is the worn flag of keyTool[k] (byte keyByte[k] of the worn flags); in a row
    // with covers at feet stages the next two bits say "stage 1" and "stage 1 or 2". Entry
    // `key` of paintSets is the set of the row's regions that no cover covers then.
    static constexpr int kMaxKeyTools = 6;
    uint8_t keyTools = 0;
    uint8_t keyMask = 0;  // the key tools' bits
    bool stageKeys = false;
    std::array<Tool, kMaxKeyTools> keyTool{};
    std::array<uint8_t, kMaxKeyTools> keyByte{};
    int8_t feetByte = -1;  // the byte of the group's feet's worn flag
    const RegionSet* paintSets = nullptr;

    constexpr std::span<const uint8_t> levels() const { return {levelList.data(), levelCount}; }
    constexpr std::span<const CoverCell> regions() const { return {cells.data(), cellCount}; }
    constexpr int keyBits() const { return keyTools + (stageKeys ? 2 : 0); }

    uint32_t key(const WornFlags& w, int32_t voetlenl) const {
        // Every slot is read (a slot past keyTools repeats a key tool), then masked.
        static_assert(kMaxKeyTools == 6);
        const unsigned char* f = detail::wornBytes(w);
        const auto at = [&](int i) { return uint32_t{f[keyByte[static_cast<size_t>(i)]]} << i; };
        uint32_t k = (at(0) | at(1) | at(2) | at(3) | at(4) | at(5)) & keyMask;
        if (stageKeys) k |= (uint32_t{voetlenl <= 1} | uint32_t{voetlenl <= 2} << 1) << keyTools;
        return k;
    }
    // The regions a dip paints now: those that none of the covers that hold covers.
    const RegionSet& uncovered(const WornFlags& w, int32_t voetlenl) const {
        return paintSets[key(w, voetlenl)];
    }
    bool feetWorn(const WornFlags& w) const {
        return feetByte >= 0 && (detail::wornBytes(w)[feetByte] & 1);
    }
};

inline constexpr int kGroupCount = 43;

// The whole table, in its written order.
std::span<const CoverRow> coverTable();

namespace detail {
extern const std::array<CoverRow, kGroupCount> kCoverRows;
extern const std::array<int8_t, 101> kCoverGroupOfLevel;  // entry 0 unused
}  // namespace detail

// The group of a level 1 to 100; nullptr for any other number.
inline const CoverRow* coverRow(int32_t lvl) {
    if (lvl < 1 || lvl > 100) return nullptr;
    return &detail::kCoverRows[static_cast<size_t>(
        detail::kCoverGroupOfLevel[static_cast<size_t>(lvl)])];
}

// The covers that hold now, for a group with the given feet.
constexpr CoverMask activeCovers(ToolMask worn, int32_t voetlenl, Feet feet) {
    CoverMask m = worn;  // the worn tools cover with their own bits
    if ((worn & bit(Tool::handl)) && (worn & bit(Tool::handr))) m |= bit(Cover::handl_with_handr);
    if ((worn & bit(Tool::handlb)) && (worn & bit(Tool::handrb)))
        m |= bit(Cover::handlb_with_handrb);
    const bool feetWorn = (feet == Feet::voetl && (worn & bit(Tool::voetl))) ||
                          (feet == Feet::voetghost && (worn & bit(Tool::voetghost)));
    if (feetWorn) {
        m |= bit(Cover::feet);
        if (voetlenl <= 1) m |= bit(Cover::feet_at_1);
        if (voetlenl <= 2) m |= bit(Cover::feet_at_1_or_2);
    }
    return m;
}

}  // namespace vx::rules
