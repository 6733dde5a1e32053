#pragma once
// Checks of a level as its set-up leaves it on a bound level scene.

#include <gtest/gtest.h>

#include <string>

#include "catalogue/elements.h"
#include "catalogue/level_setup.h"
#include "catalogue/levels.h"
#include "game/main.h"

namespace vx::test {

// Every part and child clip of a ball clip shows what the model holds: a frame the art lacks
// would be clamped and show up here.
inline void expectClipsFollowTheModel(const Ball& model, Clip& ball, const std::string& which) {
    for (int i = 0; i < kPartCount; ++i) {
        const Part p = static_cast<Part>(i);
        Clip& c = ball.child(std::string(partName(p)));
        EXPECT_EQ(c.shown, model.shown(p)) << which << " " << partName(p);
        EXPECT_EQ(c.currentFrame(), model.frame(p)) << which << " " << partName(p);
    }
    for (int i = 0; i < kPartChildCount; ++i) {
        const PartChild ch = static_cast<PartChild>(i);
        EXPECT_EQ(ball.child(std::string(childPath(ch))).currentFrame(), model.childFrame(ch))
            << which << " " << childPath(ch);
    }
}

// After the set-up of level lvl: both balls' clips follow their models, the label shows the
// record's, and every colour or plus pot shows its pot frame.
inline void expectSetUpOnScene(Main& m, int32_t lvl) {
    expectClipsFollowTheModel(m.bal, *m.scene.bal, "ball");
    expectClipsFollowTheModel(m.targetBal, *m.scene.targetBal, "target");
    EXPECT_EQ(m.scene.blad->currentFrame(), levelRecord(lvl).label);
    for (int k = 1; k <= kPotSlotCount; ++k) {
        const int32_t entry = potTableEntry(m.verfArray, k);
        if (isColourCode(entry) || entry == element::kPlus) {
            EXPECT_EQ(m.scene.verfPaint[static_cast<size_t>(k)]->currentFrame(), entry) << k;
        }
    }
}

}  // namespace vx::test
