#pragma once
// A level set up on plain state: the logical state of one attempt as the level set-up leaves
// it (`actions::startState`), played with the game's own action logic, with no scene and no
// timing.
//
//     PlayState s = startState(44);
//     play(s, 3);                    // a dip in pot slot 3, as a press and its action run it
//     EXPECT_TRUE(accepted(s));

#include <gtest/gtest.h>

#include <cstdint>

#include "rules/actions.h"

namespace vx::test {

using actions::Outcome;
using actions::PlayState;

// Runs one action that the game takes whole: a code it refuses, a re-press of a worn tool, a
// take-off with nothing worn and a code the level has no button for fail the test.
inline Outcome play(PlayState& s, int32_t code) {
    const Outcome o = actions::act(s, code);
    EXPECT_TRUE(o == Outcome::Done || o == Outcome::BallBreak)
        << "level " << s.lvl << " did not take action " << code;
    return o;
}

}  // namespace vx::test
