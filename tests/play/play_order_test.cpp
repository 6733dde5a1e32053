// Level play in the order a player makes it: long stretches of play in every level through the
// buttons and the loop, checked against the shared action logic the level solver uses, and a
// few real levels whose looks depend on the order of what went on before.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "catalogue/buttons.h"
#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "rules/actions.h"
#include "support/little_scene.h"

namespace vx::test {
namespace {

// Between two actions the ball is at rest and upright with its pots at rest, the stack holds
// exactly the worn tools, and the ball, the feet stage and the move count are what the shared
// action logic gives for the same presses.
std::string restProblems(LevelInPlay& l, const actions::PlayState& ps) {
    Main& m = l.m;
    std::string why;
    const Clip& ball = l.s.ball();
    if (ball.x != m.s1x || ball.y != m.s1y) why += " ball away from its resting place;";
    if (ball.rotation != 0) why += " ball turned;";
    if (m.bal.shown(Part::fliptop)) why += " fliptop shown;";
    for (int k = 1; k <= 5; ++k)
        if (m.scene.verf[static_cast<size_t>(k)]->scaleX != m.xscale) why += " pot enlarged;";
    const int32_t stack[] = {m.toolstack1, m.toolstack2, m.toolstack3, m.toolstack4, m.toolstack5};
    for (const ToolRow& t : kTools) {
        if (!t.worn) continue;
        int onStack = 0;
        for (int32_t v : stack) onStack += v == t.action ? 1 : 0;
        if (onStack != (m.*t.worn ? 1 : 0))
            why += " stack and worn flag of " + std::string(t.name) + " differ;";
        if (m.*t.worn != ps.*t.worn) why += " worn flag of " + std::string(t.name) + ";";
    }
    for (int i = 0; i < kPartCount; ++i) {
        const Part p = static_cast<Part>(i);
        if (groupOf(p) == PartGroup::Worn || p == Part::fliptop) continue;  // display frames
        if (m.bal.frame(p) != ps.bal.frame(p)) why += " frame of " + std::string(partName(p)) + ";";
    }
    if (m.bal.childFrame(PartChild::voetl_voet) != ps.bal.childFrame(PartChild::voetl_voet))
        why += " feet colour;";
    if (m.voetlenl != ps.voetlenl) why += " feet stage;";
    if (static_cast<int32_t>(m.level_action.size()) != ps.counted) why += " move count;";
    if (m.level_solved != actions::accepted(ps)) why += " solved;";
    return why;
}

TEST(PlayOrder, RandomPlayInEveryLevelAgreesWithTheSharedActionLogic) {
    std::mt19937 rng(20270101);
    for (int level = 1; level <= kLevelCount; ++level) {
        const ButtonSet bs = buttonSet(level);
        std::vector<int32_t> codes;
        for (int k = 1; k <= 5; ++k)
            if (bs.pot[static_cast<size_t>(k)]) codes.push_back(k);
        for (int n = 1; n <= kToolCount; ++n)
            if (bs.tool[static_cast<size_t>(n)] && n != 9)
                codes.push_back(n + 19);  // no ball break
        if (bs.ball) codes.insert(codes.end(), {99, 99});
        for (int walk = 0; walk < 6; ++walk) {
            LevelInPlay l(level);
            actions::PlayState ps = actions::startState(level);
            std::string presses;
            for (int step = 0; step < 24 && !l.m.level_solved; ++step) {
                const int32_t code = codes[rng() % codes.size()];
                presses += " " + std::to_string(code);
                l.act(code);
                actions::act(ps, code);
                const std::string why = restProblems(l, ps);
                if (!why.empty()) {
                    ADD_FAILURE() << "level " << level << " after" << presses << ":" << why;
                    break;
                }
            }
        }
    }
}

TEST(PlayOrder, RePressedGhostShowsTheSmallGlassesThroughItAgain) {
    LevelInPlay l(26);  // ghost, ghost feet and small glasses
    l.act(23);
    l.act(34);
    ASSERT_EQ(l.m.ghostpos, 2);
    EXPECT_EQ(l.m.bal.frame(Part::brilmini), 6);
    l.act(35);
    l.act(1);  // a dip in a feet level puts the glasses back at frame 1
    ASSERT_EQ(l.m.bal.frame(Part::brilmini), 1);
    l.h.audio.clearLog();
    EXPECT_EQ(l.act(34), 9);
    EXPECT_EQ(l.m.bal.frame(Part::brilmini), 6);
    EXPECT_EQ(l.m.bal.frame(Part::brilminivoor), 6);
    EXPECT_EQ(l.h.audio.played(), std::vector<std::string>{"snd_switch"});
    EXPECT_EQ(l.m.toolstack2, 34);
    EXPECT_EQ(l.m.toolstack3, 35);
    EXPECT_EQ(l.m.toolstack4, 0);
}

TEST(PlayOrder, SwitchSoundOfAnAnimatedPutOnComesAtItsEighthTick) {
    LevelInPlay l(26);
    ASSERT_TRUE(l.press(35));
    l.h.tick(8);  // t 0 .. 7
    EXPECT_TRUE(l.h.audio.played().empty());
    EXPECT_TRUE(l.m.used_voetghost);
    EXPECT_FALSE(l.m.bal.shown(Part::voetl));
    l.h.tick();  // t 8
    EXPECT_EQ(l.h.audio.played(), std::vector<std::string>{"snd_switch"});
    EXPECT_TRUE(l.m.bal.shown(Part::voetl));
    EXPECT_TRUE(l.m.bal.shown(Part::voetr));
    EXPECT_FALSE(l.m.toolgekozen);
}

struct UnderCase {
    const char* what;
    int level;
    std::vector<int32_t> before;
    double depth;  // ball y - tooly at t 6
    bool oogmini2, oog2, riembband2;
};

TEST(PlayOrder, FeetAndHammerDecideWhatStaysAboveThePaint) {
    const UnderCase cases[] = {
        {"level 32, feet at stage 1", 32, {29}, -60, true, false, true},  // no glasses: no oog2
        {"level 44, feet at stage 1", 44, {29}, -60, true, true, true},
        {"level 44, feet at stage 2", 44, {29, 30}, -45, true, true, true},
        {"level 44, feet at stage 3", 44, {29, 30, 30}, -30, false, false, false},
        {"level 44, no feet", 44, {}, -90, false, false, false},
        {"level 50, ghost feet under the helmet", 50, {20, 35}, -60, false, false, false},
    };
    for (const UnderCase& c : cases) {
        SCOPED_TRACE(c.what);
        LevelInPlay l(c.level);
        for (int32_t code : c.before) l.act(code);
        ASSERT_TRUE(l.press(1));
        l.h.tick(7);  // t 0 .. 6
        EXPECT_DOUBLE_EQ(l.s.ball().y - l.m.tooly, c.depth);
        if (c.level != 50) {
            EXPECT_EQ(l.m.bal.shown(Part::oogmini2), c.oogmini2);
            EXPECT_EQ(l.m.bal.shown(Part::oog2), c.oog2);
            EXPECT_EQ(l.m.bal.shown(Part::riembband2), c.riembband2);
        }
        l.h.tick(12);
        EXPECT_FALSE(l.m.toolgekozen);
    }
}

TEST(PlayOrder, HintRowThatRunsOutHandsTheLevelBack) {
    LevelInPlay l(4);
    TouchEvent e;
    l.m.onHintClickEvent(e);
    const auto rowLength = static_cast<int32_t>(solutions[3].size());
    l.m.solindex = rowLength;  // every stored code played, the level still unsolved
    const int32_t lastCode = l.m.toolnr;
    l.h.tick(30);
    EXPECT_TRUE(l.h.ticker.has("levelLoop"));
    l.h.tick();  // the 31st idle tick finds no code left
    EXPECT_FALSE(l.h.ticker.has("levelLoop"));
    EXPECT_TRUE(l.h.ticker.has("resetnahintLoop"));
    EXPECT_FALSE(l.m.toolgekozen);
    EXPECT_EQ(l.m.toolnr, lastCode);
    EXPECT_EQ(l.m.solindex, rowLength);
    EXPECT_FALSE(l.m.vraagbezig);
    for (int i = 0; i < 100 && !l.h.ticker.has("levelLoop"); ++i) l.h.tick();
    EXPECT_TRUE(l.h.ticker.has("levelLoop"));  // the player has the level again
    EXPECT_FALSE(l.m.vraagbezig);
    EXPECT_EQ(l.act(24), 1);
    EXPECT_TRUE(l.m.used_bril);
}

}  // namespace
}  // namespace vx::test
