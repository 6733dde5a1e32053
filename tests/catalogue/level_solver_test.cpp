// The level solver: its search finds the fewest counted moves where the plain search can tell,
// and its bound never promises more moves than a solve still needs.

#include <gtest/gtest.h>

#include <random>

#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "proof.h"
#include "rules/actions.h"
#include "search.h"

namespace vx::solver {
namespace {

// The sanitizer build runs the searches many times slower: it samples fewer roads, with a
// smaller plain search, and leaves out the costly levels.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
constexpr uint64_t kStates = 3000;
constexpr int kRoads = 1;
#else
constexpr bool kSanitized = false;
constexpr uint64_t kStates = 30000;
constexpr int kRoads = 4;
#endif

// Levels where a state is reached again by fewer counted moves than the first way in (41: the
// glasses put on after a take-off, first reached by a dip; 62: the helmet taken off, first
// reached by a dip), and the clearing-pot levels, where a dip empties the count.
TEST(LevelSolver, BothSearchesFindTheFewestCountedMoves) {
    const struct {
        int32_t lvl, fewest;
        bool costly;
    } cases[] = {{41, 5, true}, {62, 7, false}, {27, 3, false}, {95, 8, true}, {1, 1, false}};
    for (const auto& c : cases) {
        if (c.costly && kSanitized) continue;
        const SearchResult r = solve(c.lvl);
        ASSERT_TRUE(r.best) << "level " << c.lvl;
        EXPECT_EQ(r.best->counted, c.fewest) << "level " << c.lvl;
        EXPECT_TRUE(replay(c.lvl, r.best->codes).ok) << "level " << c.lvl;
        EXPECT_EQ(replay(c.lvl, r.best->codes).counted, c.fewest) << "level " << c.lvl;
        const proof::Result p = proof::fewestCountedMoves(c.lvl, 2'000'000);
        ASSERT_EQ(p.status, proof::Status::Proven) << "level " << c.lvl << " " << p.fault;
        EXPECT_EQ(p.fewest, c.fewest) << "level " << c.lvl;
    }
}

// Along the stored row every state is on a road that solves with the row's remaining counted
// moves, so the bound may not ask for more.
TEST(LevelSolver, BoundNeverAboveWhatTheStoredRowStillMakes) {
    for (int32_t lvl = 1; lvl <= kLevelCount; ++lvl) {
        const CountBound bound(lvl);
        const SolutionRow& row = solutions[static_cast<size_t>(lvl - 1)];
        const int32_t total = replay(lvl, row).counted;
        actions::PlayState s = actions::startState(lvl);
        EXPECT_LE(bound(s), total) << "level " << lvl << " at its start";
        for (size_t i = 0; i < row.size(); ++i) {
            actions::act(s, row[i]);
            EXPECT_LE(bound(s), total - s.counted) << "level " << lvl << " after code " << i + 1;
        }
    }
}

// States sampled along random roads: where the bound says h, no play solves the level from
// there in fewer than h counted moves (searched plainly, as far as the budget goes). A road
// follows the stored row for a while and then wanders off at random, so that it passes both
// near and far from a solve.
TEST(LevelSolver, BoundNeverAboveTheTrueRemainingCostOnRandomRoads) {
    int checked = 0, beyondBudget = 0, most = 0;
    for (int32_t lvl = 1; lvl <= kLevelCount; ++lvl) {
        const CountBound bound(lvl);
        if (bound.trivial()) continue;  // it is 0 everywhere
        std::mt19937 rng(static_cast<uint32_t>(lvl) * 7919u + 17u);
        const SolutionRow& row = solutions[static_cast<size_t>(lvl - 1)];
        auto below = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n)(rng); };
        for (int road = 0; road < kRoads; ++road) {
            actions::PlayState s = actions::startState(lvl);
            std::vector<int32_t> codes;
            for (int32_t c = 1; c <= action::kTakeOff; ++c)
                if (actions::offered(s, c)) codes.push_back(c);
            const size_t follow = row.size() / 3 + below(row.size() - 1 - row.size() / 3);
            for (size_t i = 0; i < follow; ++i) actions::act(s, row[i]);
            const size_t wander = below(static_cast<size_t>(road));
            for (size_t i = 0; i < wander && !actions::accepted(s); ++i)
                actions::act(s, codes[below(codes.size() - 1)]);
            if (actions::accepted(s)) continue;
            s.counted = 0;
            const int32_t h = bound(s);
            if (h == 0) continue;
            const int32_t within = h >= CountBound::kNever ? 3 : h - 1;
            const proof::Result r = proof::fewestCountedMoves(s, kStates, within);
            EXPECT_NE(r.status, proof::Status::Fault) << r.fault;
            EXPECT_NE(r.status, proof::Status::Proven)
                << "level " << lvl << " road " << road << ": the bound says " << h
                << " but a solve takes " << r.fewest;
            if (r.status == proof::Status::OverBudget)
                ++beyondBudget;
            else
                ++checked, most = std::max(most, h);
        }
    }
    std::printf("bound checked on %d sampled states (up to %d moves), %d beyond the budget\n",
                checked, most, beyondBudget);
    EXPECT_GT(checked, beyondBudget);  // most samples were searched to the end
}

}  // namespace
}  // namespace vx::solver
