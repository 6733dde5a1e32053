#pragma once
// The level select's drum as plain numbers: ten balls tumbling under gravity inside a turning
// cogwheel drum. The screen keeps one DrumModel and writes it onto its clips after every change;
// the tests and the benchmark step it without any clip.
//
// Positions are scene units about the drum's centre (y down), velocities scene units a tick.

#include <array>
#include <span>

#include "game/state.h"

namespace vx {

struct DrumBall {
    double x = 0, y = 0;
    double vx = 0, vy = 0;
};

inline constexpr int kDrumBallCount = 10;
// The drum's inner diameter: a ball's centre keeps within 445 / 2 - balwid2 of the centre.
inline constexpr double kDrumInnerDiameter = 445;

struct DrumModel {
    std::array<DrumBall, kDrumBallCount> balls{};
    double cogRotation = 0;  // the cogwheel's rotation, degrees clockwise
};

// How far from the centre a ball's centre may go: 167.5 with the game's ball size.
inline double drumWallRadius(const DrumState& k) { return kDrumInnerDiameter / 2 - k.balwid2; }

// The balls' motion for one tick, ball 0 first, each written in place before the next is
// taken: damping, gravity, the push of every ball it overlaps (its predicted position against
// the others' current ones), the drum wall, the move.
void drumStep(std::span<DrumBall> balls, const DrumState& k);
// The drum carries its content round by kSpinR about the centre; velocities stay as they are.
void drumTurn(std::span<DrumBall> balls, const DrumState& k);
// One tick of the drum: the cogwheel turns by kSpin, then the step, then the turn.
void drumTick(DrumModel& drum, const DrumState& k);

}  // namespace vx
