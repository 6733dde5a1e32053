// The drum's physics. The order is part of the look: ball i already meets the new positions of
// the balls before it and the old ones of the balls after it, and each ball is pushed only in
// its own turn.

#include "game/drum_model.h"

#include <cmath>

namespace vx {

void drumStep(std::span<DrumBall> balls, const DrumState& k) {
    const double wall = drumWallRadius(k);
    const int n = static_cast<int>(balls.size());
    for (int i = 0; i < n; ++i) {
        DrumBall& b = balls[static_cast<size_t>(i)];
        b.vx *= k.kDamp;
        b.vy *= k.kDamp;
        b.vx += k.gTx * k.kGravWeight;
        b.vy += k.gTy * k.kGravWeight;

        double ax = 0, ay = 0;
        for (int j = n - 1; j >= 0; --j) {
            if (j == i) continue;
            const DrumBall& o = balls[static_cast<size_t>(j)];
            if (std::abs(b.x - o.x) >= k.balwid || std::abs(b.y - o.y) >= k.balwid) continue;
            const double qx = b.x + b.vx - o.x;
            const double qy = b.y + b.vy - o.y;
            const double d = std::sqrt(qx * qx + qy * qy);
            // Two balls on the very same spot give the push no direction; that pair pushes
            // nothing this tick (the next tick's gravity and the other pushes part them).
            if (d == 0) continue;
            const double overlap = k.balwid - d;
            if (overlap > 0) {
                ax += qx * overlap * k.kCollisionDamp / d;
                ay += qy * overlap * k.kCollisionDamp / d;
            }
        }
        b.vx += ax;
        b.vy += ay;

        // The wall puts the predicted position back on the circle.
        const double px = b.x + b.vx;
        const double py = b.y + b.vy;
        const double r = std::sqrt(px * px + py * py);
        const double excess = r - wall;
        if (excess > 0) {
            b.vx -= px * excess / r;
            b.vy -= py * excess / r;
        }

        b.x += b.vx;
        b.y += b.vy;
    }
}

void drumTurn(std::span<DrumBall> balls, const DrumState& k) {
    for (DrumBall& b : balls) {
        const double r = std::sqrt(b.x * b.x + b.y * b.y);
        const double angle = std::atan2(b.y, b.x);
        b.x = r * std::cos(angle + k.kSpinR);
        b.y = r * std::sin(angle + k.kSpinR);
    }
}

void drumTick(DrumModel& drum, const DrumState& k) {
    drum.cogRotation += k.kSpin;
    drumStep(drum.balls, k);
    drumTurn(drum.balls, k);
}

}  // namespace vx
