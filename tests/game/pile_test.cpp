// The falling-ball pile, on plain balls.
#include "game/pile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vx {
namespace {

PileRules introRules(double H, bool floor) {
    PileRules r;
    r.left = -320;
    r.right = 320;
    r.bottom = H;
    r.floor = floor;
    return r;
}

// A ball dropped from far above bounces lower each time until it rests just above the floor.
TEST(Pile, ASingleBallDropsBouncesAndComesToRestOnTheFloor) {
    std::vector<PileBall> b{{0, -1000, 0, 125}};
    const PileRules r = introRules(400, true);
    int firstTurn = -1;
    double before = 0;
    for (int tick = 1; tick <= 400; ++tick) {
        const PileBall was = b[0];
        stepPile(b, r);
        ASSERT_LT(b[0].y + pile::kRadius, 400) << tick;  // never onto or through the floor
        if (firstTurn < 0 && b[0].vy < 0) {
            firstTurn = tick;
            // Turned back before crossing, at a fifth of its speed.
            const double coming = (was.vy * pile::kDamp + pile::kGravity);
            EXPECT_GE(was.y + pile::kRadius + coming, 400);
            EXPECT_NEAR(b[0].vy, coming * pile::kFloorRebound, 1e-9);
            before = b[0].y;
        }
    }
    ASSERT_GT(firstTurn, 0);
    EXPECT_LT(before, b[0].y + 1e-9);
    const double gap = 400 - (b[0].y + pile::kRadius);
    EXPECT_GT(gap, 0);
    EXPECT_LT(gap, 2);
    EXPECT_EQ(b[0].x, 0);
}

// At rest each tick's gravity is turned back by the floor to a speed below the move threshold.
TEST(Pile, ABallRestingOnTheFloorStaysPut) {
    const double rest = -0.4 / 1.194;
    std::vector<PileBall> b{{30, 400 - pile::kRadius - 1, 0, rest}};
    const PileBall start = b[0];
    for (int tick = 0; tick < 200; ++tick) stepPile(b, introRules(400, true));
    EXPECT_EQ(b[0].x, start.x);
    EXPECT_EQ(b[0].y, start.y);
    EXPECT_NEAR(b[0].vy, -0.335, 0.001);
}

TEST(Pile, ASpeedBelowTheThresholdStaysOnTheBallWithoutMovingIt) {
    // Far from the floor and the walls, with no floor at all: x keeps its place while the
    // damping lowers vx, until the dead zone takes it.
    std::vector<PileBall> b{{0, -500, 0.5, 0}};
    PileRules r = introRules(400, false);
    stepPile(b, r);
    EXPECT_EQ(b[0].x, 0);
    EXPECT_DOUBLE_EQ(b[0].vx, 0.5 * 0.97);
    for (int i = 0; i < 20; ++i) stepPile(b, r);
    EXPECT_EQ(b[0].x, 0);
    EXPECT_EQ(b[0].vx, 0);
}

TEST(Pile, TheWallsTurnABallBackAtHalfItsSpeed) {
    std::vector<PileBall> b{{230, 0, 20, 0}};
    stepPile(b, introRules(400, true));
    EXPECT_DOUBLE_EQ(b[0].vx, 20 * 0.97 * pile::kWallRebound);
    EXPECT_DOUBLE_EQ(b[0].x, 230 + b[0].vx);
}

// Two balls on the very same spot moving alike: the push has no direction, so that pair gives
// none, and neither ball is lost to a division by zero.
TEST(Pile, TwoBallsOnOneSpotGiveEachOtherNoPush) {
    std::vector<PileBall> b{{10, 0, 3, 4}, {10, 0, 3, 4}, {10, 100, 0, 0}};
    stepPile(b, introRules(400, true));
    for (const PileBall& x : b)
        EXPECT_TRUE(std::isfinite(x.x) && std::isfinite(x.y) && std::isfinite(x.vx) &&
                    std::isfinite(x.vy));
    // The third ball still pushes them both (downwards it sits, so up they go).
    EXPECT_LT(b[0].vy, 4 * 0.97 + 2);
}

TEST(Pile, TheInterludeParksABallThatReachedTheBottomEdge) {
    PileRules r = introRules(500, false);
    r.parkBelow = true;
    std::vector<PileBall> b{{0, 500, 1, 30}, {0, 400, 0, 0}};
    stepPile(b, r);
    EXPECT_EQ(b[0].y, 1000);
    EXPECT_EQ(b[0].vy, 30);  // parked as it stood
    stepPile(b, r);
    EXPECT_EQ(b[0].y, 1000);
}

// The title intro's ten balls from where the intro's art places them (bal0 put 1313 units
// above the bottom edge of a 540 x 960 screen), stepped as the intro steps them: the floor for
// the first 24 ticks. The values pin the order (from the last ball to the first) and the
// update in place.
TEST(Pile, TheIntroBallsFollowTheirGoldenTrajectory) {
    const double H = 533;
    const double authored[10][2] = {{-240, -1400}, {-80, -1440}, {80, -1420},  {240, -1460},
                                    {-160, -1600}, {0, -1640},   {160, -1610}, {-230, -1790},
                                    {-30, -1820},  {200, -1800}};
    const int rem1 = static_cast<int>(H - 1313 - authored[0][1]);
    std::vector<PileBall> b;
    for (const auto& p : authored) b.push_back({p[0], p[1] + rem1, 0, 125});
    struct Golden {
        int tick;
        size_t ball;
        double x, y, vx, vy;
    };
    // clang-format off
    const Golden golden[] = {
        {12, 0, -232.10863021663275, 342.42505445836048,  7.89136978336726,   -17.810367612122203},
        {12, 4, -143.97654012838686, 416.89066417837773,  16.023459871613131,  126.58414389172937},
        {12, 9,  200,                197.44732467804891,  0,                   107.14080439140055},
        {24, 0, -150.55970323466175, 450.07422658294831,  9.3792678056722281,  8.0051512132402358},
        {24, 4, -7.2178806508492528, -34.878894370738664, 3.0179730430620766, -12.968335645178275},
        {24, 9,  232.15775345689258, 297.60865733448827,  38.149177177837501,  14.016943360618782},
        {60, 0, -129.67448348273246, 1603.9623656485708,  0.35169047974064088, 47.36694534369984},
        {60, 4, -140.06594173254035, 612.80750408123379, -2.0969941350670767,  39.49511382755459},
        {60, 9, -227.23181728184272, 1222.0480080616101, -7.145393869949773,   43.591231373703728},
    };
    // clang-format on
    int tick = 0;
    for (const Golden& g : golden) {
        while (tick < g.tick) {
            ++tick;
            stepPile(b, introRules(H, tick <= 24));
        }
        SCOPED_TRACE(testing::Message() << "tick " << g.tick << " ball " << g.ball);
        EXPECT_NEAR(b[g.ball].x, g.x, 1e-6);
        EXPECT_NEAR(b[g.ball].y, g.y, 1e-6);
        EXPECT_NEAR(b[g.ball].vx, g.vx, 1e-6);
        EXPECT_NEAR(b[g.ball].vy, g.vy, 1e-6);
    }
}

}  // namespace
}  // namespace vx
