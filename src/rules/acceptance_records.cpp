// The 100 acceptance records.
//
// The colour levels are written as the record sheet lays them out: a row names the parts its
// records test, in one order, and the tool conditions they share; then each level gives the
// frame each part must show, in that order. X asks for colour 7 by the colour-7 match (frame 8,
// or 1 unpainted); every other number is an exact frame. The column `voetlenl` asks for the
// feet stage, `voetl_voet` for the frame of the left foot's colour child.
//
// The garden levels do not follow their target balls, so their records are written out
// condition by condition.
//
// Both are turned into one flat table of conditions when the program is built.

#include <array>
#include <cstring>
#include <utility>

#include "rules/acceptance.h"

namespace vx::rules {
namespace {

using enum Part;
using T = Tool;
using C = Counter;

// A negative number cannot be mistaken for a frame a row asks for. fromSheet turns it into a
// colour-7 condition, so it never reaches the packed words as a value.
constexpr int8_t X = -1;  // the colour-7 match

// A column of the record sheet: a part, the left foot's colour child or the feet stage.
struct Col {
    // The number fromSheet copies into the condition's subject: a Part index or kVoetlVoet.
    uint8_t code = 0;
    // When set, the row's number is compared with a growth counter and not with a frame, and code
    // is ignored.
    bool feetStage = false;
    constexpr Col() = default;
    // Left implicit so that a row can list bare Part names next to the two special columns below.
    constexpr Col(Part p) : code(static_cast<uint8_t>(p)) {}
    constexpr Col(uint8_t c, bool stage) : code(c), feetStage(stage) {}
};
constexpr Col voetl_voet{kVoetlVoet, false};
// The 0 is only a filler: fromSheet looks at feetStage first and returns before it reads code.
constexpr Col voetlenl{0, true};

// A tool condition shared by all levels of one sheet; build appends it to each of their records.
struct ToolCond {
    Tool tool;
    bool on;
};
constexpr ToolCond off(Tool t) { return {t, false}; }
constexpr ToolCond on(Tool t) { return {t, true}; }

// One level's row: v[i] belongs to the sheet's column i, so the order of the numbers matters as
// much as their values. n keeps how many were given, which lets build compare the row's width with
// the sheet's.
struct LevelValues {
    uint8_t level = 0;
    std::array<int8_t, 16> v{};
    uint8_t n = 0;
    constexpr LevelValues() = default;
    constexpr LevelValues(int l, std::initializer_list<int> vs) : level(static_cast<uint8_t>(l)) {
        // Rows are built in constant evaluation, so a seventeenth number would index past v and
        // fail to compile.
        for (int x : vs) v[n++] = static_cast<int8_t>(x);
    }
};

// Fixed-size arrays with their used lengths beside them, because the whole sheet has to be a
// compile-time constant. The lengths must be respected when reading: slots past them hold default
// values that look like real columns or levels.
struct Sheet {
    std::array<Col, 16> cols{};
    uint8_t ncols = 0;
    std::array<ToolCond, 6> tools{};
    uint8_t ntools = 0;
    std::array<LevelValues, 9> levels{};
    uint8_t nlevels = 0;
};
// Copies the three lists into the fixed arrays. Nothing compares the row widths here; that is left
// to build. More columns, tools or levels than the arrays hold index out of range, which constant
// evaluation rejects.
constexpr Sheet sheet(std::initializer_list<Col> cols, std::initializer_list<ToolCond> tools,
                      std::initializer_list<LevelValues> levels) {
    Sheet s;
    for (Col c : cols) s.cols[s.ncols++] = c;
    for (ToolCond t : tools) s.tools[s.ntools++] = t;
    for (const LevelValues& l : levels) s.levels[s.nlevels++] = l;
    return s;
}

// Conditions written out one by one (the garden levels).
constexpr Condition frame(Part p, int n) {
    // The zone and count that are left out keep their defaults; holds does not read them for this
    // kind.
    return {CondKind::frame, static_cast<uint8_t>(p), static_cast<int8_t>(n)};
}
constexpr Condition toolOff(Tool t) { return {CondKind::toolOff, static_cast<uint8_t>(t)}; }
// Equality, not a minimum: count(c, 0) asks for a counter at exactly zero and is a real condition,
// not the absence of one.
constexpr Condition count(Counter c, int n) {
    return {CondKind::counter, static_cast<uint8_t>(c), static_cast<int8_t>(n)};
}
// Both halves must hold. grass(gras, 6, C::graslen, 4) fails for frame 6 with a counter of 3, and
// for frame 5 with a counter of 4.
constexpr Condition grass(Part p, int n, Counter c, int k) {
    return {CondKind::grass, static_cast<uint8_t>(p), static_cast<int8_t>(n), c,
            static_cast<int8_t>(k)};
}
// Either half is enough. looseGrass(gras, 5, C::graslen, 3) holds for frame 5 whatever the counter
// says, and for a counter of 3 whatever the frame is.
constexpr Condition looseGrass(Part p, int n, Counter c, int k) {
    return {CondKind::looseGrass, static_cast<uint8_t>(p), static_cast<int8_t>(n), c,
            static_cast<int8_t>(k)};
}

// A garden level's conditions, already in their final form, so build copies them without
// translation. Counter and grass conditions among them end up in PackedRecord::rest, which has
// fewer slots than conds has here; pack checks that limit.
struct GardenRecord {
    uint8_t level = 0;
    std::array<Condition, 10> conds{};
    uint8_t n = 0;
    constexpr GardenRecord() = default;
    constexpr GardenRecord(int l, std::initializer_list<Condition> cs)
        : level(static_cast<uint8_t>(l)) {
        for (const Condition& c : cs) conds[n++] = c;
    }
};

// clang-format off
constexpr std::array kSheets = {
    // parts tested                                    tool conditions
    sheet({b1},                                         {},
          {{1, {4}}}),
    sheet({b1, b2},                                     {off(T::helm)},
          {{2, {4, 2}}, {31, {5, 6}}}),
    sheet({b1, stip1},                                  {off(T::spin)},
          {{3, {6, 3}}, {25, {14, 3}}}),
    sheet({b1, oog, oogmini},                           {off(T::brilmini), off(T::bril)},
          {{4, {3, X, 7}}}),
    sheet({b1, b2, stip1, stip2},                       {off(T::helm), off(T::spin)},
          {{5, {4, 4, 3, 6}}, {7, {2, 4, 3, 3}}, {13, {5, 3, 3, 5}}, {54, {2, 14, 13, 3}}}),
    sheet({b1, riemband, riemvband, riemxband},         {off(T::riem), off(T::riemv)},
          {{6, {4, 3, 2, 2}}, {11, {X, X, X, 7}}, {22, {X, 4, 2, 7}}}),
    sheet({b1, b2, oogmini, oogmini2},                  {off(T::helm), off(T::brilmini)},
          {{8, {3, 7, 7, 7}}, {18, {2, X, X, 7}}}),
    sheet({b1, riemband, riembband},                    {off(T::riem), off(T::riemb)},
          {{9, {5, 7, X}}}),
    sheet({b1, b2, riembband, oogmini, voetl_voet},     {off(T::brilmini), on(T::voetl)},
          {{10, {3, 3, 3, 7, 1}}}),
    sheet({b1, b2, riembband, oogmini},                 {off(T::brilmini), off(T::handen)},
          {{14, {4, 3, 3, 7}}}),
    sheet({b1, oogmini, oogbig},                        {off(T::brilmini), off(T::ghost)},
          {{15, {6, 7, X}}}),
    sheet({b1, b2, riembband, riembband2},              {off(T::helm), off(T::riemb)},
          {{16, {3, 2, 2, 4}}, {61, {6, 3, 2, 9}}}),
    sheet({b1, b2, riembband, riembband2, flipl, flipr}, {off(T::handl), off(T::handr)},
          {{19, {2, 3, 2, 3, 3, 2}}, {23, {4, 3, 4, 3, 2, 4}}, {30, {5, 5, X, 5, X, X}}}),
    sheet({b1, stip1, stip1b},                          {off(T::spin), off(T::spinb)},
          {{20, {4, 3, 2}}, {37, {4, 4, 3}}}),
    sheet({b1, b2, riembband, oog, oogmini, voetl_voet}, {off(T::bril), off(T::brilmini), on(T::voetl)},
          {{21, {4, 6, 6, X, 7, 4}}}),
    sheet({b1, oog, oogmini, oogbig},                   {off(T::bril), off(T::brilmini), off(T::ghost)},
          {{24, {3, 7, X, X}}}),
    sheet({oogmini, oogbig, oogbig2, oogbig3},          {off(T::bril), off(T::brilmini), off(T::voetghost), on(T::ghost)},
          {{26, {7, 4, X, X}}}),
    sheet({b1, b2, oog, oog2, oogmini, oogmini2},       {off(T::helm), off(T::brilmini), off(T::bril)},
          {{28, {5, 5, 7, 3, 7, 7}}, {38, {2, 7, 2, X, X, 7}}, {41, {2, 22, X, X, 7, 7}},
           {64, {7, 3, X, 3, 7, 3}}, {71, {22, 2, X, 24, 7, 4}}}),
    sheet({b1, b2, riemband, riemband2},                {off(T::helm), off(T::riem)},
          {{29, {6, 5, 5, 6}}}),
    sheet({b1, b2, riembband, riembband2, oogmini, oogmini2}, {off(T::brilmini), off(T::voetl)},
          {{32, {7, 2, 3, X, 7, 7}}}),
    sheet({b1, b2, oogmini, oogbig, oogbig2, oogbig3},  {off(T::bril), off(T::brilmini), off(T::ghost), off(T::voetghost)},
          {{33, {4, 4, 7, 4, X, X}}}),
    sheet({b1, oogmini, riemband, riemvband, riemxband}, {off(T::brilmini), off(T::riem), off(T::riemv)},
          {{34, {4, 7, 3, 7, 7}}, {46, {2, X, 2, 2, 7}}}),
    sheet({b1, b2, riembband, riembband2, flipl, flipr, oogminil, oogminir},
          {off(T::brilmini), off(T::handl), off(T::handr)},
          {{36, {X, 7, X, 7, X, 7, 7, X}}, {39, {X, X, 4, X, 4, 7, 7, 4}}}),
    sheet({b1, b2, riembband, riembband2, riemvband, riemvband2, riemyband, riemyband2},
          {off(T::helm), off(T::riemb), off(T::riemv)},
          {{40, {6, 6, 6, 7, 6, 6, 7, 6}}, {48, {5, 3, 7, 7, 7, 7, 5, 3}}, {55, {3, 3, 2, 7, 7, 7, 3, 7}}}),
    sheet({b1, b2, oog, oog2, oogmini, oogmini2, oogbig, oogbig2},
          {off(T::helm), off(T::bril), off(T::brilmini), off(T::ghost)},
          {{42, {3, 3, X, X, X, 7, X, 7}}, {57, {7, 6, 6, X, X, 7, X, 7}}}),
    sheet({b1, b2, riembband, riembband2, flipl, flipr, fliponderl, fliponderr, holl, holr, holm, holbottoml, holbottomr, holbottom2, holbottomm},
          {off(T::ghosttopb), off(T::beanie), off(T::handlb), off(T::handrb)},
          {{43, {5, 3, 5, 3, 5, 5, 5, 5, X, X, 7, 5, 5, 5, 5}},
           {56, {4, 2, 4, 2, 2, 2, 4, 4, 7, X, 4, 4, 4, 4, 4}},
           {65, {5, 7, 3, 7, 5, 5, 3, 3, 7, 7, X, 3, 3, 5, 3}},
           {67, {2, 7, 2, 7, 7, 2, 7, 2, 4, X, X, 7, 2, 2, 2}},
           {72, {5, 3, 5, 3, 5, 3, 5, 3, 3, 5, 7, 5, 3, 5, 5}}}),
    sheet({b1, b2, riembband, riembband2, flipl, flipr, fliponderl, fliponderr, holl, holr, holm, holbottoml, holbottomr, holbottom2, holbottomm},
          {off(T::ghosttopb), off(T::ghostbottomb), off(T::beanie), off(T::handlb), off(T::handrb)},
          {{79, {7, 7, 7, 7, 5, 5, 7, 7, 5, 5, 7, 5, 5, X, 5}},
           {82, {2, 2, 2, 2, 2, 2, 2, 2, 7, 7, 2, 7, 7, X, 7}},
           {88, {7, 2, 7, 2, 2, 2, 7, 7, X, X, 7, 7, 2, 7, 7}},
           {93, {3, 7, 7, 7, 3, 3, 7, 7, 7, 7, 3, 3, 3, 7, 3}}}),
    sheet({voetlenl, b1, b2, riembband, riembband2, oog, oog2, oogmini, oogmini2, voetl_voet},
          {off(T::bril), off(T::brilmini), on(T::voetl)},
          {{44, {3, 4, 4, 4, 4, X, X, X, 7, 4}}, {58, {1, 3, 4, 4, 3, X, X, 7, 7, 3}},
           {81, {3, 7, X, 2, 3, 3, 2, X, 7, 1}}}),
    sheet({b1, b2, riembband, riembband2, hol, hol2},   {off(T::helm), off(T::riemb), off(T::ghosttop)},
          {{47, {2, 2, 3, 4, 7, X}}, {63, {2, 2, 7, 2, X, 7}}}),
    sheet({b1, b2, oogminil, oogminir, oogminil2, oogminir2, riembband, riembband2, flipl, flipr, fliponderl, fliponderr},
          {off(T::brilmini), off(T::beanie), off(T::handl), off(T::handr)},
          {{49, {7, 7, 7, X, 7, X, X, 7, 7, 7, X, X}},
           {52, {5, 3, X, 7, 7, X, 5, 3, 3, 3, 5, 5}},
           {60, {X, 3, 2, 4, 2, 4, X, 3, 3, X, 7, X}},
           {66, {3, 3, X, X, 7, 7, 3, 3, 3, 6, 6, 3}},
           {75, {2, X, 7, 7, X, X, 2, X, 4, 2, 2, 3}},
           {86, {7, 6, 7, X, 6, 6, 7, 6, 6, 6, X, 7}},
           {91, {6, 3, 3, 6, 6, 3, 6, 3, 3, 6, 6, 3}}}),
    sheet({b1, b2, oogmini, oogmini2, oogbig, oogbig2, oogbig3},
          {off(T::helm), off(T::bril), off(T::brilmini), off(T::ghost), off(T::voetghost)},
          {{50, {2, 2, 7, 7, 3, X, 2}}}),
    sheet({b1, b2, stip1, stip2, stip1b, stip2b},       {off(T::helm), off(T::spin), off(T::spinb)},
          {{51, {3, 2, 3, 2, 2, 3}}}),
    sheet({b1, b2, riemband, riemband2, riembband, riembband2}, {off(T::helm), off(T::riem), off(T::riemb)},
          {{59, {4, 3, 4, 3, 3, 4}}}),
    sheet({b1, b2, riembband, riembband2, flipl, flipr, oogl, oogr, oogminil, oogminir},
          {off(T::bril), off(T::brilmini), on(T::handl), on(T::handr)},
          {{68, {2, 4, 2, 4, 2, 2, X, 7, 7, X}}}),
    sheet({b1, b2, oogbig, oogbig2, hol, holbottom, holoog, holoogbottom},
          {off(T::beanie), off(T::ghostb), off(T::ghosttopb), off(T::ghostbottomb)},
          {{69, {3, 3, 3, 3, X, 3, 7, 3}}, {76, {2, 2, 2, X, 2, 2, 7, 2}}, {85, {2, 4, 2, 4, X, 7, 7, X}},
           {96, {6, 6, X, X, 6, 6, 6, 7}}, {98, {4, 4, X, 4, 7, 4, X, 7}}, {99, {X, X, 2, 2, 4, 4, 7, 7}},
           {100, {2, 3, 4, 7, 4, 7, 2, 3}}}),
    sheet({b1, riemband, riembband, riemvband, riemxband, riemyband}, {off(T::riem), off(T::riemb), off(T::riemv)},
          {{70, {2, 3, 4, 3, 4, 2}}}),
    sheet({b1, b2, riembband, riembband2, oog, oog2, oogmini, oogmini2}, {off(T::bril), off(T::brilmini), off(T::voetl)},
          {{74, {7, 7, 6, 7, X, 7, 7, 7}}, {78, {2, 2, 2, 7, X, X, 7, 7}}}),
    sheet({b1, b2, riembband, riembband2, hol, hol2, holbottom, holbottom2},
          {off(T::helm), off(T::riemb), off(T::ghosttop), off(T::ghostbottom)},
          {{77, {4, 2, 2, 4, 7, X, X, 7}}, {92, {4, 3, 2, 7, 4, 7, X, 2}}}),
    sheet({b1, b2, riemband, riemband2, riembband, riembband2, riemvband, riemvband2, riemxband, riemxband2, riemyband, riemyband2},
          {off(T::helm), off(T::riem), off(T::riemb), off(T::riemv)},
          {{80, {3, 5, 5, 3, 3, 5, 3, 5, 5, 3, 5, 3}},
           {84, {X, X, 7, 3, 4, 2, 4, 3, 7, 4, 2, 8}},   // riemyband2: frame 8 exactly
           {90, {3, 3, 3, X, 3, 7, 3, 3, 3, 7, 2, 3}},
           {94, {2, 2, 7, 7, 7, 2, 2, 2, X, 7, 2, 7}}}),
    sheet({b1, b2, riembband, riembband2, oogmini, oogmini2, oogbig, oogbig2, oogbig3, oogbig4},
          {off(T::helm), off(T::brilmini), off(T::ghost), off(T::voetghost)},
          {{87, {7, 4, 4, 7, X, 7, 4, 7, 7, 4}}, {89, {7, 7, 7, 3, 3, 7, 3, 3, 7, 7}},
           {97, {2, 2, 7, 2, 7, X, 7, 7, 2, 4}}}),
};

// A condition that is not written is not tested: level 12 looks at one grass frame and accepts any
// tools and counters. The largest records, levels 73 and 95, have seven conditions, of which six
// are counter or grass conditions that go to PackedRecord::rest.
constexpr std::array kGardens = {
    GardenRecord(12, {frame(gras, 2)}),
    GardenRecord(17, {toolOff(T::helm), grass(gras, 6, C::graslen, 4), grass(gras2, 1, C::graslen2, 2)}),
    GardenRecord(27, {toolOff(T::helm), frame(gras, 5), frame(gras2, 3)}),
    GardenRecord(35, {frame(gras, 2), count(C::bloemenwit1len, 2), count(C::bloemenblauw1len, 3)}),
    GardenRecord(45, {toolOff(T::helm), toolOff(T::riemb), grass(gras, 9, C::graslen, 4), grass(gras2, 5, C::graslen2, 3),
                      grass(grasb, 2, C::graslenb, 3), grass(grasb2, 1, C::graslenb2, 2)}),
    GardenRecord(53, {grass(gras, 1, C::graslen, 2), count(C::bloemenwit1len, 3), count(C::bloemenblauw1len, 3)}),
    GardenRecord(62, {toolOff(T::helm), grass(gras, 5, C::graslen, 3), grass(gras2, 1, C::graslen2, 2),
                      count(C::bloemenwit1len, 2), count(C::bloemenwit3len, 3)}),
    GardenRecord(73, {toolOff(T::helm), grass(gras, 5, C::graslen, 3), grass(gras2, 1, C::graslen2, 2),
                      count(C::bloemenwit1len, 0), count(C::bloemenwit3len, 3), count(C::bloemenblauw1len, 3),
                      count(C::bloemenblauw3len, 0)}),
    GardenRecord(83, {toolOff(T::helm), looseGrass(gras, 5, C::graslen, 3), looseGrass(gras2, 2, C::graslen2, 3),
                      count(C::bloemenwit1len, 2), count(C::bloemenwit3len, 3)}),
    GardenRecord(95, {toolOff(T::helm), grass(gras, 4, C::graslen, 2), grass(gras2, 3, C::graslen2, 4),
                      count(C::bloemenwit1len, 2), count(C::bloemenwit3len, 2), count(C::bloemenblauw1len, 3),
                      count(C::bloemenblauw3len, 3)}),
};
// clang-format on

constexpr int kMaxConditions = 1100;

// All records laid end to end in level order, so a record is found from two neighbouring entries
// of start. Level 1 has one condition and level 2 has three, so start[1] is 0, start[2] is 1 and
// start[3] is 4.
struct Table {
    std::array<Condition, kMaxConditions> conds{};
    // There are 102 entries because level 100 needs start[101] as its end. Level 0 has an entry
    // too, with an empty range, so levels index the array directly.
    std::array<uint16_t, 102> start{};  // record of level l: conds[start[l] .. start[l + 1])
    bool sound = true;                  // no level twice, no row of the wrong width
};

// The order of the tests matters: the feet stage goes first because its number is a counter value,
// and its code is not a part. For level 44 the leading 3 becomes voetlenl == 3, the following 4
// becomes frame 4 of b1, and the X under oog becomes a colour-7 condition.
constexpr Condition fromSheet(Col col, int8_t v) {
    if (col.feetStage) return {CondKind::counter, static_cast<uint8_t>(Counter::voetlenl), v};
    // The 8 is informative only; holds and pack both ignore the value of a colour-7 condition.
    if (v == X) return {CondKind::colour7, col.code, 8};
    return {CondKind::frame, col.code, v};
}

// Works in two passes, because the sheets group levels by the parts they test and not by number.
// The first pass notes where each level's record is written, the second walks the levels upwards
// and emits their conditions. Mistakes in the data clear sound instead of stopping the loops, and
// the assertion after kRecords then fails the build.
constexpr Table build() {
    Table t;
    // Which source holds each level's record.
    std::array<int, 101> sheetOf{}, rowOf{}, gardenOf{};
    // The mark for no source is -1, since 0 is a valid sheet, row and garden index.
    for (int l = 0; l <= 100; ++l) sheetOf[l] = rowOf[l] = gardenOf[l] = -1;
    // Must be called before the level's source is stored; afterwards the level would look claimed
    // already. It looks at both sources, so a level written in a sheet and again as a garden
    // record is caught as well.
    auto claim = [&](int l) {
        if (l < 1 || l > 100 || sheetOf[l] != -1 || gardenOf[l] != -1) t.sound = false;
    };
    for (int s = 0; s < static_cast<int>(kSheets.size()); ++s)
        for (int r = 0; r < kSheets[s].nlevels; ++r) {
            const LevelValues& lv = kSheets[s].levels[r];
            // A short row would leave its last columns untested and make the level easier to
            // solve, so the widths must be equal.
            if (lv.n != kSheets[s].ncols) t.sound = false;
            claim(lv.level);
            // claim only flags a bad level number and does not stop the loop, so the index needs
            // its own range check.
            if (lv.level >= 1 && lv.level <= 100) sheetOf[lv.level] = s, rowOf[lv.level] = r;
        }
    for (int g = 0; g < static_cast<int>(kGardens.size()); ++g) {
        claim(kGardens[g].level);
        if (kGardens[g].level >= 1 && kGardens[g].level <= 100) gardenOf[kGardens[g].level] = g;
    }
    int n = 0;
    for (int l = 0; l <= 100; ++l) {
        // Written for each level, also one without a source. Such a level gets the same start as
        // the next one, which makes its record empty.
        t.start[l] = static_cast<uint16_t>(n);
        if (sheetOf[l] >= 0) {
            const Sheet& s = kSheets[sheetOf[l]];
            const LevelValues& lv = s.levels[rowOf[l]];
            // Bounded by both widths, so that a row of the wrong width ends in the failed
            // assertion and not in an index past the row.
            for (int i = 0; i < s.ncols && i < lv.n; ++i)
                t.conds[n++] = fromSheet(s.cols[i], lv.v[i]);
            // The shared tool conditions follow the parts. Level 2 thus becomes b1 at frame 4, b2
            // at frame 2, helm off.
            for (int i = 0; i < s.ntools; ++i)
                t.conds[n++] = {s.tools[i].on ? CondKind::toolOn : CondKind::toolOff,
                                static_cast<uint8_t>(s.tools[i].tool)};
        } else if (gardenOf[l] >= 0) {
            const GardenRecord& g = kGardens[gardenOf[l]];
            for (int i = 0; i < g.n; ++i) t.conds[n++] = g.conds[i];
        }
    }
    // Closes the record of level 100, which has no following level to mark its end.
    t.start[101] = static_cast<uint16_t>(n);
    return t;
}

constexpr Table kRecords = build();
// This does not demand that each level has a record: a deleted row still compiles, and its level
// then can never be solved.
static_assert(kRecords.sound, "each level has at most one record, and every row fills its columns");

// Each record packed for the acceptance test: its frame and colour-7 conditions by the word
// of the packed frames they fall in, in word order, then its tool conditions and the rest in
// the record's order. All must hold, so the order they are read in changes no answer.
struct PackedTable {
    // Indexed by level. Entry 0 keeps its default, with exists false, because pack starts at level
    // 1.
    std::array<PackedRecord, 101> records{};
    // Cleared by any condition the packed form cannot express, so that it stops the build and is
    // not silently dropped from the test.
    bool fits = true;  // every record fits, and asks only for frames a byte can hold
};

// Sorts each level's conditions into three groups: frames merged into words by their byte
// position, tools merged into the masks for the three flag loads, and the remainder copied as it
// is. Conditions are merged by OR, so a part may be asked for one frame only: asking for 2 and 4
// would merge into 6.
constexpr PackedTable pack() {
    PackedTable t;
    for (int l = 1; l <= 100; ++l) {
        PackedRecord& p = t.records[l];
        const int from = kRecords.start[l], to = kRecords.start[l + 1];
        // Has to be kept apart from the masks: a record with no conditions has nothing that can be
        // wrong, and without this flag its level would count as solved.
        p.exists = to > from;
        // Scratch space indexed by the word's position in the packed frames. The used entries are
        // moved to the front of the record's own arrays once all conditions have been read.
        std::array<PackedRecord::Word, PackedRecord::kWords> words{};
        std::array<PackedRecord::Colour7Word, PackedRecord::kWords> colour7{};
        for (int i = from; i < to; ++i) {
            const Condition& c = kRecords.conds[i];
            if (c.kind == CondKind::frame || c.kind == CondKind::colour7) {
                // kVoetlVoet is not a Part index, so it must be picked out before the cast; the
                // child has a packed byte of its own.
                const int byte = c.subject == kVoetlVoet ? packedByte(PartChild::voetl_voet)
                                                         : packedByte(static_cast<Part>(c.subject));
                PackedRecord::Word& w = words[byte / 8];
                // Byte 0 of a word lands in its lowest eight bits. Packed byte 10, for example, is
                // byte 2 of word 1 and so gets shift 16.
                const int shift = 8 * (byte % 8);  // the packed frames are read little-endian
                if (c.kind == CondKind::colour7) {
                    // A mask is enough here, since the two accepted frames are the same for all
                    // colour-7 conditions and are built into notColour7.
                    colour7[byte / 8].bytes |= uint64_t{0xFF} << shift;
                } else {
                    // A negative frame, or one that packFrame turns into 255, cannot be compared
                    // as an ordinary byte, so it is refused at build time.
                    if (c.value < 0 || packFrame(c.value) == 255) t.fits = false;
                    w.exact |= uint64_t{0xFF} << shift;
                    // The cast to uint8_t comes before the widening: a negative int8_t widened
                    // directly would set all the bits above its own byte and spoil the
                    // neighbouring parts.
                    w.want |= uint64_t{static_cast<uint8_t>(c.value)} << shift;
                }
            } else if (c.kind == CondKind::toolOff || c.kind == CondKind::toolOn) {
                const int at = detail::wornFlagByte(static_cast<Tool>(c.subject));
                if (at < 0) {  // only a worn tool is worn or not
                    t.fits = false;
                    continue;
                }
                // Splits the flags between the loads by byte position: 0 to 7, 8 to 15, and the
                // rest. Each flag belongs to exactly one load, even if the loads themselves should
                // overlap.
                const size_t load = at < 8 ? 0 : at < 16 ? 1 : 2;
                // Counted from the byte where this load begins, not from a multiple of eight. If a
                // load began at byte 13, the flag at byte 17 would get shift 32.
                const size_t shift = 8 * (static_cast<size_t>(at) - detail::kWornLoads[load]);
                const uint64_t on = c.kind == CondKind::toolOn ? 1 : 0;
                // Asked once, or twice the same way.
                if ((p.flagsAsked[load] >> shift & 1) && (p.flagsWorn[load] >> shift & 1) != on)
                    t.fits = false;
                // The whole byte is marked, so the flag must read exactly 1 or 0. Asking the same
                // thing twice changes neither mask.
                p.flagsAsked[load] |= uint64_t{0xFF} << shift;
                p.flagsWorn[load] |= on << shift;
            } else {
                // Only counter and the two grass kinds come here. A ninth one clears fits and is
                // skipped, which keeps the write inside rest.
                if (p.nrest == p.rest.size()) {
                    t.fits = false;
                    continue;
                }
                p.rest[p.nrest++] = c;
            }
        }
        // Packs the used words together in rising order. Their index is lost by this, so each
        // carries its position in at, which the tests need to find the bytes again.
        for (int w = 0; w < PackedRecord::kWords; ++w) {
            // Tests the mask and not want: a word that asks only for frame 0 has a want of zero
            // but must still be compared.
            if (words[w].exact) {
                words[w].at = static_cast<uint8_t>(w);
                p.words[p.nwords++] = words[w];
            }
            if (colour7[w].bytes) {
                colour7[w].at = static_cast<uint8_t>(w);
                p.colour7[p.ncolour7++] = colour7[w];
            }
        }
    }
    return t;
}

// Evaluated while compiling, which lets the templates below use its counts and masks as constants.
constexpr PackedTable kPacked = pack();
static_assert(kPacked.fits, "every record fits its packed form");

// Each level's packed record compiled to a test of its own, its words, masks and flag bytes
// constants of the code.

uint64_t load8(const unsigned char* at) {
    uint64_t x = 0;
    // Copying the bytes allows a load from any alignment and breaks no aliasing rule. Eight bytes
    // must be readable from the given address.
    std::memcpy(&x, at, sizeof x);
    return x;
}

// Frame 8, or 1 unpainted: no bit but bits 0 and 3, and exactly one of them. 0x01 or more in
// each byte of x that is neither.
constexpr uint64_t notColour7(uint64_t x) {
    // Multiplying this by a byte value repeats that value in all eight bytes.
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    // 0xF6 is all bits but 0 and 3. The shift lays bit 3 over bit 0, so the XOR has bit 0 set when
    // exactly one of them is set. Frames 8 and 1 give 0; frame 9 has both and gives 1; frame 0 has
    // neither and gives 1; frame 7 keeps 6 from the first half. Bits shifted in from the next byte
    // land in bits 5 to 7, which kOnes removes.
    return (x & (kOnes * 0xF6)) | (~(x ^ (x >> 3)) & kOnes);
}

// Nonzero if any exactly asked part shows another frame. The XOR leaves the bits that differ, and
// the mask drops the bytes the record does not ask about: 4 asked and 6 shown leaves 2.
template <int L, size_t... I>
uint64_t wrongFrames(const uint8_t* frames, std::index_sequence<I...>) {
    constexpr const PackedRecord& r = kPacked.records[L];
    return (uint64_t{0} | ... |
            ((load8(frames + 8 * r.words[I].at) ^ r.words[I].want) & r.words[I].exact));
}

// notColour7 judges all eight bytes of a word, including parts the record says nothing about, so
// its result counts only after masking with bytes. The result is zero exactly when all asked parts
// show frame 8 or 1.
template <int L, size_t... I>
uint64_t wrongColour7(const uint8_t* frames, std::index_sequence<I...>) {
    constexpr const PackedRecord& r = kPacked.records[L];
    return (uint64_t{0} | ... |
            (notColour7(load8(frames + 8 * r.colour7[I].at)) & r.colour7[I].bytes));
}

// Compares the asked flags of one of the three loads; K picks the load. A tool that must be off is
// asked with a zero in flagsWorn, so a worn one leaves its bit standing.
template <int L, size_t K>
uint64_t wrongFlags(const unsigned char* flags) {
    constexpr const PackedRecord& r = kPacked.records[L];
    // Decided while compiling, so a level that asks for no tool in this load does not read the
    // flags for it.
    if constexpr (r.flagsAsked[K] == 0)
        return 0;
    else
        return (load8(flags + detail::kWornLoads[K]) ^ r.flagsWorn[K]) & r.flagsAsked[K];
}

// The conditions the packed words leave: counters and grass.
bool restHolds(const PackedRecord& r, const GrowthState& growth, const Ball& bal) {
    // The empty tool mask is correct only because pack sends the tool kinds to the flag masks. A
    // tool condition let into rest would be judged as if nothing were worn.
    for (int i = 0; i < r.nrest; ++i)
        if (!holds(r.rest[static_cast<size_t>(i)], 0, growth, bal)) return false;
    return true;
}

// Joins the three groups into one answer. The template argument is the level, so each instance has
// its own constants. Level 0 is instantiated too and, having no record, always returns false.
template <int L>
bool testLevel(const WornFlags& worn, const GrowthState& growth, const Ball& bal) {
    constexpr const PackedRecord& r = kPacked.records[L];
    if constexpr (!r.exists) {
        return false;  // a level without a record is never solved
    } else {
        const uint8_t* frames = bal.packedFrames();
        const unsigned char* flags = detail::wornBytes(worn);
        // All differences are collected with OR before a single check, so zero means that all
        // frames, colours and flags agree. The result tells only that something is wrong, not
        // which condition failed.
        const uint64_t wrong =
            wrongFrames<L>(frames, std::make_index_sequence<kPacked.records[L].nwords>{}) |
            wrongColour7<L>(frames, std::make_index_sequence<kPacked.records[L].ncolour7>{}) |
            wrongFlags<L, 0>(flags) | wrongFlags<L, 1>(flags) | wrongFlags<L, 2>(flags);
        // Checked before the remainder, so counters and grass are looked at only when the frames
        // and tools already match.
        if (wrong != 0) return false;
        if constexpr (r.nrest == 0)
            return true;
        else
            return restHolds(r, growth, bal);
    }
}

}  // namespace

namespace detail {
// The extern declarations in the header give this and the table below external linkage. A
// constexpr variable without them would be private to its source file, and accepted could not
// reach the tests.
constexpr std::array<PackedRecord, 101> kPackedRecords = kPacked.records;
// The sequence runs from 0 to 100 in order, so the entry at index L is testLevel<L> and a level
// number can be used as the index.
constexpr std::array<AcceptTest, 101> kAcceptTests = []<size_t... L>(std::index_sequence<L...>) {
    return std::array<AcceptTest, 101>{&testLevel<static_cast<int>(L)>...};
}
(std::make_index_sequence<101>{});
}  // namespace detail

// The span looks into the static table, so it stays valid for the whole run and the caller owns
// nothing. For level 2 it covers conds[1] up to, but not including, conds[4].
std::span<const Condition> acceptanceRecord(int32_t lvl) {
    // This check must come before start is read, since a negative number or one above 100 would
    // index outside the table.
    if (lvl < 1 || lvl > 100) return {};
    return {kRecords.conds.data() + kRecords.start[lvl],
            kRecords.conds.data() + kRecords.start[lvl + 1]};
}

}  // namespace vx::rules
