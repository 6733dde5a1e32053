// The level select's drum as numbers: the order of its step, the wall, a lone ball at rest,
// and two balls on one spot.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/drum_model.h"

namespace vx {
namespace {

// Where the balls stand when the level select opens (assets/library/select.json).
const std::array<std::array<double, 2>, kDrumBallCount> kAuthoredStart = {{{-112, -104},
                                                                           {0, -108},
                                                                           {112, -104},
                                                                           {-165, 2},
                                                                           {-55, -2},
                                                                           {55, 2},
                                                                           {165, -2},
                                                                           {-110, 106},
                                                                           {2, 108},
                                                                           {112, 104}}};

DrumModel authoredDrum() {
    DrumModel d;
    for (int i = 0; i < kDrumBallCount; ++i)
        d.balls[static_cast<size_t>(i)] = {kAuthoredStart[static_cast<size_t>(i)][0],
                                           kAuthoredStart[static_cast<size_t>(i)][1], 0, 0};
    return d;
}

struct Golden {
    int tick;
    std::array<DrumBall, kDrumBallCount> balls;
};

// Worked out step by step from the rules by a separate program: ascending order, each ball
// moved in place, pushes against the predicted position, the wall, then the turn.
const Golden kGoldens[] = {
    {1,
     {{{-109.81836730119693, -105.32296142484508, 0, 1},
       {2.2408389275192047, -106.97653313180847, 0, 1},
       {114.13250579716846, -100.6318593709731, 0, 1},
       {-165.02664003299958, -0.45615723032940175, 0, 1},
       {-54.966995171233144, -2.1516137770594681, 0, 1},
       {54.925110331466428, 4.1511751440091684, 0, 1},
       {164.98475519323284, 2.4557185972790525, 0, 1},
       {-112.21671410975219, 104.67286694463922, 0, 1},
       {-0.28316240033621315, 109.01797933852487, 0, 1},
       {109.77648246143021, 107.32252279179475, 0, 1}}}},
    {2,
     {{{-107.62982120413481, -105.63015677140733, 0, 1.97},
       {4.4394383818541536, -104.93657487413239, 0, 1.97},
       {116.17369273800948, -96.250010336066609, 0, 1.97},
       {-165.02215049466943, -1.9425464285759377, 0, 1.97},
       {-54.964619055774641, -1.3335305123842998, -0.013496591201363876, 1.9694678609481366},
       {54.784872127079396, 7.2700973918479983, 0, 1.97},
       {164.85588605287063, 7.8799279816645269, 0, 1.97},
       {-114.42546282706901, 104.26938885681133, 0, 1.97},
       {-2.6074571634552575, 110.9577077346794, 0, 1.97},
       {107.46355676233594, 111.56753832449594, 0, 1.97}}}},
    {30,
     {{{-57.865068197327659, -110.231067921575, 0.27219653796821186, 0.017817434350428041},
       {35.427624117896492, -50.230994988614292, 0.1483115298087557, 0.13765467384334673},
       {134.38412760681103, 16.131273355515169, 0.9216950163287787, 0.092377808678364426},
       {-157.58696101902405, -56.76794620900597, -0.0080075091843752055, 0.023773297907650981},
       {-63.656130806923819, -0.77652808982628319, 1.1223584970264986, 0.39545945076896694},
       {25.789339291349162, 58.400469176925348, -0.065364514509719418, -0.46768163423020193},
       {113.29526412106512, 123.37111950427496, 0.053051774522848483, -0.050785308449095345},
       {-158.90046868776585, 52.980100517159649, 0.013572992837587949, 0.038049400543403555},
       {-92.576146704638305, 139.5919305021651, 0.045466290234069451, 0.028810609154985567},
       {13.162697239570287, 166.98201520337273, 0.075843697285772879, -0.0075623203680070805}}}},
    {120,
     {{{129.14675413246022, 106.66473595828134, 0.15202274557637407, -0.19183382141231453},
       {36.334072480589569, 163.51172794932864, 0.1367123481064047, -0.033337285277176276},
       {-71.783414937518828, 151.33866439184666, 0.068940251643501149, 0.030967054069433342},
       {167.44146813088224, 4.4277251692875037, 0.0020508121652644817, -0.31827630671147522},
       {61.685566172435912, 2.0798249331035739, -0.083890070057985155, 1.1977894824793052},
       {-33.965345896064207, 50.802571677715562, -2.1772915747071502, -1.373007101350985},
       {-149.6799225045142, 75.18092044556667, -0.019014728062987429, -0.035948485514095962},
       {-4.5135398016883821, -83.053531406664533, -2.4508945247130063, 2.8604771587084139},
       {-105.60288076400489, -124.6693987320083, -1.2977907951905605, -1.2435158767885144},
       {-164.2411142799528, -32.880182178319608, 0.038631736098275082, -0.2172525947116411}}}},
};

TEST(DrumModel, TumblesFromTheAuthoredStartAsTheRulesSay) {
    const DrumState k;
    DrumModel d = authoredDrum();
    int t = 0;
    for (const Golden& g : kGoldens) {
        while (t < g.tick) {
            drumTick(d, k);
            ++t;
        }
        for (int i = 0; i < kDrumBallCount; ++i) {
            SCOPED_TRACE("tick " + std::to_string(t) + ", bal" + std::to_string(i));
            const DrumBall& got = d.balls[static_cast<size_t>(i)];
            const DrumBall& want = g.balls[static_cast<size_t>(i)];
            EXPECT_NEAR(got.x, want.x, 1e-9);
            EXPECT_NEAR(got.y, want.y, 1e-9);
            EXPECT_NEAR(got.vx, want.vx, 1e-9);
            EXPECT_NEAR(got.vy, want.vy, 1e-9);
            EXPECT_LE(std::hypot(got.x, got.y), drumWallRadius(k) + 1e-9);
        }
    }
    EXPECT_NEAR(d.cogRotation, 120 * 1.2, 1e-9);
}

// Ball 0 stands on ball 1. Ball 0 moves first and is pushed down off ball 1's old spot;
// ball 1 then meets ball 0 where it now is, so it gets a smaller push than the old spot
// would give (and stepping ball 1 first, or pushing both before moving, would differ).
TEST(DrumModel, EachBallMeetsTheBallsBeforeItWhereTheyNowAre) {
    const DrumState k;
    std::vector<DrumBall> balls = {{0, 100, 0, 0}, {0, 0, 0, 0}};
    drumStep(balls, k);
    // ball 0: v = (0, 1); against ball 1 at (0, 0): q = (0, 101), overlap 9, push 9 * 0.6
    EXPECT_DOUBLE_EQ(balls[0].vy, 1 + 9 * 0.6);
    EXPECT_DOUBLE_EQ(balls[0].y, 106.4);
    // ball 1: v = (0, 1); against ball 0 at (0, 106.4): q = (0, -105.4), overlap 4.6
    EXPECT_NEAR(balls[1].vy, 1 - 4.6 * 0.6, 1e-12);
    EXPECT_NEAR(balls[1].y, 1 - 4.6 * 0.6, 1e-12);
    EXPECT_EQ(balls[0].vx, 0);
    EXPECT_EQ(balls[1].vx, 0);
}

// The wall puts the predicted position on the circle of 167.5 whatever lies beyond it (a ball
// knocked or shaken out of the drum comes back in one step) and leaves a ball inside alone.
TEST(DrumModel, TheWallHoldsEveryBallOnItsCircle) {
    const DrumState k;
    ASSERT_DOUBLE_EQ(drumWallRadius(k), 167.5);
    struct Case {
        DrumBall start;
        bool onWall;
    } cases[] = {
        {{300, 0, 0, 0}, true},       // jolted far out to the right
        {{-120, -250, 4, -3}, true},  // knocked up and out, still flying out
        {{0, 167.5, 0, 0}, true},     // resting on the bottom: gravity pushes it into the wall
        {{0, -100, 0, 0}, false},     // free inside: only gravity
        {{-167.5, 0, 0, -20}, true},  // against the side, thrown upwards
    };
    for (const Case& c : cases) {
        std::vector<DrumBall> b = {c.start};
        drumStep(b, k);
        const double r = std::hypot(b[0].x, b[0].y);
        if (c.onWall) {
            EXPECT_NEAR(r, 167.5, 1e-9) << c.start.x << ", " << c.start.y;
        } else {
            EXPECT_DOUBLE_EQ(b[0].y, c.start.y + 1);
        }
    }
}

// A ball alone comes to rest against the wall a little past the bottom in the drum's turn,
// where its roll back down each tick matches the turn that carries it up, and stays there.
TEST(DrumModel, ALoneBallComesToRestAgainstTheWall) {
    const DrumState k;
    std::vector<DrumBall> ball = {{0, 167.5, 0, 0}};
    for (int t = 0; t < 2000; ++t) {
        drumStep(ball, k);
        drumTurn(ball, k);
    }
    const DrumBall before = ball[0];
    drumStep(ball, k);
    drumTurn(ball, k);
    EXPECT_NEAR(ball[0].x, before.x, 1e-9);
    EXPECT_NEAR(ball[0].y, before.y, 1e-9);
    EXPECT_NEAR(std::hypot(ball[0].x, ball[0].y), 167.5, 1e-9);
    // 7.24 degrees from the bottom, on the left: the drum turns clockwise on screen
    EXPECT_NEAR(std::atan2(ball[0].y, ball[0].x) * 180 / std::acos(-1.0), 97.24, 0.01);
    EXPECT_NEAR(ball[0].x, -21.11, 0.01);
}

// Ball 1 stands exactly where ball 0 is about to be: that pair gives no direction to push in,
// so ball 0 is not pushed by it (and nothing turns into NaN); ball 1, in its turn, is pushed
// away from ball 0's new spot as usual.
TEST(DrumModel, TwoBallsOnOneSpotPushNothingAndStayFinite) {
    const DrumState k;
    std::vector<DrumBall> balls = {{0, 0, 0, 0}, {0, 1, 0, 0}};
    drumStep(balls, k);
    EXPECT_EQ(balls[0].x, 0);
    EXPECT_EQ(balls[0].y, 1);
    EXPECT_EQ(balls[0].vy, 1);
    // ball 1: v = (0, 1) against ball 0 at (0, 1): q = (0, 1), overlap 109
    EXPECT_DOUBLE_EQ(balls[1].vy, 1 + 109 * 0.6);
    EXPECT_DOUBLE_EQ(balls[1].y, 1 + 1 + 109 * 0.6);

    // A whole drum knocked onto one spot flies apart and settles inside the drum.
    DrumModel d;
    for (DrumBall& b : d.balls) b = {40, -30, 0, 0};
    for (int t = 0; t < 600; ++t) drumTick(d, k);
    for (const DrumBall& b : d.balls) {
        EXPECT_TRUE(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.vx) &&
                    std::isfinite(b.vy));
        EXPECT_LE(std::hypot(b.x, b.y), 167.5 + 1e-9);
    }
}

}  // namespace
}  // namespace vx
