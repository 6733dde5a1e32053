// The acceptance test compares packed frames against each record's packed frames and masks;
// on every level it gives the same answer as the record read condition by condition, for
// balls that meet the record, miss it by a little, or hold frames no record asks for.

#include <gtest/gtest.h>

#include <string>

#include "platform/services.h"
#include "rules/acceptance.h"

namespace vx::rules {
namespace {

struct Attempt {
    Ball bal;
    WornFlags worn;
    GrowthState growth;
};

// Frames worth trying: the colour frames, colour 7's two, burnt and variant frames, and some
// no part ever shows (0, negative, past a byte).
constexpr int32_t kFrames[] = {1,  2,  3,  4,  5, 6,  7,   8,   9,   11,  14,   18,
                               22, 28, 29, 39, 0, -1, 255, 256, 257, 264, 1000, -255};

int32_t pick(Random& r, int n) {
    return static_cast<int32_t>(r.next32() % static_cast<uint32_t>(n));
}

void setFrame(Ball& bal, uint8_t subject, int32_t f) {
    if (subject == kVoetlVoet)
        bal.setChildFrame(PartChild::voetl_voet, f);
    else
        bal.setFrame(static_cast<Part>(subject), f);
}

bool WornFlags::*wornFlag(uint8_t tool) {
    for (const WornTool& w : kWornTools)
        if (w.tool == static_cast<Tool>(tool)) return w.flag;
    ADD_FAILURE() << "a record asks for tool " << int{tool} << ", which is not worn";
    return &WornFlags::used_helm;
}

// A ball made to meet the level's record, then changed in up to three places.
Attempt nearlyMeeting(int32_t lvl, Random& r) {
    Attempt a;
    for (const Condition& c : acceptanceRecord(lvl)) {
        switch (c.kind) {
            case CondKind::frame: setFrame(a.bal, c.subject, c.value); break;
            case CondKind::colour7: setFrame(a.bal, c.subject, pick(r, 2) ? 8 : 1); break;
            case CondKind::toolOff: a.worn.*wornFlag(c.subject) = false; break;
            case CondKind::toolOn: a.worn.*wornFlag(c.subject) = true; break;
            case CondKind::counter:
                a.growth.*counterField(static_cast<Counter>(c.subject)) = c.value;
                break;
            case CondKind::grass:
            case CondKind::looseGrass:
                setFrame(a.bal, c.subject, c.value);
                a.growth.*counterField(c.zone) = c.count;
                break;
        }
    }
    for (int k = pick(r, 4); k > 0; --k) {
        const int32_t f = kFrames[pick(r, std::size(kFrames))];
        switch (pick(r, 5)) {
            case 0: a.bal.setFrame(static_cast<Part>(pick(r, kPartCount)), f); break;
            case 1: a.bal.setChildFrame(static_cast<PartChild>(pick(r, kPartChildCount)), f); break;
            case 2: {
                bool& on = a.worn.*kWornTools[static_cast<size_t>(pick(r, kWornToolCount))].flag;
                on = !on;
                break;
            }
            case 3: a.growth.*counterField(static_cast<Counter>(pick(r, 9))) = pick(r, 5); break;
            default: {  // a part the record reads
                const auto record = acceptanceRecord(lvl);
                if (!record.empty()) {
                    const Condition& c = record[static_cast<size_t>(pick(r, record.size()))];
                    if (c.kind != CondKind::toolOff && c.kind != CondKind::toolOn &&
                        c.kind != CondKind::counter)
                        setFrame(a.bal, c.subject, f);
                }
            }
        }
    }
    return a;
}

TEST(PackedAcceptance, AgreesWithTheRecordReadConditionByConditionInEveryLevel) {
    Random r(2027);
    for (int32_t lvl = 0; lvl <= 101; ++lvl) {
        int passed = 0;
        for (int i = 0; i < 3000; ++i) {
            const Attempt a = nearlyMeeting(lvl, r);
            const bool plain = acceptedByConditions(lvl, a.worn, a.growth, a.bal);
            ASSERT_EQ(accepted(lvl, a.worn, a.growth, a.bal), plain)
                << "level " << lvl << " attempt " << i;
            passed += plain;
        }
        // Both answers come up, except where there is no record.
        if (lvl >= 1 && lvl <= 100) {
            EXPECT_GT(passed, 100) << "level " << lvl;
            EXPECT_LT(passed, 2900) << "level " << lvl;
        } else {
            EXPECT_EQ(passed, 0);
        }
    }
}

// A frame past a byte must not pass for the frame its low byte shows.
TEST(PackedAcceptance, AFramePastAByteIsNoFrameARecordAsksFor) {
    for (const int32_t f : {257, 264, 1 - 256, 8 + 256}) {
        Ball bal;
        bal.setFrame(Part::b1, f);
        EXPECT_EQ(bal.packedFrames()[packedByte(Part::b1)], 255) << f;
        EXPECT_FALSE(accepted(1, WornFlags{}, GrowthState{}, bal)) << f;
    }
    Ball bal;
    bal.setFrame(Part::b1, 4);  // level 1 asks for frame 4 on b1
    EXPECT_TRUE(accepted(1, WornFlags{}, GrowthState{}, bal));
}

}  // namespace
}  // namespace vx::rules
