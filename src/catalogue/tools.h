#pragma once
// The tool table: the 25 tools of the game in one typed constant table, row N = tool button N.
//
// How to use:
//   - By tool (`Tool::helm`, elements.h): `tool(Tool::helm)`; by tool button number N (1-25):
//     `tool(N)` or `kTools[N - 1]`. Each row keeps its three numberings as columns: the
//     button N, the action code N + 19 and the element code N + 9.
//   - By action code a (20-44, what `toolnr` holds): `toolByAction(a)`; by element code e
//     (10-34, an entry of `elementsArray`): `toolByElement(e)`. Both give nullptr for a code
//     that is not a tool (a dip 1-5, the take-off 99, a pot code).
//   - A row's worn flag and tool-presence flag are pointers to members: `main.*row.worn` reads
//     `used_helm` on anything that derives from WornFlags (Main does); an effect tool has no
//     worn flag (nullptr), and the flame thrower and ghost bottom b have no presence flag.
//   - `wornParts` are the parts shown while the tool is worn; `frontVariant` the part shown
//     instead of the first worn part when the tool goes on over another (brilminivoor,
//     riemvoor, ghosttopvoor); `extraParts` strap b's riembtop / riembbottom. Which picture is
//     chosen at put-on belongs to level play.
//   - `refusedBy`: the tool buttons whose tool, while worn, makes this put-on an impossible
//     move; `isRefused(row, flags)` checks them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "catalogue/ball.h"
#include "catalogue/elements.h"
#include "catalogue/level_state.h"

namespace vx {

enum class ToolKind : uint8_t {
    Instant,   // worn: goes on at tick 0 and its scene clip hides
    Animated,  // worn: its scene clip plays from frame 2, the worn parts show at tick 8
    Effect,    // acts once (flame thrower, hammer, watering can); never worn, a counted move
};

// The 12 tool platforms of the level scene, shown and hidden with their tool's scene clip.
enum class ToolPlatform : uint8_t {
    None,
    plat_voetl,
    plat_hammer,
    plat_handen,
    plat_handl,
    plat_handr,
    plat_ghost,
    plat_voetghost,
    plat_gieter,
    plat_ghostb,
    plat_voetghostb,
    plat_handlb,
    plat_handrb,
};
inline constexpr int kToolPlatformCount = 12;
std::string_view platformName(ToolPlatform p);  // "plat_voetl" ...; "" for None
constexpr int index(ToolPlatform p) { return static_cast<int>(p) - 1; }  // 0-11

// A short fixed list of ball parts.
struct PartList {
    std::array<Part, 2> items{};
    uint8_t count = 0;
    constexpr PartList() = default;
    constexpr PartList(Part a) : items{a, a}, count(1) {}
    constexpr PartList(Part a, Part b) : items{a, b}, count(2) {}
    constexpr const Part* begin() const { return items.data(); }
    constexpr const Part* end() const { return items.data() + count; }
    constexpr bool empty() const { return count == 0; }
    constexpr size_t size() const { return count; }
    constexpr Part operator[](size_t i) const { return items[i]; }
};

struct ToolRow {
    int button;             // tool button number N, 1-25
    int32_t action;         // N + 19
    int32_t element;        // N + 9
    std::string_view name;  // the scene tool clip; for a worn tool also the word in `used_`
    ToolKind kind;
    ToolPlatform platform;
    PartList wornParts;
    std::optional<Part> frontVariant;
    PartList extraParts;
    bool WornFlags::*worn;          // nullptr for the effect tools
    bool ToolPresence::*presence;   // nullptr for the flame thrower and ghost bottom b
    bool ToolPresence::*presence2;  // the ghost feet also set level_met_voetghost
    std::array<int, 2> refusedBy;   // tool button numbers, 0 = none

    constexpr bool isWorn() const { return kind != ToolKind::Effect; }
    std::string_view buttonName() const;  // "toolbutton1" ...
};

// clang-format off
inline constexpr std::array<ToolRow, kToolCount> kTools = {{
//   N  act elem name            kind                platform                      worn parts                     front variant        extra parts                         worn flag                    presence flag                       second flag                       refused by
    { 1, 20, 10, "helm",         ToolKind::Instant,  ToolPlatform::None,           {Part::helm},                  std::nullopt,        {},                                 &WornFlags::used_helm,         &ToolPresence::level_met_helm,        nullptr,                          {2, 3}},
    { 2, 21, 11, "spin",         ToolKind::Instant,  ToolPlatform::None,           {Part::spin},                  std::nullopt,        {},                                 &WornFlags::used_spin,         &ToolPresence::level_met_spin,        nullptr,                          {3, 0}},
    { 3, 22, 12, "spinb",        ToolKind::Instant,  ToolPlatform::None,           {Part::spinb},                 std::nullopt,        {},                                 &WornFlags::used_spinb,        &ToolPresence::level_met_spinb,       nullptr,                          {2, 0}},
    { 4, 23, 13, "brilmini",     ToolKind::Instant,  ToolPlatform::None,           {Part::brilmini},              Part::brilminivoor,  {},                                 &WornFlags::used_brilmini,     &ToolPresence::level_met_brilmini,    nullptr,                          {1, 0}},
    { 5, 24, 14, "bril",         ToolKind::Instant,  ToolPlatform::None,           {Part::bril},                  std::nullopt,        {},                                 &WornFlags::used_bril,         &ToolPresence::level_met_bril,        nullptr,                          {1, 0}},
    { 6, 25, 15, "riem",         ToolKind::Instant,  ToolPlatform::None,           {Part::riem},                  Part::riemvoor,      {},                                 &WornFlags::used_riem,         &ToolPresence::level_met_riem,        nullptr,                          {1, 0}},
    { 7, 26, 16, "riemv",        ToolKind::Instant,  ToolPlatform::None,           {Part::riemv},                 std::nullopt,        {},                                 &WornFlags::used_riemv,        &ToolPresence::level_met_riemv,       nullptr,                          {1, 0}},
    { 8, 27, 17, "riemb",        ToolKind::Instant,  ToolPlatform::None,           {Part::riemb},                 std::nullopt,        {Part::riembtop, Part::riembbottom}, &WornFlags::used_riemb,        &ToolPresence::level_met_riemb,       nullptr,                          {1, 0}},
    { 9, 28, 18, "flamer",       ToolKind::Effect,   ToolPlatform::None,           {},                            std::nullopt,        {},                                 nullptr,                       nullptr,                              nullptr,                          {0, 0}},
    {10, 29, 19, "voetl",        ToolKind::Animated, ToolPlatform::plat_voetl,     {Part::voetl, Part::voetr},    std::nullopt,        {},                                 &WornFlags::used_voetl,        &ToolPresence::level_met_voet,        nullptr,                          {0, 0}},
    {11, 30, 20, "hammer",       ToolKind::Effect,   ToolPlatform::plat_hammer,    {},                            std::nullopt,        {},                                 nullptr,                       &ToolPresence::level_met_hammer,      nullptr,                          {0, 0}},
    {12, 31, 21, "handen",       ToolKind::Animated, ToolPlatform::plat_handen,    {Part::handl, Part::handr},    std::nullopt,        {},                                 &WornFlags::used_handen,       &ToolPresence::level_met_handen,      nullptr,                          {0, 0}},
    {13, 32, 22, "handl",        ToolKind::Animated, ToolPlatform::plat_handl,     {Part::handl},                 std::nullopt,        {},                                 &WornFlags::used_handl,        &ToolPresence::level_met_hand,        nullptr,                          {0, 0}},
    {14, 33, 23, "handr",        ToolKind::Animated, ToolPlatform::plat_handr,     {Part::handr},                 std::nullopt,        {},                                 &WornFlags::used_handr,        &ToolPresence::level_met_hand,        nullptr,                          {0, 0}},
    {15, 34, 24, "ghost",        ToolKind::Animated, ToolPlatform::plat_ghost,     {Part::ghost},                 std::nullopt,        {},                                 &WornFlags::used_ghost,        &ToolPresence::level_met_ghost,       nullptr,                          {1, 0}},
    {16, 35, 25, "voetghost",    ToolKind::Animated, ToolPlatform::plat_voetghost, {Part::voetl, Part::voetr},    std::nullopt,        {},                                 &WornFlags::used_voetghost,    &ToolPresence::level_met_voet,        &ToolPresence::level_met_voetghost, {0, 0}},
    {17, 36, 26, "gieter",       ToolKind::Effect,   ToolPlatform::plat_gieter,    {},                            std::nullopt,        {},                                 nullptr,                       &ToolPresence::level_met_gras,        nullptr,                          {0, 0}},
    {18, 37, 27, "beanie",       ToolKind::Instant,  ToolPlatform::None,           {Part::beanie},                std::nullopt,        {},                                 &WornFlags::used_beanie,       &ToolPresence::level_met_beanie,      nullptr,                          {0, 0}},
    {19, 38, 28, "ghosttop",     ToolKind::Animated, ToolPlatform::plat_ghost,     {Part::ghosttop},              std::nullopt,        {},                                 &WornFlags::used_ghosttop,     &ToolPresence::level_met_ghosttop,    nullptr,                          {1, 0}},
    {20, 39, 29, "ghostbottom",  ToolKind::Animated, ToolPlatform::plat_voetghost, {Part::ghostbottom},           std::nullopt,        {},                                 &WornFlags::used_ghostbottom,  &ToolPresence::level_met_ghostbottom, nullptr,                          {0, 0}},
    {21, 40, 30, "ghosttopb",    ToolKind::Animated, ToolPlatform::plat_ghostb,    {Part::ghosttop},              Part::ghosttopvoor,  {},                                 &WornFlags::used_ghosttopb,    &ToolPresence::level_met_ghosttopb,   nullptr,                          {18, 0}},
    {22, 41, 31, "ghostbottomb", ToolKind::Animated, ToolPlatform::plat_voetghostb,{Part::ghostbottom},           std::nullopt,        {},                                 &WornFlags::used_ghostbottomb, nullptr,                              nullptr,                          {0, 0}},
    {23, 42, 32, "handlb",       ToolKind::Animated, ToolPlatform::plat_handlb,    {Part::handl},                 std::nullopt,        {},                                 &WornFlags::used_handlb,       &ToolPresence::level_met_handb,       nullptr,                          {0, 0}},
    {24, 43, 33, "handrb",       ToolKind::Animated, ToolPlatform::plat_handrb,    {Part::handr},                 std::nullopt,        {},                                 &WornFlags::used_handrb,       &ToolPresence::level_met_handb,       nullptr,                          {0, 0}},
    {25, 44, 34, "ghostb",       ToolKind::Animated, ToolPlatform::plat_handl,     {Part::ghost},                 std::nullopt,        {},                                 &WornFlags::used_ghostb,       &ToolPresence::level_met_ghostb,      nullptr,                          {18, 0}},
}};
// clang-format on

// The scene clip that belongs to no tool; the level set-up hides it.
inline constexpr std::string_view kTangClip = "tang";

constexpr const ToolRow& tool(int button) { return kTools[static_cast<size_t>(button - 1)]; }
constexpr const ToolRow& tool(Tool t) { return tool(button(t)); }
constexpr const ToolRow* toolByButton(int button) {
    return button >= 1 && button <= kToolCount ? &kTools[static_cast<size_t>(button - 1)] : nullptr;
}
constexpr const ToolRow* toolByAction(int32_t a) { return toolByButton(a - action::toolButton(0)); }
constexpr const ToolRow* toolByElement(int32_t e) {
    return toolByButton(e - element::toolButton(0));
}

// Whether a worn tool refuses this tool's put-on now.
constexpr bool isRefused(const ToolRow& t, const WornFlags& w) {
    for (int n : t.refusedBy)
        if (n != 0 && w.*(tool(n).worn)) return true;
    return false;
}

}  // namespace vx
