// The per-tick walks of the display tree pass over clips that neither play nor have frame
// actions to run. Replaying every stored hint through the real level loop, the whole display
// tree is the same after every tick as when the walks visit every clip.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "support/harness.h"

namespace vx::test {
namespace {

// The first difference between two trees, as a path and the values that differ; empty when
// they are the same in everything that is drawn or read.
std::string difference(const Clip& a, const Clip& b, const std::string& path) {
    const std::string here = path + "/" + a.name();
    std::ostringstream d;
    if (a.name() != b.name() || a.children().size() != b.children().size()) d << " shape";
    if (a.currentFrame() != b.currentFrame())
        d << " frame " << a.currentFrame() << "/" << b.currentFrame();
    if (a.playing() != b.playing()) d << " playing";
    if (a.shown != b.shown || a.x != b.x || a.y != b.y || a.scaleX != b.scaleX ||
        a.scaleY != b.scaleY || a.rotation != b.rotation || a.alpha != b.alpha || a.text != b.text)
        d << " look";
    if (a.flags != b.flags) d << " flags";
    if (!d.str().empty()) return here + ":" + d.str();
    for (size_t i = 0; i < a.children().size(); ++i) {
        std::string k = difference(*a.children()[i], *b.children()[i], here);
        if (!k.empty()) return k;
    }
    return "";
}

struct Lockstep {
    Harness skipping, everyClip;
    Lockstep() { everyClip.stage.walkEveryClip = true; }
    void tick() {
        skipping.tick();
        everyClip.tick();
    }
    std::string difference() const {
        return test::difference(*skipping.stage.rootPtr(), *everyClip.stage.rootPtr(), "");
    }
};

TEST(StillClips, EveryHintReplayLeavesTheSameTreeAsTheFullWalkAfterEveryTick) {
    Lockstep run;
    for (int32_t n = 1; n <= kLevelCount; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        run.skipping.game->startAtLevel(n);
        run.everyClip.game->startAtLevel(n);
        for (int i = 0; i < 42; ++i) run.tick();
        ASSERT_TRUE(run.skipping.press("buttonhint"));
        ASSERT_TRUE(run.everyClip.press("buttonhint"));
        // Through the replay, the hint reset and into the handed-back level.
        int ticks = 0;
        for (; ticks < 5000 && !run.skipping.ticker.has("resetnahintLoop"); ++ticks) {
            run.tick();
            const std::string d = run.difference();
            ASSERT_EQ(d, "") << "after replay tick " << ticks;
        }
        ASSERT_LT(ticks, 5000);
        for (int i = 0; i < 80; ++i) {
            run.tick();
            ASSERT_EQ(run.difference(), "") << "after hint reset tick " << i;
        }
    }
}

// A level solved by the player's own presses: the solved sequence, the stars, the exit and the
// next level's entry (after level 10, the step to the interlude).
TEST(StillClips, ASolveTheExitAndTheNextEntryLeaveTheSameTreeAsTheFullWalk) {
    for (const int32_t n : {1, 10, 32, 79}) {
        SCOPED_TRACE("level " + std::to_string(n));
        Lockstep run;
        run.skipping.game->startAtLevel(n);
        run.everyClip.game->startAtLevel(n);
        for (int i = 0; i < 42; ++i) run.tick();
        auto step = [&](const std::string& what) {
            run.tick();
            ASSERT_EQ(run.difference(), "") << what;
        };
        for (const int32_t code : solutions[static_cast<size_t>(n - 1)]) {
            ASSERT_TRUE(run.skipping.press(buttonFor(code)));
            ASSERT_TRUE(run.everyClip.press(buttonFor(code)));
            for (int i = 0;
                 i < 60 && run.skipping.game->toolgekozen && !run.skipping.game->level_solved; ++i)
                step("action " + std::to_string(code) + " tick " + std::to_string(i));
        }
        ASSERT_TRUE(run.skipping.game->level_solved);
        for (int i = 0; i < 140; ++i) step("solved tick " + std::to_string(i));
        ASSERT_TRUE(run.skipping.press("buttonnext"));
        ASSERT_TRUE(run.everyClip.press("buttonnext"));
        for (int i = 0; i < 80; ++i) step("exit tick " + std::to_string(i));
    }
}

}  // namespace
}  // namespace vx::test
