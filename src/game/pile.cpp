// One tick of the falling-ball pile.

#include "game/pile.h"

#include <cmath>

namespace vx {

void stepPile(std::span<PileBall> balls, const PileRules& r) {
    using namespace pile;
    const double touch = 2 * kRadius;
    const size_t n = balls.size();
    for (size_t k = n; k-- > 0;) {
        PileBall& b = balls[k];
        if (r.parkBelow && b.y >= r.bottom) {
            b.y = 2 * r.bottom;  // parked below the screen for good
            continue;
        }
        b.vx *= kDamp;
        b.vy *= kDamp;
        b.vy += kGravity;

        // Push from every ball within reach, measured against ball i's predicted centre.
        double ax = 0, ay = 0;
        for (size_t j = n; j-- > 0;) {
            if (j == k) continue;
            const PileBall& o = balls[j];
            const double cx = b.x - o.x, cy = b.y - o.y;
            if (std::sqrt(cx * cx + cy * cy) >= touch) continue;
            const double qx = b.x + b.vx - o.x, qy = b.y + b.vy - o.y;
            const double d = std::sqrt(qx * qx + qy * qy);
            if (d == 0) continue;  // no direction to push in
            const double overlap = touch - d;
            if (overlap > 0) {
                ax += qx * overlap * kPushShare / d;
                ay += qy * overlap * kPushShare / d;
            }
        }
        b.vx += ax;
        b.vy += ay;

        // The floor turns the ball back before it would cross the bottom edge.
        if (r.floor && b.y + kRadius + b.vy >= r.bottom) b.vy *= kFloorRebound;
        if (b.x - kRadius + b.vx <= r.left || b.x + kRadius + b.vx >= r.right) b.vx *= kWallRebound;

        if (b.vx > -kDeadZone && b.vx < kDeadZone) b.vx = 0;
        if (b.vy > -kDeadZone && b.vy < kDeadZone) b.vy = 0;
        if (b.vx > kMoveThreshold || b.vx < -kMoveThreshold) b.x += b.vx;
        if (b.vy > kMoveThreshold || b.vy < -kMoveThreshold) b.y += b.vy;
    }
}

void BallPile::load(std::span<Clip* const> view) {
    clips.assign(view.begin(), view.end());
    balls.clear();
    for (const Clip* c : clips) balls.push_back({c->x, c->y, c->vx, c->vy});
}

void BallPile::show() const {
    for (size_t i = 0; i < balls.size() && i < clips.size(); ++i) {
        Clip& c = *clips[i];
        c.x = balls[i].x;
        c.y = balls[i].y;
        c.vx = balls[i].vx;
        c.vy = balls[i].vy;
    }
}

}  // namespace vx
