#pragma once
// What the tests of the ball rules on a plain level share: the ball's parts by their names, a
// level's start state and one action played whole (support/plain_level.h). A test file opens
// `namespace vx::rule_play { namespace {` and has them all.

#include "support/plain_level.h"

namespace vx::rule_play {

using enum Part;
using actions::startState;
using test::play;
using test::PlayState;

}  // namespace vx::rule_play
