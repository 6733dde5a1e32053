/*
 * Carries the unused part of a tick from call to call in integers, so rounding never builds up.
 */
#include "app/fixed_step.h"

#include <algorithm>

namespace vx::app {

FixedStep::FixedStep(uint64_t countsPerSecond, uint64_t start, int hz, int maxTicks)
    : freq_(countsPerSecond), last_(start), hz_(static_cast<uint64_t>(hz)), max_(maxTicks) {}

int FixedStep::advance(uint64_t now) {
    if (now > last_) acc_ += (now - last_) * hz_;
    last_ = std::max(last_, now);
    int n = 0;
    while (acc_ >= freq_ && n < max_) {
        acc_ -= freq_;
        ++n;
    }
    if (acc_ >= freq_) acc_ %= freq_;  // a stall: drop the backlog past the catch-up ticks
    return n;
}

// Rounds up: 1000 counts a second at 60 hz, with nothing accumulated, gives 1059 / 60 = 17.
uint64_t FixedStep::nextDue() const { return last_ + (freq_ - acc_ + hz_ - 1) / hz_; }

}  // namespace vx::app
