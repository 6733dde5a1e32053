// The dip works on region sets and the ball's packed frames, and reads the worn tools as one
// mask gathered from the flags' bytes. Here it is checked against the rules read cell by cell
// (each region of the level's row, each cover of its set tested on the worn flags by name) on
// random balls, worn tools, feet stages and pots in every level, state byte for byte.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/services.h"
#include "rules/actions.h"
#include "rules/dip_steps.h"

namespace vx::rules {
namespace {

struct Attempt {
    Ball bal;
    WornFlags worn;
    GrowthState growth;
    bool plusArmed = false;
};

bool wears(const WornFlags& w, Tool t) { return w.*tool(t).worn; }

// Whether one cover holds, read from the worn flags by name.
bool holdsNow(Cover c, const WornFlags& w, int32_t stage, Feet feet) {
    const bool feetWorn = (feet == Feet::voetl && wears(w, Tool::voetl)) ||
                          (feet == Feet::voetghost && wears(w, Tool::voetghost));
    switch (c) {
        case Cover::handl_with_handr: return wears(w, Tool::handl) && wears(w, Tool::handr);
        case Cover::handlb_with_handrb: return wears(w, Tool::handlb) && wears(w, Tool::handrb);
        case Cover::feet: return feetWorn;
        case Cover::feet_at_1: return feetWorn && stage <= 1;
        case Cover::feet_at_1_or_2: return feetWorn && stage <= 2;
        default: return wears(w, static_cast<Tool>(static_cast<int>(c) + 1));
    }
}

bool coveredNow(const CoverCell& cell, const WornFlags& w, int32_t stage, Feet feet) {
    for (int k = 0; k < kCoverCount; ++k)
        if ((cell.covers >> k & 1) && holdsNow(static_cast<Cover>(k), w, stage, feet)) return true;
    return false;
}

// The dip as the rules read, region by region.
bool dipByCells(int32_t lvl, int32_t slot, int32_t pot, Attempt& a) {
    const CoverRow* row = coverRow(lvl);
    if (row == nullptr || slot < 1 || slot > 5) return false;
    if (row->kind == DipKind::garden)  // the garden pots paint no region (garden_test)
        return detail::gardenDip(lvl, slot, a.worn, a.growth, a.bal);
    const int32_t stage = a.growth.voetlenl;
    auto each = [&](auto newFrame) {
        for (const CoverCell& cell : row->regions())
            if (!coveredNow(cell, a.worn, stage, row->feet))
                a.bal.setFrame(cell.region, newFrame(a.bal.frame(cell.region)));
    };
    auto plain = [&](int32_t c) {
        if (c < 1 || c > 7) return;
        each([c](int32_t) { return c + 1; });
        if (row->feetColour && holdsNow(Cover::feet, a.worn, stage, row->feet)) {
            a.bal.setChildFrame(PartChild::voetl_voet, c + 1);
            a.bal.setChildFrame(PartChild::voetr_voet, c + 1);
        }
    };
    switch (row->kind) {
        case DipKind::plus:
            if (pot == 8) {
                a.plusArmed = true;
            } else if (!a.plusArmed) {
                plain(pot);
            } else {
                a.plusArmed = false;
                each([pot](int32_t f) { return detail::mixed(f, pot); });
            }
            break;
        case DipKind::variant:
            if (slot == 5)
                each([](int32_t f) { return f < 20 && f != 1 && f != 8 ? f + 20 : 8; });
            else
                plain(pot);
            break;
        default: plain(pot);
    }
    return false;
}

int32_t pick(Random& r, int n) {
    return static_cast<int32_t>(r.next32() % static_cast<uint32_t>(n));
}

// Frames a part can show in play, and some a byte cannot hold.
constexpr int32_t kFrames[] = {1,  2,  3,  4,  5,  6,  7, 8,   9,   11, 13,
                               14, 17, 22, 24, 27, 28, 0, 255, 300, -3};

Attempt randomAttempt(const actions::PlayState& start, Random& r) {
    Attempt a;
    a.bal = start.bal;
    for (int i = 0; i < kPartCount; ++i) {
        if (pick(r, 3) != 0)
            a.bal.setFrame(static_cast<Part>(i), kFrames[pick(r, std::size(kFrames))]);
        if (pick(r, 4) == 0) a.bal.hide(static_cast<Part>(i));
    }
    for (int i = 0; i < kPartChildCount; ++i)
        if (pick(r, 2)) a.bal.setChildFrame(static_cast<PartChild>(i), kFrames[pick(r, 9)]);
    // The tools the level offers most of the time, any tool now and then.
    const bool anyTool = pick(r, 4) == 0;
    for (const WornTool& t : kWornTools) {
        const auto presence = tool(t.tool).presence;  // ghost bottom b has none
        const bool offered = presence ? start.*presence : t.tool == Tool::ghostbottomb;
        if ((offered || anyTool) && pick(r, 3) == 0) a.worn.*t.flag = true;
    }
    a.growth.voetlenl = 1 + pick(r, 3);
    for (int32_t GrowthState::*c :
         {&GrowthState::graslen, &GrowthState::graslen2, &GrowthState::graslenb,
          &GrowthState::graslenb2, &GrowthState::bloemenwit1len, &GrowthState::bloemenblauw3len})
        a.growth.*c = pick(r, 5);
    a.plusArmed = pick(r, 2);
    return a;
}

std::string differences(const Attempt& got, const Attempt& want) {
    std::string out;
    for (int i = 0; i < kPartCount; ++i) {
        const Part p = static_cast<Part>(i);
        if (got.bal.frame(p) != want.bal.frame(p) || got.bal.shown(p) != want.bal.shown(p))
            out += " " + std::string(partName(p)) + " " + std::to_string(got.bal.frame(p)) +
                   " for " + std::to_string(want.bal.frame(p)) + ";";
    }
    if (std::memcmp(got.bal.packedFrames(), want.bal.packedFrames(), kPackedFrameBytes) != 0)
        out += " packed frames differ;";
    for (int i = 0; i < kPartCount; ++i)
        if (got.bal.packedFrames()[i] != packFrame(got.bal.frame(static_cast<Part>(i))))
            out += " packed byte " + std::to_string(i) + " is not its part's frame;";
    if (!got.bal.sameState(want.bal)) out += " not the same ball;";
    if (std::memcmp(&got.growth, &want.growth, sizeof(GrowthState)) != 0) out += " growth;";
    if (got.plusArmed != want.plusArmed) out += " plus pot;";
    return out;
}

TEST(PackedDip, AgreesWithTheRulesReadRegionByRegionInEveryLevel) {
    Random r(79);
    for (int32_t lvl = 0; lvl <= 101; ++lvl) {
        const actions::PlayState start = actions::startState(lvl >= 1 && lvl <= 100 ? lvl : 1);
        int changed = 0;
        for (int i = 0; i < 2000; ++i) {
            const Attempt before = randomAttempt(start, r);
            const int32_t slot = pick(r, 8) == 0 ? pick(r, 7) : 1 + pick(r, 5);
            const int32_t pot = slot >= 1 && slot <= 5 && pick(r, 6) != 0
                                    ? start.verfArray[static_cast<size_t>(slot)]
                                    : pick(r, 12);
            Attempt got = before, want = before;
            const bool emptied = dip(lvl, slot, pot, got.worn, got.growth, got.plusArmed, got.bal);
            ASSERT_EQ(emptied, dipByCells(lvl, slot, pot, want));
            const std::string diff = differences(got, want);
            ASSERT_EQ(diff, "") << "level " << lvl << " slot " << slot << " pot " << pot
                                << " attempt " << i;
            changed += !got.bal.sameState(before.bal) ||
                       std::memcmp(&got.growth, &before.growth, sizeof(GrowthState)) != 0;
        }
        // The rules do something in every level, and nothing outside them.
        if (lvl >= 1 && lvl <= 100)
            EXPECT_GT(changed, 100) << "level " << lvl;
        else
            EXPECT_EQ(changed, 0);
    }
}

TEST(PackedDip, TheWornMaskHoldsTheWornToolsExactly) {
    Random r(22);
    for (int i = 0; i < 5000; ++i) {
        WornFlags w;
        ToolMask want = 0;
        for (const WornTool& t : kWornTools)
            if (pick(r, i % 2 ? 2 : 8) == 0) {
                w.*t.flag = true;
                want |= bit(t.tool);
            }
        ASSERT_EQ(wornMask(w), want) << "attempt " << i;
    }
    for (const WornTool& t : kWornTools) {  // each tool alone
        WornFlags w;
        w.*t.flag = true;
        EXPECT_EQ(wornMask(w), bit(t.tool)) << tool(t.tool).name;
    }
}

}  // namespace
}  // namespace vx::rules
