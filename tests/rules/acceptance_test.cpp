// The acceptance records and the acceptance test, and replays of the stored solutions.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue/elements.h"
#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "rules/acceptance.h"
#include "support/plain_level.h"

namespace vx {
namespace {

using enum Part;
using actions::startState;
using rules::Condition;
using rules::CondKind;
using rules::Counter;
using test::play;
using test::PlayState;

void setProbe(Ball& bal, uint8_t subject, int32_t f) {
    // kVoetlVoet is not an ordinary part index, so it has to be handled before the cast. It stands
    // for the feet's colour, and both feet get the same frame.
    if (subject == rules::kVoetlVoet) {
        bal.setChildFrame(PartChild::voetl_voet, f);
        bal.setChildFrame(PartChild::voetr_voet, f);
    } else {
        bal.setFrame(static_cast<Part>(subject), f);
    }
}

// A state that meets every condition of the level's record (colour 7 by frame 8).
PlayState solvedState(int32_t lvl) {
    // Starts from the level's start state and writes each condition straight into it without
    // playing moves, so only what the record reads is made to fit. A worn tool, for example, gets
    // its flag but its parts are not shown.
    PlayState d = startState(lvl);
    for (const Condition& c : rules::acceptanceRecord(lvl)) {
        switch (c.kind) {
            case CondKind::frame: setProbe(d.bal, c.subject, c.value); break;
            case CondKind::colour7: setProbe(d.bal, c.subject, 8); break;
            case CondKind::toolOn: d.*tool(static_cast<Tool>(c.subject)).worn = true; break;
            // Relies on the start state wearing no tool that the record wants off.
            case CondKind::toolOff: break;
            case CondKind::counter:
                d.*rules::counterField(static_cast<Counter>(c.subject)) = c.value;
                break;
            case CondKind::grass:
            case CondKind::looseGrass:
                // Frame and zone counter are both set, which meets a condition that needs the pair
                // as well as one that takes either.
                setProbe(d.bal, c.subject, c.value);
                d.*rules::counterField(c.zone) = c.count;
                break;
        }
    }
    return d;
}

TEST(AcceptanceRecords, CountsByKindAndBySize) {
    std::array<int, rules::kCondKindCount> byKind{};
    int total = 0;
    for (int32_t l = 1; l <= 100; ++l) {
        const auto rec = rules::acceptanceRecord(l);
        EXPECT_GE(rec.size(), 1u) << "level " << l << " has no record";
        EXPECT_LE(rec.size(), 20u) << l;
        total += static_cast<int>(rec.size());
        for (const Condition& c : rec) ++byKind[static_cast<int>(c.kind)];
    }
    EXPECT_EQ(total, 1005);
    // The seven kinds add up to the total above: 580 + 104 + 279 + 8 + 19 + 13 + 2 = 1005. A
    // condition moved from one kind to another keeps the total but fails here.
    EXPECT_EQ(byKind, (std::array<int, 7>{580, 104, 279, 8, 19, 13, 2}));
    for (int32_t l : {1, 12}) EXPECT_EQ(rules::acceptanceRecord(l).size(), 1u) << l;
    for (int32_t l : {79, 82, 88, 93}) EXPECT_EQ(rules::acceptanceRecord(l).size(), 20u) << l;
    for (int32_t l : {0, 101, -1}) EXPECT_TRUE(rules::acceptanceRecord(l).empty()) << l;
}

TEST(AcceptanceRecords, GardenLevelsTestGrowthAndTheOthersColour) {
    std::array<int, rules::kCondKindCount> garden{};
    for (int32_t l = 1; l <= 100; ++l) {
        for (const Condition& c : rules::acceptanceRecord(l)) {
            // Only these four kinds hold a part in subject; in the others it is a tool or counter
            // number, so groupOf must not be asked. The kVoetlVoet check before each cast is there
            // for the same reason.
            const bool probe = c.kind == CondKind::frame || c.kind == CondKind::colour7 ||
                               c.kind == CondKind::grass || c.kind == CondKind::looseGrass;
            const bool growthPart = probe && c.subject != rules::kVoetlVoet &&
                                    groupOf(static_cast<Part>(c.subject)) == PartGroup::Growth;
            const bool region = probe && c.subject != rules::kVoetlVoet &&
                                groupOf(static_cast<Part>(c.subject)) == PartGroup::Paintable;
            if (isGardenLevel(l)) {
                ++garden[static_cast<int>(c.kind)];
                EXPECT_FALSE(region) << l;
            } else {
                EXPECT_FALSE(growthPart) << l;
                // Outside the garden the one counter tested is the feet stage; 3 such conditions
                // and the garden's 16 make the 19 counted in the test above.
                if (c.kind == CondKind::counter) {
                    EXPECT_EQ(static_cast<Counter>(c.subject), Counter::voetlenl) << l;
                }
            }
        }
    }
    // frame, colour-7, tool-off, tool-on, counter, grass, loose grass
    EXPECT_EQ(garden, (std::array<int, 7>{4, 0, 8, 0, 16, 13, 2}));
}

TEST(AcceptanceRecords, WhichLevelsAskForWhatFrames) {
    // Tallies the exact frames 2 to 7 over all levels. Frames outside that range go into special
    // with their level and part, so a changed record shows up by name.
    std::map<int32_t, int> colourFrames;
    std::set<std::tuple<int32_t, Part, int32_t>> special;
    std::set<std::pair<int32_t, int32_t>> feetColour, feetStage;
    std::set<std::pair<int32_t, Tool>> toolOn;
    std::set<int32_t> grassByFrame;
    for (int32_t l = 1; l <= 100; ++l) {
        for (const Condition& c : rules::acceptanceRecord(l)) {
            // The feet test comes first because kVoetlVoet must not be cast to a Part for the
            // group lookups below.
            if (c.kind == CondKind::frame && c.subject == rules::kVoetlVoet)
                feetColour.emplace(l, c.value);
            else if (c.kind == CondKind::frame &&
                     groupOf(static_cast<Part>(c.subject)) == PartGroup::Growth)
                grassByFrame.insert(l);
            else if (c.kind == CondKind::frame &&
                     groupOf(static_cast<Part>(c.subject)) == PartGroup::Paintable) {
                if (c.value >= 2 && c.value <= 7)
                    ++colourFrames[c.value];
                else
                    special.emplace(l, static_cast<Part>(c.subject), c.value);
            } else if (c.kind == CondKind::counter &&
                       static_cast<Counter>(c.subject) == Counter::voetlenl)
                feetStage.emplace(l, c.value);
            else if (c.kind == CondKind::toolOn)
                toolOn.emplace(l, static_cast<Tool>(c.subject));
        }
    }
    // These sum to 563. With the 8 special frames, the 5 feet colours and the garden's 4 frame
    // conditions, that makes the 580 frame conditions counted in the first test.
    EXPECT_EQ(colourFrames,
              (std::map<int32_t, int>{{2, 106}, {3, 123}, {4, 74}, {5, 52}, {6, 37}, {7, 171}}));
    // Frame 8 of level 84 is listed because that record asks for it exactly; elsewhere frame 8 is
    // asked for through colour7 conditions.
    EXPECT_EQ(special, (std::set<std::tuple<int32_t, Part, int32_t>>{{61, riembband2, 9},
                                                                     {54, stip1, 13},
                                                                     {25, b1, 14},
                                                                     {54, b2, 14},
                                                                     {41, b2, 22},
                                                                     {71, b1, 22},
                                                                     {71, oog2, 24},
                                                                     {84, riemyband2, 8}}));
    EXPECT_EQ(feetColour,
              (std::set<std::pair<int32_t, int32_t>>{{10, 1}, {21, 4}, {44, 4}, {58, 3}, {81, 1}}));
    EXPECT_EQ(grassByFrame, (std::set<int32_t>{12, 27, 35}));
    EXPECT_EQ(feetStage, (std::set<std::pair<int32_t, int32_t>>{{44, 3}, {58, 1}, {81, 3}}));
    EXPECT_EQ(toolOn, (std::set<std::pair<int32_t, Tool>>{{10, Tool::voetl},
                                                          {21, Tool::voetl},
                                                          {44, Tool::voetl},
                                                          {58, Tool::voetl},
                                                          {81, Tool::voetl},
                                                          {26, Tool::ghost},
                                                          {68, Tool::handl},
                                                          {68, Tool::handr}}));
}

TEST(AcceptanceTest, TheStartStateFailsAndEveryRecordCanBeMet) {
    for (int32_t l = 1; l <= 100; ++l) {
        const PlayState fresh = startState(l);
        EXPECT_FALSE(actions::accepted(fresh)) << "level " << l << " is solved at its start";
        // Passing here also shows that no record contradicts itself, for instance by asking two
        // different frames of one part, since solvedState writes the conditions one over another.
        EXPECT_TRUE(actions::accepted(solvedState(l)))
            << "level " << l << "'s record cannot be met";
    }
}

TEST(AcceptanceTest, NoRecordNoSolve) {
    const PlayState d = startState(1);
    // An empty record has no condition that could fail, yet a level without a record must count as
    // not solved, whatever the state.
    for (int32_t l : {0, 101}) EXPECT_FALSE(rules::accepted(l, d, d, d.bal));
}

TEST(AcceptanceTest, TheColour7MatchAndItsOneException) {
    struct Case {
        int32_t lvl;
        uint8_t probe;
        int32_t frame;
        bool passes;
    };
    const uint8_t voet = rules::kVoetlVoet;
    // colour7 takes frame 8 and also frame 1, but not 7. An exact condition takes only its own
    // frame, as for riemyband2 in level 84 and the feet in levels 10 and 81. Parts the record
    // leaves out do not affect the result, as b1 and b2 in level 26.
    const Case cases[] = {
        {4, index(oog), 8, true},
        {4, index(oog), 1, true},
        {4, index(oog), 7, false},
        {84, index(riemyband2), 8, true},
        {84, index(riemyband2), 1, false},
        {84, index(b1), 1, true},
        {84, index(b2), 1, true},
        {10, voet, 1, true},
        {10, voet, 8, false},
        {81, voet, 1, true},
        {81, voet, 8, false},
        {44, index(oog2), 1, true},  // not on the target
        {26, index(b1), 5, true},
        {26, index(b2), 13, true},  // never tested there
        {26, index(oogbig), 1, false},
        {10, index(b2), 1, false},
    };
    for (const Case& c : cases) {
        PlayState d = solvedState(c.lvl);
        setProbe(d.bal, c.probe, c.frame);
        EXPECT_EQ(actions::accepted(d), c.passes)
            << "level " << c.lvl << " part " << int(c.probe) << " frame " << c.frame;
    }
}

TEST(AcceptanceTest, WornToolsAndTheFeetStage) {
    PlayState two = solvedState(2);
    two.used_helm = true;
    EXPECT_FALSE(actions::accepted(two));

    PlayState ghost = solvedState(26);
    ghost.used_ghost = false;
    EXPECT_FALSE(actions::accepted(ghost));

    for (int32_t l : {44, 81}) {
        PlayState d = solvedState(l);
        d.voetlenl = 2;
        EXPECT_FALSE(actions::accepted(d)) << l;
        // The stage is put back to 3 before the tool flag is cleared; with 2 left in place the
        // second check would fail on the stage and say nothing about the flag.
        d.voetlenl = 3;
        d.used_voetl = false;
        EXPECT_FALSE(actions::accepted(d)) << l;
    }
    PlayState d58 = solvedState(58);
    EXPECT_EQ(d58.voetlenl, 1);
    // The stage is matched exactly, not as a minimum: 2 is past the wanted 1 and fails.
    d58.voetlenl = 2;
    EXPECT_FALSE(actions::accepted(d58));

    // Tools a level does not offer: their off conditions always hold.
    PlayState d33 = solvedState(33);
    EXPECT_FALSE(d33.used_bril);
    EXPECT_TRUE(actions::accepted(d33));
}

TEST(AcceptanceTest, Level83TakesEitherGrassFrameOrZoneCounter) {
    PlayState d = startState(83);
    play(d, 1);  // both zones sown
    play(d, 2);  // white patches 1 to 4
    play(d, 36);
    play(d, 36);  // zones at 3: the whole-ball frame on gras, gras2 hidden
    // The grass condition accepts frame 5 or counter 3. Here the frame is 2, so the acceptance
    // below rests on the counter; lowering that to 2 then leaves neither side met.
    EXPECT_EQ(d.bal.frame(gras), 2);
    EXPECT_FALSE(d.bal.shown(gras2));
    d.bloemenwit1len = 2;  // the record's flowers, set by hand
    EXPECT_TRUE(actions::accepted(d));
    d.graslen = 2;  // neither frame 5 nor counter 3
    EXPECT_FALSE(actions::accepted(d));
}

TEST(AcceptanceTest, Level95PairsGrassFramesWithTheirZones) {
    PlayState d = solvedState(95);
    // Unlike level 83, where either side is enough, this record needs frame and counter together,
    // so a matching frame over a cleared zone fails.
    d.graslen = 0;  // the frame stays, as after a clearing dip
    EXPECT_FALSE(actions::accepted(d));
}

// Played move by move: the record fails after every move but the last and passes after it,
// with the counted moves and frames given.
TEST(AcceptanceTest, SolvedOnlyByTheLastMove) {
    struct Case {
        const char* what;
        int32_t lvl;
        std::vector<int32_t> moves;
        // Not the length of moves: level 46 plays nine codes and counts 3, level 27 plays nine and
        // counts 7. The totals fit when putting on a tool (20, 23, 25, 26) and code 99 are left
        // out.
        int32_t counted;
        std::vector<std::pair<Part, int32_t>> frames;
        int32_t graslen;  // zone 1's stage at the end
    };
    const Case cases[] = {
        // Zone 1 is cleared and stays bare, but gras keeps frame 5, and level 27's record
        // reads the grass by frame alone.
        {"level 27, grass by frame alone",
         27,
         {1, 20, 36, 36, 4, 99, 36, 36, 36},
         7,
         {{gras, 5}},
         0},
        {"level 46 in three counted moves",
         46,
         {23, 3, 26, 4, 99, 25, 4, 99, 99},
         3,
         {{oogmini, 1}, {riemxband, 7}},
         0},
    };
    for (const Case& c : cases) {
        PlayState d = startState(c.lvl);
        for (int32_t code : c.moves) {
            EXPECT_FALSE(actions::accepted(d)) << c.what << ", before " << code;
            play(d, code);
        }
        EXPECT_TRUE(actions::accepted(d)) << c.what;
        EXPECT_EQ(d.counted, c.counted) << c.what;
        EXPECT_EQ(d.graslen, c.graslen) << c.what;
        for (const auto& [p, f] : c.frames)
            EXPECT_EQ(d.bal.frame(p), f) << c.what << ": " << partName(p);
    }
}

// Every stored solution fails after each action but its last and passes after the last.
TEST(StoredSolutions, ReplayThroughTheRules) {
    int replayed = 0;
    for (int32_t l = 1; l <= 100; ++l) {
        const SolutionRow& row = solutions[static_cast<size_t>(l - 1)];
        const LevelRecord* rec = findLevelRecord(l);
        // Levels without a stored solution or a filled record are skipped, so replayed is kept to
        // stop the test from passing on an empty run.
        if (row.empty() || rec == nullptr || rec->elements.empty()) continue;
        PlayState d = startState(l);
        for (size_t i = 0; i < row.size(); ++i) {
            EXPECT_EQ(play(d, row[i]), actions::Outcome::Done) << "level " << l;
            // For a row of three actions the expected results are false, false, true, so a
            // solution that solves its level too early fails as well.
            EXPECT_EQ(actions::accepted(d), i + 1 == row.size())
                << "level " << l << " after action " << i + 1;
        }
        // Level 46's stored solution is replayed like the others, but its counted moves are not
        // held against par.
        if (l != 46) {
            EXPECT_EQ(d.counted, rec->par) << l;
        }
        ++replayed;
    }
    EXPECT_GE(replayed, 5);  // at least the telling levels 1, 4, 12, 44 and 100
}

}  // namespace
}  // namespace vx
