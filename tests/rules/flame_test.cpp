// The flame thrower: burning in flame order, and the break on a burnt region.

#include <gtest/gtest.h>

#include "rules/rule_play.h"
#include "rules/rules.h"

namespace vx::rule_play {
namespace {

TEST(Flame, BurnsTheUncoveredRegionsInOrder) {
    struct Case {
        int32_t lvl;
        bool spin, helm;
        int32_t b1f, b2f, stip1f, stip2f;
    };
    const Case cases[] = {
        {25, false, false, 11, 1, 11, 11},
        {25, true, false, 11, 1, 1, 1},
        {54, false, false, 11, 11, 11, 11},
        {54, false, true, 11, 1, 11, 1},
        {54, true, true, 11, 1, 1, 1},
        {5, false, false, 1, 1, 1, 1},  // no flame thrower there
    };
    for (const Case& c : cases) {
        PlayState d = startState(c.lvl);
        d.used_spin = c.spin;
        d.used_helm = c.helm;
        EXPECT_FALSE(rules::flame(c.lvl, d, d.bal));
        EXPECT_EQ(d.bal.frame(b1), c.b1f) << c.lvl;
        EXPECT_EQ(d.bal.frame(b2), c.b2f) << c.lvl;
        EXPECT_EQ(d.bal.frame(stip1), c.stip1f) << c.lvl;
        EXPECT_EQ(d.bal.frame(stip2), c.stip2f) << c.lvl;
    }
}

TEST(Flame, ASecondFlameWithoutADipBreaksAtB1) {
    PlayState d = startState(54);
    d.bal.setFrame(b1, 4);
    EXPECT_FALSE(rules::flame(54, d, d.bal));
    EXPECT_EQ(d.bal.frame(b1), 14);
    Ball before = d.bal;
    EXPECT_TRUE(rules::flame(54, d, d.bal));
    EXPECT_TRUE(d.bal.sameState(before));  // stopped at b1: nothing later was visited
}

TEST(Flame, ABurntRegionFoundUncoveredLaterBreaksTheBall) {
    PlayState d = startState(25);
    play(d, 28);  // everything burnt
    play(d, 21);  // spider on
    play(d, 1);   // b1 repainted, the dots stay burnt
    EXPECT_EQ(d.bal.frame(b1), 2);
    EXPECT_EQ(d.bal.frame(stip1), 11);
    play(d, 99);
    EXPECT_TRUE(rules::flame(25, d, d.bal));
    EXPECT_EQ(d.bal.frame(b1), 12);  // burnt before the break found stip1
}

TEST(Flame, DipsBetweenFlamesNeverBreak) {
    PlayState d = startState(25);
    for (int i = 0; i < 3; ++i) {
        play(d, 2);
        EXPECT_EQ(play(d, 28), test::Outcome::Done);
    }
    EXPECT_EQ(d.bal.frame(stip2), 13);
}

}  // namespace
}  // namespace vx::rule_play
