#pragma once
// Real time to whole ticks.

#include <cstdint>

namespace vx::app {

// 60 ticks a second, and after a stall at most `maxTicks` at once (the rest of the backlog is
// dropped, so the game slows down rather than racing).
class FixedStep {
  public:
    FixedStep(uint64_t countsPerSecond, uint64_t start, int hz = 60, int maxTicks = 4);
    int advance(uint64_t now);  // ticks to run now
    // Counter value at which the next tick is due.
    uint64_t nextDue() const;

  private:
    uint64_t freq_, last_;
    uint64_t hz_;
    int max_;
    uint64_t acc_ = 0;  // in counts x hz, so one tick is exactly freq_ of them
};

}  // namespace vx::app
