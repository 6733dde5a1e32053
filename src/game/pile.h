#pragma once
// The falling-ball pile: big balls that drop from above the screen, bounce and settle on the
// bottom edge while a floor holds them, push each other apart, rebound from two side walls and
// fall out of view once the floor goes. The title intro drops ten of them, the milestone
// interlude ten to a hundred. The arithmetic runs on plain balls (position and speed, scene
// units, y downwards); the screen's ball clips are only its view.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/display.h"

namespace vx {

struct PileBall {
    double x = 0, y = 0;
    double vx = 0, vy = 0;
};

// What differs between the screens that run a pile, for one tick.
struct PileRules {
    double left = -320, right = 320;  // the side walls
    double bottom = 0;                // the bottom edge: H
    bool floor = true;                // the floor at the bottom edge holds the balls
    bool parkBelow = false;           // a ball at or below the bottom edge is parked at 2H
};

// The pile's constants, the same on every screen.
namespace pile {
inline constexpr double kRadius = 80;  // two balls touch below a centre distance of 160
inline constexpr double kDamp = 0.97;
inline constexpr double kGravity = 2;
inline constexpr double kPushShare = 0.5;
inline constexpr double kFloorRebound = -0.2;
inline constexpr double kWallRebound = -0.5;
inline constexpr double kDeadZone = 0.3;     // a speed strictly inside +-0.3 becomes 0
inline constexpr double kMoveThreshold = 1;  // a speed moves its ball only beyond +-1
// Where a screen's bal0 starts its fall: this many units above the bottom edge.
inline constexpr int32_t kDropHeight = 1313;
}  // namespace pile

// One tick of the pile. The balls are stepped from the last to the first and written in
// place: ball i sees the balls after it already moved this tick and the ones before it not
// yet. Two balls whose predicted distance is 0 give each other no push (the push has no
// direction then).
void stepPile(std::span<PileBall> balls, const PileRules& rules);

// The balls of a screen with their clips as the view: the screen loads the model from the
// clips once, changes the model, and shows it on the clips after every change.
struct BallPile {
    std::vector<PileBall> balls;
    std::vector<Clip*> clips;

    // Binds the clips and takes each ball's position and speed from its clip.
    void load(std::span<Clip* const> view);
    void show() const;  // position and speed of every ball onto its clip
    void step(const PileRules& rules) {
        stepPile(balls, rules);
        show();
    }
    void clear() {
        balls.clear();
        clips.clear();
    }
};

}  // namespace vx
