#pragma once
// The acceptance records: for each level 1 to 100, the conditions a ball must meet to count as
// solved. A record is a set of conditions of seven kinds; it holds when all of them hold. The
// records decide what is solved where they differ from the target ball on the box, which is a
// picture for the player only.

#include <array>
#include <cstdint>
#include <span>

#include "catalogue/ball.h"
#include "catalogue/level_state.h"
#include "rules/rules.h"

namespace vx::rules {

enum class CondKind : uint8_t {
    frame,       // part P shows frame N
    colour7,     // region P shows frame 8 or frame 1 (unpainted passes for colour 7)
    toolOff,     // tool T is not worn
    toolOn,      // tool T is worn
    counter,     // counter C equals N
    grass,       // grass part P shows frame N and zone counter C equals K
    looseGrass,  // grass part P shows frame N, or zone counter C equals K
};
inline constexpr int kCondKindCount = 7;

// The counters a record can ask for.
enum class Counter : uint8_t {
    voetlenl,
    graslen,
    graslen2,
    graslenb,
    graslenb2,
    bloemenwit1len,
    bloemenwit3len,
    bloemenblauw1len,
    bloemenblauw3len,
};

// What a frame is read from: a ball part by its index, or the left foot's colour child.
inline constexpr uint8_t kVoetlVoet = 0xFF;

struct Condition {
    CondKind kind = CondKind::frame;
    uint8_t subject = 0;              // frame, colour-7, grass kinds: a Part index or kVoetlVoet;
                                      // tool kinds: a Tool; counter: a Counter
    int8_t value = 0;                 // the frame N, or the counter's value N
    Counter zone = Counter::graslen;  // grass kinds: the zone counter C
    int8_t count = 0;                 // grass kinds: its value K
};

// The record of a level 1 to 100; empty for any other number (no level there is ever solved).
std::span<const Condition> acceptanceRecord(int32_t lvl);

// A level's record as the acceptance test reads it: the frame and colour-7 conditions packed
// as the ball packs its frames (Ball::packedFrames), so one compare tests eight parts, then
// the worn flags, three loads of their bytes, then what is left (counters, grass). Each
// level's packed record is built into a test of its own, its words and masks constants of
// the code (detail::kAcceptTests).
struct PackedRecord {
    static constexpr int kWords = kPackedFrameBytes / 8;
    struct Word {
        uint8_t at = 0;      // which eight bytes of the packed frames
        uint64_t want = 0;   // the frames asked for, in the bytes `exact` marks
        uint64_t exact = 0;  // 0xFF in each byte that must equal `want`
    };
    struct Colour7Word {
        uint8_t at = 0;
        uint64_t bytes = 0;  // 0xFF in each byte that must be 1 or 8
    };
    bool exists = false;  // a level without a record is never solved
    uint8_t nwords = 0, ncolour7 = 0, nrest = 0;
    std::array<Word, kWords> words{};
    std::array<Colour7Word, kWords> colour7{};
    // The worn flags the record asks about, as the three loads of the flags' bytes read them
    // (detail::kWornLoads): 0xFF in each byte asked, and 1 there in `flagsWorn` for a tool asked
    // to be worn. Each byte is asked in one load only.
    std::array<uint64_t, 3> flagsAsked{}, flagsWorn{};
    std::array<Condition, 8> rest{};
};
namespace detail {
extern const std::array<PackedRecord, 101> kPackedRecords;  // entry 0: no record
// Each level's packed record as a test of its own (entry 0: no level, never solved).
using AcceptTest = bool (*)(const WornFlags&, const GrowthState&, const Ball&);
extern const std::array<AcceptTest, 101> kAcceptTests;
}  // namespace detail
inline const PackedRecord& packedRecord(int32_t lvl) {
    return detail::kPackedRecords[static_cast<size_t>(lvl >= 1 && lvl <= 100 ? lvl : 0)];
}

// The record read condition by condition, as it is written: the reference the packed test is
// checked against.
bool acceptedByConditions(int32_t lvl, const WornFlags& worn, const GrowthState& growth,
                          const Ball& bal);

// The growth counter a record names.
int32_t GrowthState::*counterField(Counter c);
int32_t counterValue(Counter c, const GrowthState& g);
int32_t probeFrame(uint8_t subject, const Ball& bal);
bool holds(const Condition& c, ToolMask worn, const GrowthState& g, const Ball& bal);

}  // namespace vx::rules
