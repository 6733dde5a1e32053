/*
 * Works out, while the program is built, which regions a dip paints for each level group and each
 * state of the tools that matter there. The hand-written rows in kWritten go through row, which
 * finds the tools each row depends on and lays out its lookup key. From these rows come an index
 * from level to group, checked for gaps and doubles, and one long array of paint sets. The final
 * rows each point at their own stretch of that array, so a dip at run time needs only a key and
 * one lookup. Row order ties the three together: index, paint sets and final rows must all follow
 * kWritten.
 */
#include "rules/cover_table.h"

namespace vx::rules {
namespace {

using enum Part;
using by = Cover;

// Feet::none also gives voetl, so the answer means something only for a row that has feet. The
// callers ask after testing for feet or for a feet cover.
constexpr Tool feetTool(Feet f) { return f == Feet::voetghost ? Tool::voetghost : Tool::voetl; }

// Fills one row and derives its key from the cover sets, so a written row never states its key
// tools itself. The level and cell arrays have fixed sizes; because the table is a constant
// expression, a row with more than 10 levels or 16 regions stops the build instead of writing past
// the end.
constexpr CoverRow row(std::initializer_list<int> levels, std::initializer_list<CoverCell> cells,
                       DipKind kind = DipKind::colour, Feet feet = Feet::none,
                       bool feetColour = false) {
    CoverRow r;
    for (int l : levels) r.levelList[r.levelCount++] = static_cast<uint8_t>(l);
    // Gathers every cover used anywhere in the row. A tool missing from this union cannot change
    // what a dip paints here, so it gets no key bit and the lookup stays small.
    CoverMask any = 0;
    for (const CoverCell& c : cells) {
        r.cells[r.cellCount++] = c;
        any |= c.covers;
    }
    r.kind = kind;
    r.feet = feet;
    r.feetColour = feetColour;
    // A row without feet keeps feetByte at -1, which feetWorn takes as "never worn".
    if (feet != Feet::none) r.feetByte = static_cast<int8_t>(detail::wornFlagByte(feetTool(feet)));
    // The tools whose flags decide which covers hold.
    ToolMask tools = any & ((ToolMask{1} << kToolCount) - 1);
    // The pair covers lie above the tool bits and were masked off just now, so both hands are
    // added by name. Level 19 shows why a pair differs from two single covers: with only handl
    // worn, riembband is still painted but riembband2 is not; with both hands worn neither is.
    if (any & bit(Cover::handl_with_handr)) tools |= bit(Tool::handl) | bit(Tool::handr);
    if (any & bit(Cover::handlb_with_handrb)) tools |= bit(Tool::handlb) | bit(Tool::handrb);
    const CoverMask atStages = bit(Cover::feet_at_1) | bit(Cover::feet_at_1_or_2);
    // The feet covers do not say which tool they mean; the row's feet decide that. The tool needs
    // a key bit even where only a stage cover is used, since a stage counts only while the feet
    // are worn.
    if (any & (bit(Cover::feet) | atStages)) tools |= bit(feetTool(feet));
    r.stageKeys = (any & atStages) != 0;
    // Tools are taken in rising button order, so bit k of the key belongs to the k-th key tool in
    // that order, counted from 0. paintSet and CoverRow::key both rely on keyTool and keyByte
    // being filled in step.
    for (int b = 1; b <= kToolCount; ++b) {
        const Tool t = static_cast<Tool>(b);
        if (!(tools & bit(t))) continue;
        // More tools than a key holds, or a tool no one wears, fails the build.
        r.keyTool.at(r.keyTools) = t;
        r.keyByte[r.keyTools++] = static_cast<uint8_t>(detail::wornFlagByte(t));
    }
    // One bit for each key tool: three tools give 7, and a row with none gives 0, so its key is
    // always 0.
    r.keyMask = static_cast<uint8_t>((1u << r.keyTools) - 1);
    // CoverRow::key reads all six slots without a test, so the spare ones must name a valid byte
    // too. What they add is removed by keyMask. In a row with no key tools, keyByte[0] is still
    // its initial 0, and the mask drops that as well.
    for (int k = r.keyTools; k < CoverRow::kMaxKeyTools; ++k)
        r.keyByte[static_cast<size_t>(k)] = r.keyByte[0];
    return r;
}
// With no regions there are no key tools and no stage bits, so a garden row owns exactly one paint
// set, and it is empty.
constexpr CoverRow garden(std::initializer_list<int> levels) {
    return row(levels, {}, DipKind::garden);
}
// A row whose feet are `f` and whose dips paint the feet's colour.
constexpr CoverRow feetRow(std::initializer_list<int> levels,
                           std::initializer_list<CoverCell> cells, Feet f) {
    return row(levels, cells, DipKind::colour, f, true);
}

// clang-format off
constexpr std::array<CoverRow, kGroupCount> kWritten = {{
    // levels                        regions painted, with their cover sets
    row({1}, {{b1}}),
    row({2}, {{b1}, {b2, {by::helm}}}),
    row({3, 25}, {{b1}, {stip1, {by::spin}}, {stip2, {by::spin}}}),
    row({4}, {{b1}, {oog, {by::bril}}, {oogmini, {by::bril, by::brilmini}}}),
    row({5, 7, 13, 54}, {{b1}, {b2, {by::helm}}, {stip1, {by::spin}}, {stip2, {by::helm, by::spin}}}),
    row({6, 11, 22}, {{b1}, {riemband, {by::riem}}, {riemvband, {by::riemv}}, {riemxband, {by::riem, by::riemv}}}),
    row({8, 18}, {{b1}, {b2, {by::helm}}, {oogmini, {by::brilmini}}, {oogmini2, {by::brilmini, by::helm}}}),
    row({9}, {{b1}, {riemband, {by::riem, by::riemb}}, {riembband, {by::riemb}}}),
    feetRow({10}, {{b1}, {b2, {by::feet}}, {oogmini, {by::brilmini, by::feet}}, {riembband, {by::feet}}}, Feet::voetl),
    garden({12}),
    row({14}, {{b1}, {b2, {by::handen}}, {oogmini, {by::brilmini, by::handen}}, {riembband, {by::handen}}}),
    row({15}, {{b1, {by::ghost}}, {oogmini, {by::brilmini}}, {oogbig}}),
    row({16}, {{b1}, {b2, {by::helm}}, {riembband, {by::riemb}}, {riembband2, {by::helm, by::riemb}}}),
    garden({17}),
    row({19, 23, 30}, {{b1}, {b2, {by::handl, by::handr}}, {riembband, {by::handl_with_handr}}, {riembband2, {by::handl, by::handr}},
                       {flipl, {by::handl}}, {flipr, {by::handr}}}),
    row({20, 37}, {{b1}, {stip1, {by::spin, by::spinb}}, {stip2, {by::spin, by::spinb}}, {stip1b, {by::spinb}}, {stip2b, {by::spinb}}}),
    feetRow({21}, {{b1}, {b2, {by::feet}}, {oog, {by::bril, by::feet}}, {oogmini, {by::bril, by::brilmini, by::feet}}, {riembband, {by::feet}}},
            Feet::voetl),
    row({24}, {{b1, {by::ghost}}, {oog, {by::bril}}, {oogmini, {by::bril, by::brilmini}}, {oogbig}}),
    feetRow({26, 33}, {{b1, {by::ghost}}, {b2, {by::ghost, by::feet}}, {oogmini, {by::brilmini, by::feet}}, {oogbig},
                       {oogbig2, {by::feet}}, {oogbig3, {by::feet}}, {riembband, {by::ghost, by::feet}}, {riembband2, {by::ghost, by::feet}}},
            Feet::voetghost),
    garden({27}),
    row({28, 38, 64}, {{b1}, {b2, {by::helm}}, {oog, {by::bril}}, {oog2, {by::bril, by::helm}}, {oogmini, {by::bril, by::brilmini}},
                       {oogmini2, {by::bril, by::brilmini, by::helm}}}),
    row({29}, {{b1}, {b2, {by::helm}}, {riemband, {by::riem}}, {riemband2, {by::helm, by::riem}}}),
    row({31}, {{b1}, {b2, {by::helm}}}, DipKind::plus),
    feetRow({32, 44, 58, 74, 78, 81}, {{b1}, {b2, {by::feet}}, {oog, {by::bril, by::feet_at_1}}, {oog2, {by::bril, by::feet_at_1_or_2}},
                                       {oogmini, {by::bril, by::brilmini, by::feet_at_1}},
                                       {oogmini2, {by::bril, by::brilmini, by::feet_at_1_or_2}}, {riembband, {by::feet_at_1}},
                                       {riembband2, {by::feet_at_1_or_2}}},
            Feet::voetl),
    row({34, 46}, {{b1}, {oogmini, {by::brilmini, by::riem}}, {riemband, {by::riem}}, {riemvband, {by::riemv}},
                   {riemxband, {by::riem, by::riemv}}}),
    garden({35, 53, 62, 73, 83, 95}),
    row({36, 39}, {{b1}, {b2, {by::handl, by::handr}}, {oogminil, {by::brilmini, by::handl}}, {oogminir, {by::brilmini, by::handr}},
                   {riembband, {by::handl_with_handr}}, {riembband2, {by::handl, by::handr}}, {flipl, {by::handl}}, {flipr, {by::handr}}}),
    row({40, 48, 55}, {{b1}, {b2, {by::helm}}, {riemvband, {by::riemv}}, {riemvband2, {by::helm, by::riemv}},
                       {riemyband, {by::riemb, by::riemv}}, {riemyband2, {by::helm, by::riemb, by::riemv}}, {riembband, {by::riemb}},
                       {riembband2, {by::helm, by::riemb}}}),
    row({41, 71}, {{b1}, {b2, {by::helm}}, {oog, {by::bril}}, {oog2, {by::bril, by::helm}}, {oogmini, {by::bril, by::brilmini}},
                   {oogmini2, {by::bril, by::brilmini, by::helm}}},
        DipKind::variant),
    row({42, 57}, {{b1, {by::ghost}}, {b2, {by::ghost, by::helm}}, {oog, {by::bril}}, {oog2, {by::bril, by::helm}},
                   {oogmini, {by::bril, by::brilmini}}, {oogmini2, {by::bril, by::brilmini, by::helm}}, {oogbig}, {oogbig2, {by::helm}}}),
    row({43, 56, 65, 67, 72, 79, 82, 88, 93},
        {{b1, {by::ghostbottomb}}, {b2, {by::beanie, by::ghosttopb, by::handlb, by::handrb}},
         {riembband, {by::ghostbottomb, by::handlb_with_handrb}}, {riembband2, {by::beanie, by::ghosttopb, by::handlb, by::handrb}},
         {flipl, {by::beanie, by::ghosttopb, by::handlb}}, {flipr, {by::beanie, by::ghosttopb, by::handrb}},
         {fliponderl, {by::ghostbottomb, by::handlb}}, {fliponderr, {by::ghostbottomb, by::handrb}}, {holl, {by::beanie, by::handlb}},
         {holr, {by::beanie, by::handrb}}, {holm, {by::beanie, by::handlb, by::handrb}}, {holbottom2}, {holbottoml, {by::handlb}},
         {holbottomr, {by::handrb}}, {holbottomm, {by::handlb_with_handrb}}}),
    garden({45}),
    row({47, 63, 77, 92}, {{b1, {by::ghostbottom}}, {b2, {by::ghosttop, by::helm}}, {riembband, {by::ghostbottom, by::riemb}},
                           {riembband2, {by::ghosttop, by::helm, by::riemb}}, {hol, {by::helm, by::riemb}}, {hol2, {by::helm}},
                           {holbottom, {by::riemb}}, {holbottom2}}),
    row({49, 52, 60, 66, 75, 86, 91},
        {{b1}, {b2, {by::beanie, by::handl, by::handr}}, {oogminil, {by::brilmini, by::handl}}, {oogminir, {by::brilmini, by::handr}},
         {oogminil2, {by::beanie, by::brilmini, by::handl}}, {oogminir2, {by::beanie, by::brilmini, by::handr}},
         {riembband, {by::handl_with_handr}}, {riembband2, {by::beanie, by::handl, by::handr}}, {flipl, {by::beanie, by::handl}},
         {flipr, {by::beanie, by::handr}}, {fliponderl, {by::handl}}, {fliponderr, {by::handr}}}),
    feetRow({50}, {{b1, {by::ghost}}, {b2, {by::ghost, by::helm, by::feet}}, {oogmini, {by::brilmini, by::feet}},
                   {oogmini2, {by::brilmini, by::helm, by::feet}}, {oogbig}, {oogbig2, {by::helm, by::feet}}, {oogbig3, {by::feet}},
                   {riembband, {by::ghost, by::feet}}, {riembband2, {by::ghost, by::helm, by::feet}}},
            Feet::voetghost),
    row({51}, {{b1}, {b2, {by::helm}}, {stip1, {by::spin, by::spinb}}, {stip2, {by::helm, by::spin, by::spinb}}, {stip1b, {by::spinb}},
               {stip2b, {by::helm, by::spinb}}}),
    row({59}, {{b1}, {b2, {by::helm}}, {riemband, {by::riem, by::riemb}}, {riemband2, {by::helm, by::riem, by::riemb}},
               {riembband, {by::riemb}}, {riembband2, {by::helm, by::riemb}}}),
    row({61}, {{b1}, {b2, {by::helm}}, {riembband, {by::riemb}}, {riembband2, {by::helm, by::riemb}}}, DipKind::plus),
    row({68}, {{b1}, {b2, {by::handl, by::handr}}, {oogl, {by::bril, by::handl}}, {oogr, {by::bril, by::handr}},
               {oogminil, {by::bril, by::brilmini, by::handl}}, {oogminir, {by::bril, by::brilmini, by::handr}},
               {riembband, {by::handl_with_handr}}, {riembband2, {by::handl, by::handr}}, {flipl, {by::handl}}, {flipr, {by::handr}}}),
    row({69, 76, 85, 96, 98, 99, 100},
        {{b1, {by::ghostb, by::ghostbottomb}}, {b2, {by::beanie, by::ghostb, by::ghosttopb}}, {oogbig, {by::ghostbottomb}},
         {oogbig2, {by::beanie, by::ghosttopb}}, {hol, {by::beanie, by::ghostb}}, {holbottom, {by::ghostb}}, {holoog, {by::beanie}},
         {holoogbottom}}),
    row({70}, {{b1}, {riemband, {by::riem, by::riemb}}, {riemvband, {by::riemv}}, {riemxband, {by::riem, by::riemb, by::riemv}},
               {riemyband, {by::riemb, by::riemv}}, {riembband, {by::riemb}}}),
    row({80, 84, 90, 94},
        {{b1}, {b2, {by::helm}}, {riemband, {by::riem, by::riemb}}, {riemband2, {by::helm, by::riem, by::riemb}},
         {riemvband, {by::riemv}}, {riemvband2, {by::helm, by::riemv}}, {riemxband, {by::riem, by::riemb, by::riemv}},
         {riemxband2, {by::helm, by::riem, by::riemb, by::riemv}}, {riemyband, {by::riemb, by::riemv}},
         {riemyband2, {by::helm, by::riemb, by::riemv}}, {riembband, {by::riemb}}, {riembband2, {by::helm, by::riemb}}}),
    feetRow({87, 89, 97}, {{b1, {by::ghost}}, {b2, {by::ghost, by::feet}}, {oogmini, {by::brilmini, by::feet_at_1}},
                           {oogmini2, {by::brilmini, by::feet_at_1_or_2}}, {oogbig}, {oogbig2, {by::feet}}, {oogbig3, {by::feet_at_1}},
                           {oogbig4, {by::feet_at_1_or_2}}, {riembband, {by::ghost, by::feet_at_1}},
                           {riembband2, {by::ghost, by::feet_at_1_or_2}}},
            Feet::voetghost),
}};
// clang-format on

// The group of each level, worked out once when the program is built: every level 1 to 100
// stands in exactly one group (checked below).
struct LevelIndex {
    // A value of -1 marks a level that no row has claimed yet. Entry 0 keeps it for good, as
    // levels start at 1.
    std::array<int8_t, 101> group{};
    bool complete = true;
};
// Faults are gathered in `complete` rather than stopping the loop, and the static_assert below
// turns a false value into a failed build.
constexpr LevelIndex buildIndex() {
    LevelIndex ix;
    for (auto& g : ix.group) g = -1;
    for (int r = 0; r < kGroupCount; ++r) {
        // A row's regions are paintable regions, each once, so they fit its region sets.
        RegionSet seen;
        for (const CoverCell& c : kWritten[r].regions()) {
            if (groupOf(c.region) != PartGroup::Paintable || seen.has(c.region))
                ix.complete = false;
            seen.add(c.region);
        }
        for (int i = 0; i < kWritten[r].levelCount; ++i) {
            const int l = kWritten[r].levelList[i];
            // The range tests stand before the array read, so a bad level number never indexes the
            // array. A level already claimed by an earlier row is caught by the last test.
            if (l < 1 || l > 100 || ix.group[l] != -1)
                ix.complete = false;
            else
                ix.group[l] = static_cast<int8_t>(r);
        }
    }
    // The loop above finds levels listed twice; this one finds levels listed nowhere. Together
    // they prove "exactly one group", which coverRow needs because it uses the entry as an index
    // without testing for -1.
    for (int l = 1; l <= 100; ++l)
        if (ix.group[l] == -1) ix.complete = false;
    return ix;
}
constexpr LevelIndex kIndex = buildIndex();
static_assert(kIndex.complete,
              "every level 1 to 100 stands in exactly one dip rule group, and every row "
              "paints paintable regions, each once");

// The paint sets of every row, one after another: entry `key` of a row's is what a dip paints
// in the state that key stands for (CoverRow::key).
constexpr size_t countPaintSets() {
    // Each row takes two to the power of its key bits: level 1 has no covers and takes 1 set,
    // level 2 has only helm and takes 2, and level 32 has three key tools plus two stage bits and
    // takes 32.
    size_t n = 0;
    for (const CoverRow& r : kWritten) n += size_t{1} << r.keyBits();
    return n;
}
constexpr size_t kPaintSetCount = countPaintSets();

// Turns a key back into worn tools and a feet stage, the reverse of CoverRow::key, and keeps the
// regions left bare. Take level 32 with only the feet worn, at stage 2: the covers feet and
// feet_at_1_or_2 hold, so b1, oog, oogmini and riembband are painted, while b2, oog2, oogmini2 and
// riembband2 keep their frames.
constexpr RegionSet paintSet(const CoverRow& r, uint32_t key) {
    ToolMask worn = 0;
    for (int k = 0; k < r.keyTools; ++k)
        if (key >> k & 1) worn |= bit(r.keyTool[static_cast<size_t>(k)]);
    int32_t stage = 3;
    // At stage 1 both stage bits are set, at stage 2 only the upper one, and at stage 3 neither.
    // The lower bit must therefore be tested first, or stage 1 would be read as stage 2.
    if (r.stageKeys) {
        if (key >> r.keyTools & 1)
            stage = 1;
        else if (key >> (r.keyTools + 1) & 1)
            stage = 2;
    }
    // The mask holds only the row's key tools, which is enough: other worn tools cover nothing in
    // this row.
    const CoverMask covers = activeCovers(worn, stage, r.feet);
    RegionSet s;
    // One shared bit is enough to cover a region. A region with an empty cover set, such as b1 in
    // level 1, is painted in every state.
    for (const CoverCell& c : r.regions())
        if ((c.covers & covers) == 0) s.add(c.region);
    return s;
}

// Rows are laid end to end, each with its keys in rising order, so a set stands at the row's start
// plus the key. Changing this order or the width of a row means changing kCoverRows in the same
// way.
constexpr std::array<RegionSet, kPaintSetCount> kPaintSets = [] {
    std::array<RegionSet, kPaintSetCount> sets{};
    size_t n = 0;
    for (const CoverRow& r : kWritten)
        for (uint32_t key = 0; key < (uint32_t{1} << r.keyBits()); ++key)
            sets[n++] = paintSet(r, key);
    return sets;
}();

}  // namespace

namespace detail {
// Copies the written rows and gives each the start of its own sets, stepping by the same widths as
// kPaintSets: level 1's row starts at 0, level 2's at 1 and the row of levels 3 and 25 at 3. The
// extern declaration in the header gives this constant external linkage, so coverRow can be
// inlined elsewhere and still reach it.
constexpr std::array<CoverRow, kGroupCount> kCoverRows = [] {
    std::array<CoverRow, kGroupCount> rows = kWritten;
    size_t n = 0;
    for (CoverRow& r : rows) {
        r.paintSets = kPaintSets.data() + n;
        n += size_t{1} << r.keyBits();
    }
    return rows;
}();
// Holds positions in kCoverRows, which match because that array keeps the order of kWritten.
constexpr std::array<int8_t, 101> kCoverGroupOfLevel = kIndex.group;
}  // namespace detail

std::span<const CoverRow> coverTable() { return detail::kCoverRows; }

}  // namespace vx::rules
