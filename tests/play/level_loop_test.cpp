// The level loop played through the real game on the headless platform: a level is entered as
// from the level select, the buttons are pressed as a player presses them, and the ticks are
// counted the way a player would see them pass.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "support/little_scene.h"

namespace vx::test {
namespace {

// Presses buttons on a LevelInPlay and checks what the level loop has done after an exact number
// of ticks. An action runs on the clock movetotoolteller, from t 0 to its test at t 18, after
// which the clock reads 19 and toolgekozen is false again. The early tests cover the timing, the
// gate against further presses and the single kinds of action; the later ones cover solving, the
// hint, the broken ball and dips under worn tools. Each test or table case builds its own level,
// so no worn tool or recorded move carries over.
struct KindCase {
    const char* kind;
    int level;
    // Codes played out first, to put on the tools the case needs; their moves are left out of the
    // comparison.
    std::vector<int32_t> before;
    int32_t code;
    // What act returns: the ticks from t 0 to the test, both included.
    int ticks;
    // Whether the code is appended to level_action; putting on, taking off and a refused move are
    // not.
    bool counted;
};

// Short actions skip ahead on the clock instead of ending at a lower value. A dip uses all 19
// ticks, while an instant put-on goes from t 0 to the test within one tick, and both leave the
// clock at 19.
TEST(LevelLoop, EachKindOfActionTakesItsTicks) {
    const KindCase cases[] = {
        {"dip", 1, {}, 1, 19, true},
        {"instant put-on", 4, {}, 23, 1, false},
        {"animated put-on", 44, {}, 29, 9, false},
        {"hammer", 44, {}, 30, 15, true},
        {"watering can", 12, {}, 36, 15, true},
        {"flame thrower", 25, {}, 28, 1, true},
        {"impossible move", 100, {37}, 44, 19, false},
        {"take-off", 4, {24}, 99, 1, false},
        {"take-off with nothing worn", 4, {}, 99, 1, false},
        {"plain re-press", 4, {24}, 24, 1, false},
        {"re-press that replays", 100, {44}, 44, 9, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        LevelInPlay l(c.level);
        for (int32_t b : c.before) l.act(b);
        const size_t moves = l.m.level_action.size();
        EXPECT_EQ(l.act(c.code), c.ticks);
        EXPECT_FALSE(l.m.toolgekozen);
        EXPECT_EQ(l.m.movetotoolteller, 19);  // the test ran at t 18
        EXPECT_EQ(l.m.level_action.size(), moves + (c.counted ? 1 : 0));
        // An uncounted case may leave level_action empty, and back() on an empty vector is
        // undefined.
        if (c.counted) {
            EXPECT_EQ(l.m.level_action.back(), c.code);
        }
        // LevelInPlay starts with restart hidden, so this shows that an action brings it up even
        // when it records no move.
        EXPECT_TRUE(l.clip("buttonrestart").shown);
    }
}

TEST(LevelLoop, PressesDuringAnActionAreDropped) {
    LevelInPlay l(4);
    ASSERT_TRUE(l.press(1));
    EXPECT_TRUE(l.press(24));  // taken by the button, dropped by the gate
    EXPECT_EQ(l.m.toolnr, 1);
    for (int i = 0; i < 10; ++i) {
        l.h.tick();
        l.press(23);
    }
    EXPECT_EQ(l.m.toolnr, 1);
    // Ten ticks have run, t 0 to 9, so nine more reach the dip's test at t 18. Had one of the
    // presses of 23 restarted the clock, the action would still be running.
    l.h.tick(9);
    EXPECT_FALSE(l.m.toolgekozen);
    EXPECT_FALSE(l.m.used_brilmini);
    EXPECT_EQ(l.m.level_action, std::vector<int32_t>{1});
    // After the dip's test the same press starts a new action.
    EXPECT_EQ(l.act(23), 1);
    EXPECT_TRUE(l.m.used_brilmini);
}

TEST(LevelLoop, ImpossibleMoveShakesTheBallBackToItsPlace) {
    LevelInPlay l(100);
    l.act(37);  // the beanie forbids ghost b
    const double x0 = l.clip("bal").x, y0 = l.clip("bal").y;
    l.press(44);
    std::vector<double> dx;
    for (int i = 0; i < 19; ++i) {
        l.h.tick();
        dx.push_back(l.clip("bal").x - x0);
    }
    // One entry for each tick from t 0 to 18: two ticks at +10, two at -10, twice over from t 6 to
    // 13, then rest. The vectors compare exactly, without tolerance, so the ball must come back to
    // the very same x.
    const std::vector<double> expected = {0,  0,  0,   0,   0, 0, 10, 10, -10, -10,
                                          10, 10, -10, -10, 0, 0, 0,  0,  0};
    EXPECT_EQ(dx, expected);
    EXPECT_DOUBLE_EQ(l.clip("bal").y, y0);
    EXPECT_FALSE(l.m.used_ghostb);
    // The refused tool is not put on, so the beanie is still the last one worn.
    EXPECT_EQ(l.m.last_tool(), 37);
    // The log was last cleared when the level was built, so it covers the put-on of 37 as well as
    // the refused 44.
    EXPECT_EQ(l.h.audio.played(), (std::vector<std::string>{"snd_switch", "snd_no"}));
}

TEST(LevelLoop, HammerDrivesTheFeetOnlyWhileWorn) {
    LevelInPlay l(44);
    const double y0 = l.clip("bal").y;
    l.press(30);
    l.h.tick(13);  // t 0 .. 12
    // Without the feet the hammer still pushes the ball down by 40 and lets it come back, but
    // voetlenl stays at 1.
    EXPECT_DOUBLE_EQ(l.clip("bal").y, y0 + 40);
    l.h.tick(2);
    EXPECT_DOUBLE_EQ(l.clip("bal").y, y0);
    EXPECT_EQ(l.m.voetlenl, 1);

    l.act(29);
    // Stage 3 is the last: the third blow on the worn feet leaves it there instead of counting on
    // to 4.
    for (int32_t stage : {2, 3, 3}) {
        l.act(30);
        EXPECT_EQ(l.m.voetlenl, stage);
        EXPECT_EQ(l.m.bal.frame(Part::voetl), stage);
        EXPECT_EQ(l.m.bal.frame(Part::voetr), stage);
    }
    // All four blows are recorded, including the one without feet and the one past the last stage;
    // the put-on of 29 is not.
    EXPECT_EQ(l.m.level_action, (std::vector<int32_t>{30, 30, 30, 30}));
    l.act(99);
    EXPECT_EQ(l.m.voetlenl, 1);
}

TEST(LevelLoop, DipTravelsToThePotAndBack) {
    LevelInPlay l(1);
    Clip& ball = l.clip("bal");
    Clip& pot = l.clip("verf1");
    const double sx = ball.x, sy = ball.y;
    l.press(1);
    l.h.tick(6);  // t 0 .. 5
    // The hover point is built from the pot's coordinates passed through toInt, so the test has to
    // convert them the same way.
    EXPECT_DOUBLE_EQ(ball.x, toInt(pot.x));
    EXPECT_DOUBLE_EQ(ball.y, toInt(pot.y) - 90);
    l.h.tick();  // t 6
    EXPECT_FALSE(l.m.bal.shown(Part::b1));
    EXPECT_DOUBLE_EQ(pot.scaleX, l.m.xscale * 1.15);
    EXPECT_EQ(l.h.audio.played(), std::vector<std::string>{"snd_paint"});
    // The ball is under from t 6 to 12 and b1 keeps its old frame all that time; the new colour
    // and the ball's return share t 13.
    l.h.tick(6);  // t 7 .. 12
    EXPECT_FALSE(l.m.bal.shown(Part::b1));
    EXPECT_EQ(l.m.bal.frame(Part::b1), 1);
    l.h.tick();  // t 13
    EXPECT_TRUE(l.m.bal.shown(Part::b1));
    EXPECT_NE(l.m.bal.frame(Part::b1), 1);
    EXPECT_DOUBLE_EQ(pot.scaleX, l.m.xscale);
    l.h.tick(5);  // t 14 .. 18
    EXPECT_DOUBLE_EQ(ball.x, sx);
    EXPECT_DOUBLE_EQ(ball.y, sy);
    EXPECT_FALSE(l.m.toolgekozen);
}

TEST(LevelLoop, BackgroundFreezesTheActionWhereItStands) {
    LevelInPlay l(1);
    l.press(1);
    l.h.tick(9);
    const double x = l.clip("bal").x, y = l.clip("bal").y;
    // The flag is set by hand and the ticker keeps running, so it is the loop itself that must
    // stand still. 9 ticks before and 10 after make the 19 of a dip; the 50 between add nothing.
    l.m.isdeactivated = true;  // the game went to the background
    l.h.tick(50);
    EXPECT_EQ(l.m.movetotoolteller, 9);
    EXPECT_DOUBLE_EQ(l.clip("bal").x, x);
    EXPECT_DOUBLE_EQ(l.clip("bal").y, y);
    l.m.isdeactivated = false;
    l.h.tick(10);
    EXPECT_FALSE(l.m.toolgekozen);
    EXPECT_EQ(l.m.movetotoolteller, 19);
}

// The stored solution of a level, pressed as a player would: solved at the last action only.
void playSolution(int level) {
    SCOPED_TRACE(level);
    LevelInPlay l(level);
    // The table starts at index 0 for level 1.
    const SolutionRow& row = solutions[static_cast<size_t>(level - 1)];
    // An empty row would skip the loop and pass without checking anything. A failed ASSERT returns
    // from this helper alone, so the caller goes on with the next level.
    ASSERT_FALSE(row.empty());
    for (size_t i = 0; i < row.size(); ++i) {
        l.act(row[i]);
        // For a row of three codes this wants false, false, true, so a level that solves too early
        // fails as well as one that never does.
        EXPECT_EQ(l.m.level_solved, i + 1 == row.size()) << "after action " << i + 1;
    }
}

TEST(LevelLoop, EveryStoredSolutionPressedByHandSolvesAtItsLastAction) {
    for (int level = 1; level <= kLevelCount; ++level) playSolution(level);
}

TEST(LevelLoop, SolvedPauseHandsOverAfterThirtyOneTicks) {
    LevelInPlay l(1);
    l.m.interlevelad_done = true;  // as an earlier solve left it
    const SolutionRow& row = solutions[0];
    for (int32_t code : row) l.act(code);
    ASSERT_TRUE(l.m.level_solved);
    EXPECT_FALSE(l.m.interlevelad_done);  // the pass starts the pause
    EXPECT_EQ(l.h.audio.played().back(), "snd_boo");
    EXPECT_FALSE(l.clip("buttonback").shown);
    EXPECT_FALSE(l.clip("buttonhint").shown);
    EXPECT_FALSE(l.clip("buttonrestart").shown);
    l.press(1);  // dropped through the pause
    l.h.tick(10);
    l.m.isdeactivated = true;  // in the background the pause waits
    l.h.tick(40);
    l.m.isdeactivated = false;
    // 10 ticks before the background and 20 after give sol_tel 30, with the 40 between left out.
    // The 31st counted tick swaps levelLoop for solutionLoop.
    l.h.tick(20);
    EXPECT_TRUE(l.h.ticker.has("levelLoop"));
    EXPECT_EQ(l.m.sol_tel, 30);
    EXPECT_FALSE(l.m.interlevelad_done);
    l.h.tick();
    EXPECT_TRUE(l.m.interlevelad_done);  // the pause's last tick
    EXPECT_FALSE(l.h.ticker.has("levelLoop"));
    EXPECT_TRUE(l.h.ticker.has("solutionLoop"));
    EXPECT_EQ(l.m.sol_tel, 0);
    // The press made during the pause must not have reached the record.
    EXPECT_EQ(l.m.level_action, row);
}

TEST(LevelLoop, HintPlaysOneStoredCodeEveryThirtyOneIdleTicks) {
    LevelInPlay l(4);
    TouchEvent e;
    l.m.onHintClickEvent(e);
    const SolutionRow& row = solutions[3];
    // Tick by tick: when each stored code starts and when its test ends it.
    std::vector<int> starts, ends;
    int32_t index = 0, t = l.m.movetotoolteller;
    // The limit of 5000 ticks ends the test if the hint never removes levelLoop.
    for (int tick = 1; tick < 5000 && l.h.ticker.has("levelLoop"); ++tick) {
        l.h.tick();
        if (l.m.solindex != index) starts.push_back(tick);
        // The clock stays at 19 between actions, so 19 alone does not mark an end. Usually the
        // step up to 19 does, but an instant action goes from 19 to 19 within one tick and is seen
        // by the change of solindex instead.
        if (l.m.movetotoolteller == 19 && (t != 19 || l.m.solindex != index)) ends.push_back(tick);
        index = l.m.solindex;
        t = l.m.movetotoolteller;
        EXPECT_FALSE(l.m.scene.buttonrestart->shown);
    }
    // The sizes must match before the indexed reads below, which would otherwise run past the end
    // of starts or ends.
    ASSERT_EQ(starts.size(), row.size());
    ASSERT_EQ(ends.size(), row.size());
    EXPECT_EQ(starts[0], 31);  // the 31st loop tick after the hint start
    // The wait is counted from the end of the previous action, not from its start: after a test at
    // tick 49 the next code starts at tick 80.
    for (size_t i = 1; i < row.size(); ++i) EXPECT_EQ(starts[i] - ends[i - 1], 31) << i;
    // The last code solves: straight to the hint reset, with no pause and no stars.
    EXPECT_TRUE(l.h.ticker.has("resetnahintLoop"));
    EXPECT_FALSE(l.m.vraagbezig);
    // A level solved by the hint does not count as solved by the player, although the sound is the
    // same.
    EXPECT_FALSE(l.m.level_solved);
    EXPECT_EQ(l.m.solindex, static_cast<int32_t>(row.size()));
    EXPECT_EQ(l.h.audio.played().back(), "snd_boo");
}

TEST(LevelLoop, FlameOnABurntBallBreaksItAndTheLevelStartsOver) {
    LevelInPlay l(25);
    ASSERT_TRUE(l.press(28));
    l.h.tick();
    EXPECT_EQ(l.m.bal.frame(Part::b1), 11);  // one flame, one tick
    EXPECT_FALSE(l.m.toolgekozen);
    EXPECT_EQ(l.m.level_action, std::vector<int32_t>{28});
    EXPECT_EQ(l.h.audio.played(), std::vector<std::string>{"snd_torch"});

    ASSERT_TRUE(l.press(28));  // the second flame finds b1 burnt
    l.h.tick();
    EXPECT_EQ(l.h.audio.played(),
              (std::vector<std::string>{"snd_torch", "snd_torch", "snd_break"}));
    // The break swaps the loops within the same tick, so restart_Level is already installed when
    // the tick returns.
    EXPECT_FALSE(l.h.ticker.has("levelLoop"));
    EXPECT_TRUE(l.h.ticker.has("restart_Level"));
    EXPECT_EQ(l.m.bal.frame(Part::b1), 1);  // the fresh ball, and its test failed
    EXPECT_FALSE(l.m.toolgekozen);
    EXPECT_EQ(l.m.movetotoolteller, 19);
    EXPECT_FALSE(l.m.level_solved);
}

// Runs the press's action up to and including tick t of its timeline.
void runTo(LevelInPlay& l, int32_t code, int t) {
    ASSERT_TRUE(l.press(code));
    // t 0 takes a tick too, so reaching t 6 needs seven.
    l.h.tick(t + 1);
    // After tick t the clock already holds the next value. A mismatch means that the action jumped
    // ahead or never started, and the checks at tick t would look at the wrong moment.
    ASSERT_EQ(l.m.movetotoolteller, t + 1);
}

TEST(LevelLoop, GlassesOnHammeredFeetInTheFeetLevel) {
    LevelInPlay l(44);
    l.act(24);
    l.act(29);
    l.act(30);
    ASSERT_EQ(l.m.voetlenl, 2);
    runTo(l, 2, 6);
    EXPECT_DOUBLE_EQ(l.clip("bal").y, l.m.tooly - 45);
    EXPECT_EQ(l.m.bal.frame(Part::bril), 3);
    EXPECT_TRUE(l.m.bal.shown(Part::bril));
    EXPECT_FALSE(l.m.bal.shown(Part::voetl));
    l.h.tick(7);  // t 7 .. 13
    EXPECT_EQ(l.m.bal.frame(Part::bril), 1);
    EXPECT_TRUE(l.m.bal.shown(Part::voetl));
    // That is 50 higher over the pot than the 90 of the bare ball in the dip test above.
    EXPECT_DOUBLE_EQ(l.clip("bal").y, l.m.tooly - 140);  // hover at stage 2
}

TEST(LevelLoop, GhostTopBOverGhostBInTheBeanieLevel) {
    LevelInPlay l(100);
    l.act(44);
    l.act(40);
    EXPECT_TRUE(l.m.is_ghostbvoor);
    EXPECT_TRUE(l.m.bal.shown(Part::ghosttopvoor));
    runTo(l, 1, 6);
    EXPECT_FALSE(l.m.bal.shown(Part::ghosttopvoor));
    EXPECT_FALSE(l.m.bal.shown(Part::ghost));
    l.h.tick(7);
    EXPECT_TRUE(l.m.bal.shown(Part::ghosttopvoor));
    EXPECT_FALSE(l.m.bal.shown(Part::ghosttop));
    EXPECT_TRUE(l.m.bal.shown(Part::ghost));
    // t 14 to 18 finish the dip; a take-off pressed before then would be dropped.
    l.h.tick(5);
    l.act(99);
    EXPECT_FALSE(l.m.is_ghostbvoor);
    EXPECT_FALSE(l.m.bal.shown(Part::ghosttopvoor));
    // One take-off removes the latest tool and no more, so ghost b is still worn.
    EXPECT_EQ(l.m.last_tool(), 44);
}

// A dip in a real level after putting its tools on by hand: what shows while the ball is under
// (t 6) and after the paint (t 13).
struct RealDipCase {
    const char* what;
    int level;
    // The order counts: 27 then 25 and 25 then 27 end with different strap parts on show.
    std::vector<int32_t> before;
    int32_t pot;
    std::function<void(LevelInPlay&)> under, after;
};

TEST(LevelLoop, DipsUnderTheToolsOfTheLevelsThatOfferThem) {
    auto frameOf = [](LevelInPlay& l, Part p) { return l.m.bal.frame(p); };
    const RealDipCase cases[] = {
        {"spider over the helmet",
         5,
         {20, 21},
         1,
         [&](LevelInPlay& l) {
             EXPECT_DOUBLE_EQ(l.clip("bal").y, l.m.tooly - 43);
             EXPECT_EQ(frameOf(l, Part::spin), 5);
             EXPECT_TRUE(l.m.bal.shown(Part::helm));
         },
         [&](LevelInPlay& l) { EXPECT_EQ(frameOf(l, Part::spin), 4); }},
        {"left hand alone",
         49,
         {32},
         1,
         [&](LevelInPlay& l) {
             EXPECT_DOUBLE_EQ(l.clip("bal").rotation, 45);
             EXPECT_DOUBLE_EQ(l.clip("bal").y, l.m.tooly - 35.5);
             EXPECT_TRUE(l.m.bal.shown(Part::fliptop));
             // While the ball is tilted, fliptop must carry the same frame as b2, or the colour
             // would seem to change under the paint; at t 13 b2 is on show again without it.
             EXPECT_EQ(frameOf(l, Part::fliptop), frameOf(l, Part::b2));
         },
         [&](LevelInPlay& l) {
             EXPECT_DOUBLE_EQ(l.clip("bal").rotation, 0);
             EXPECT_FALSE(l.m.bal.shown(Part::fliptop));
             EXPECT_TRUE(l.m.bal.shown(Part::b2));
         }},
        {"both b hands over ghost bottom b",
         79,
         {41, 42, 43},
         1,
         [&](LevelInPlay& l) {
             EXPECT_EQ(l.m.bal.childFrame(PartChild::holbottoml_hol), 3);
             EXPECT_EQ(frameOf(l, Part::ghostbottom), 2);
             EXPECT_DOUBLE_EQ(l.clip("bal").y, l.m.tooly - 60);
         },
         [&](LevelInPlay& l) {
             EXPECT_EQ(l.m.bal.childFrame(PartChild::holbottoml_hol), 1);
             EXPECT_EQ(frameOf(l, Part::ghostbottom), 1);
             EXPECT_TRUE(l.m.bal.shown(Part::holbottom2));
         }},
        {"ghost on ghost feet hammered to stage 3",
         87,
         {35, 34, 30, 30},
         1,
         [&](LevelInPlay& l) {
             EXPECT_EQ(l.m.voetlenl, 3);
             EXPECT_EQ(frameOf(l, Part::ghost), 4);
             EXPECT_EQ(l.m.bal.childFrame(PartChild::oogbig2_oog), 2);
             EXPECT_DOUBLE_EQ(l.clip("bal").y, l.m.tooly - 30);
         },
         [&](LevelInPlay& l) {
             EXPECT_EQ(frameOf(l, Part::ghost), 1);
             EXPECT_EQ(l.m.bal.childFrame(PartChild::oogbig2_oog), 1);
             EXPECT_DOUBLE_EQ(l.clip("bal").y, l.m.tooly - 120);
         }},
        {"strap over strap b",
         70,
         {27, 25},
         1,
         [&](LevelInPlay& l) { EXPECT_FALSE(l.m.bal.shown(Part::riemvoor)); },
         [&](LevelInPlay& l) {
             // With 25 put on last, the strap shows through riemvoor and riem stays hidden.
             EXPECT_TRUE(l.m.bal.shown(Part::riemvoor));
             EXPECT_FALSE(l.m.bal.shown(Part::riem));
         }},
        {"strap b over the strap",
         70,
         {25, 27},
         1,
         [](LevelInPlay&) {},
         [&](LevelInPlay& l) {
             // With 25 put on first, neither of its two parts shows once 27 lies over it.
             EXPECT_FALSE(l.m.bal.shown(Part::riemvoor));
             EXPECT_FALSE(l.m.bal.shown(Part::riem));
             EXPECT_TRUE(l.m.bal.shown(Part::riemb));
         }},
        {"strap over strap v and strap b",
         70,
         {26, 27, 25},
         1,
         [](LevelInPlay&) {},
         [&](LevelInPlay& l) {
             EXPECT_EQ(l.m.riempos, 3);
             EXPECT_TRUE(l.m.bal.shown(Part::riemvoor));
             EXPECT_EQ(frameOf(l, Part::riemv), 3);
         }},
    };
    for (const RealDipCase& c : cases) {
        SCOPED_TRACE(c.what);
        LevelInPlay l(c.level);
        // act plays each tool to its end, which matters because a press during a running action is
        // dropped.
        for (int32_t code : c.before) l.act(code);
        ASSERT_TRUE(l.press(c.pot));
        l.h.tick(7);  // t 0 .. 6
        c.under(l);
        l.h.tick(7);  // t 7 .. 13
        c.after(l);
        // 7 + 7 + 5 makes the 19 ticks of a dip, so the tools worn must not lengthen it.
        l.h.tick(5);
        EXPECT_FALSE(l.m.toolgekozen);
    }
}

}  // namespace
}  // namespace vx::test
