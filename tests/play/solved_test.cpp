// The solved sequence: the road from the last move to the next button, the star rating
// against par, and what is kept in the store.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/game_level.h"

namespace vx::test {
namespace {

// Level 1 (par 1): pot slot 3 holds the target's colour; slot 1 holds another.
constexpr int32_t kSolvingPot = 3;
constexpr int32_t kOtherPot = 1;

// What the last commit kept under `key` (entry `index` of a list), or null where it kept
// nothing: a commit that never came fails the comparison, not the whole run by a read past
// the record.
nlohmann::json kept(Harness& h, const std::string& key, std::optional<size_t> index = {}) {
    const nlohmann::json& record = h.record().committed();
    if (!record.is_object() || !record.contains(key)) return nullptr;
    const nlohmann::json& v = record[key];
    if (!index) return v;
    if (!v.is_array() || *index >= v.size()) return nullptr;
    return v[*index];
}

// Runs ticks until the solved sequence has run its step T (or has ended).
void solvedTo(LevelPlay& p, int32_t T) {
    for (int i = 0; i < 200 && p.g.sol_tel <= T && p.has("solutionLoop"); ++i) p.h.tick();
}

TEST(Solved, FullRoadFromEntryToTheNextLevel) {
    LevelPlay p(1);
    Main& g = p.g;
    p.open();
    ASSERT_TRUE(p.h.press(buttonFor(kSolvingPot)));
    p.h.tick(19);  // the dip's t 0 to 18; the test passes on the last
    ASSERT_TRUE(g.level_solved);
    EXPECT_EQ(p.count("snd_boo"), 1);
    EXPECT_FALSE(g.scene.buttonback->shown);

    // The solved pause: a press starts nothing.
    EXPECT_TRUE(p.h.press(buttonFor(kOtherPot)));
    p.h.tick(30);
    EXPECT_FALSE(p.has("solutionLoop"));
    p.h.tick();
    EXPECT_TRUE(p.has("solutionLoop"));
    EXPECT_EQ(g.level_action.size(), 1u);

    p.h.tick();  // t 0: the level's buttons are unwired
    EXPECT_FALSE(p.h.press(buttonFor(kOtherPot)));
    const int commits = p.h.commits();

    solvedTo(p, 23);
    EXPECT_EQ(g.elementsAwayArray.size(), 5u);
    solvedTo(p, 24);
    EXPECT_EQ(g.elementsAwayArray.size(), 4u);
    solvedTo(p, 40);  // five elements: the last hidden at t 40, the ball in the box
    EXPECT_TRUE(g.elementsAwayArray.empty());
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(g.scene.verf[k]->shown);
    EXPECT_DOUBLE_EQ(g.scene.bal->y, g.scene.spr_doos->y);
    solvedTo(p, 62);
    EXPECT_EQ(g.scene.spr_doos->currentFrame(), 22);
    EXPECT_EQ(g.scene.spr_doosvoor->currentFrame(), 22);

    solvedTo(p, 63);
    EXPECT_EQ(g.lvl, 1);
    EXPECT_EQ(p.h.commits(), commits);
    solvedTo(p, 64);
    EXPECT_EQ(g.lvl, 2);
    EXPECT_EQ(g.hoogste, 2);
    EXPECT_EQ(g.ballstars, 3);
    EXPECT_EQ(p.h.commits(), commits + 1);
    EXPECT_EQ(kept(p.h, "sohigh"), 2);
    EXPECT_EQ(kept(p.h, "starsarray", 1), 3);
    EXPECT_TRUE(g.scene.stars->shown);
    EXPECT_EQ(g.scene.star[1]->currentFrame(), 1);

    const int beeps = p.count("snd_beep");
    solvedTo(p, 70);
    EXPECT_EQ(g.scene.star[1]->currentFrame(), 2);
    solvedTo(p, 82);
    EXPECT_EQ(g.scene.star[3]->currentFrame(), 2);
    EXPECT_EQ(p.count("snd_beep"), beeps + 3);
    solvedTo(p, 87);
    EXPECT_FALSE(g.scene.buttonnext->shown);
    solvedTo(p, 88);
    EXPECT_FALSE(p.has("solutionLoop"));
    EXPECT_TRUE(g.scene.buttonnext->shown);
    EXPECT_FALSE(g.scene.buttonretry->shown);
    EXPECT_FALSE(p.h.press("buttonretry"));  // wired, but hidden with three stars

    Clip* scene = g.sceneScherm.get();
    ASSERT_TRUE(p.h.press("buttonnext"));
    EXPECT_FALSE(p.h.press("buttonnext"));  // the first press took both listeners off
    p.h.tick(25);                           // the exit's t 0 to 24: out to the left
    EXPECT_DOUBLE_EQ(g.scene.spr_doos->x, 6 - 500);
    EXPECT_DOUBLE_EQ(g.scene.tandwiel->rotation, 0 + Main::myEaseOut(24, 0, 46, 25));
    p.h.tick();  // t 25: level 2 is set up and parked
    EXPECT_DOUBLE_EQ(g.scene.tandwiel->rotation, 46);
    EXPECT_TRUE(p.has("start_Level"));
    EXPECT_EQ(g.lvl, 2);
    EXPECT_EQ(g.scene.digit[1]->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(g.scene.spr_doos->x, 506);

    p.h.tick();  // the entry of level 2 on the same scene begins at t 1
    EXPECT_EQ(g.sceneScherm.get(), scene);
    EXPECT_EQ(g.scene.spr_doos->currentFrame(), 26);
    EXPECT_LT(g.scene.spr_doos->x, 506);
    p.h.tick(2);
    EXPECT_TRUE(g.elementsAwayArray.empty());
    p.h.tick();  // its fourth tick: the first reveal
    EXPECT_EQ(g.elementsAwayArray.size(), 1u);
    p.h.tick(38);
    EXPECT_TRUE(p.has("levelLoop"));
    EXPECT_TRUE(g.level_action.empty());
}

// Plays level 1 with `wrong` dips of the other colour before the solving one, up to the end
// of the solved sequence.
void solveLevel1(LevelPlay& p, int wrong) {
    p.open();
    for (int i = 0; i < wrong; ++i) ASSERT_TRUE(p.act(kOtherPot));
    ASSERT_TRUE(p.act(kSolvingPot));
    ASSERT_TRUE(p.g.level_solved);
    p.until("solutionLoop");
    for (int i = 0; i < 100 && p.has("solutionLoop"); ++i) p.h.tick();
}

TEST(Solved, StarsByCountedMovesAgainstPar) {
    struct Row {
        int wrong;  // moves = wrong + 1, par 1
        int stars;
        int32_t retryAt;  // solved tick at which retry shows (0: never)
    };
    const Row rows[] = {{0, 3, 0}, {1, 2, 76}, {2, 2, 76}, {3, 1, 70}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.wrong);
        LevelPlay p(1);
        p.open();
        for (int i = 0; i < r.wrong; ++i) ASSERT_TRUE(p.act(kOtherPot));
        ASSERT_TRUE(p.act(kSolvingPot));
        p.until("solutionLoop");
        int32_t retryShownAt = 0, nextShownAt = 0;
        for (int i = 0; i < 100 && p.has("solutionLoop"); ++i) {
            const int32_t t = p.g.sol_tel;
            p.h.tick();
            if (!retryShownAt && p.g.scene.buttonretry->shown) retryShownAt = t;
            if (!nextShownAt && p.g.scene.buttonnext->shown) nextShownAt = t;
        }
        EXPECT_EQ(p.g.ballstars, r.stars);
        EXPECT_EQ(kept(p.h, "starsarray", 1), r.stars);
        EXPECT_EQ(retryShownAt, r.retryAt);
        EXPECT_EQ(nextShownAt, 88);
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(p.g.scene.star[s]->currentFrame(), s <= r.stars ? 2 : 1) << "star " << s;
        EXPECT_EQ(p.count("snd_beep") - 5, r.stars);  // five entry beeps, one a lit star
    }
}

TEST(Solved, KeepsTheBestRatingAndCommitsEveryTime) {
    struct Row {
        int stored;  // stars of level 1 stored by an earlier run
        int wrong;
        int kept;
    };
    const Row rows[] = {{2, 0, 3}, {3, 3, 3}, {1, 1, 2}, {2, 2, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored * 10 + r.wrong);
        std::vector<int> stars(106, 0);
        stars[1] = r.stored;
        HarnessOptions o;
        o.stored = nlohmann::json{{"sohigh", 5}, {"starsarray", stars}};
        LevelPlay p(1, o);
        const int commits = p.h.commits();
        solveLevel1(p, r.wrong);
        EXPECT_EQ(p.h.commits(), commits + 1);
        EXPECT_EQ(p.g.starsarray[1], r.kept);
        EXPECT_EQ(kept(p.h, "starsarray", 1), r.kept);
        EXPECT_EQ(kept(p.h, "sohigh"), 5);  // below the highest: not written
        EXPECT_EQ(p.g.hoogste, 5);
        EXPECT_EQ(p.g.lvl, 2);
    }
}

TEST(Solved, StandsStillInTheBackground) {
    LevelPlay p(1);
    p.open();
    ASSERT_TRUE(p.act(kSolvingPot));
    p.until("solutionLoop");
    solvedTo(p, 30);
    const double y = p.g.scene.bal->y;
    p.h.deactivate();
    p.h.tick(50);
    EXPECT_EQ(p.g.sol_tel, 31);
    EXPECT_DOUBLE_EQ(p.g.scene.bal->y, y);
    p.h.activate();
    solvedTo(p, 88);
    EXPECT_TRUE(p.g.scene.buttonnext->shown);
}

}  // namespace
}  // namespace vx::test
