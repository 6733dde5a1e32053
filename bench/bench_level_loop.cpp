// The level loop's cost: one tick during a dip in the level with the most elements (every
// tick of the dip, submersion and redraw included), a whole hint row replayed tick by tick,
// and one whole idle tick of the real level scene waiting for the player.

#include <benchmark/benchmark.h>

#include "catalogue/levels.h"
#include "catalogue/solutions.h"
#include "rules/actions.h"
#include "support/harness.h"
#include "support/little_scene.h"

namespace {

using namespace vx;
using vx::test::PlayScene;

// The little level scene with sound effects off: the headless audio's log would grow without
// end and is not the game's cost.
struct QuietScene : PlayScene {
    QuietScene() { m.soundon = false; }
};

int32_t largestLevel() {
    int32_t best = 1;
    size_t most = 0;
    for (int32_t l = 1; l <= kLevelCount; ++l) {
        const LevelRecord* r = findLevelRecord(l);
        if (r && r->elements.size() > most) {
            most = r->elements.size();
            best = l;
        }
    }
    return best;
}

int32_t longestHintLevel() {
    int32_t best = 1;
    for (int32_t l = 1; l <= kLevelCount; ++l)
        if (solutions[static_cast<size_t>(l - 1)].size() >
            solutions[static_cast<size_t>(best - 1)].size())
            best = l;
    return best;
}

void BM_LevelLoopTickDuringDip(benchmark::State& state) {
    QuietScene s;
    Main& m = s.m;
    m.lvl = largestLevel();
    m.setup_Level();
    int64_t ticks = 0;
    for (auto _ : state) {
        m.level_solved = false;
        m.toolgekozen = false;
        m.pressAction(1);
        while (m.toolgekozen && !m.level_solved) {
            m.levelLoop();
            ++ticks;
        }
    }
    state.SetItemsProcessed(ticks);
    state.counters["level"] = m.lvl;
}
BENCHMARK(BM_LevelLoopTickDuringDip);

// The two busy ticks of a dip on their own: t 6 (under) and t 13 (paint and redraw).
void BM_LevelLoopDipTick(benchmark::State& state) {
    QuietScene s;
    Main& m = s.m;
    m.lvl = largestLevel();
    m.setup_Level();
    m.pressAction(1);
    while (m.movetotoolteller < 6) m.levelLoop();  // the pot's place is taken at t 0
    const auto t = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        m.movetotoolteller = t;
        m.toolgekozen = true;
        m.level_solved = false;
        m.levelLoop();
    }
    state.counters["level"] = m.lvl;
}
BENCHMARK(BM_LevelLoopDipTick)->Arg(6)->Arg(13)->Arg(9);

void BM_HintRowReplayed(benchmark::State& state) {
    QuietScene s;
    Main& m = s.m;
    m.lvl = longestHintLevel();
    int64_t ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m.setup_Level();
        actions::clearToolStack(m);
        m.vraagbezig = true;
        m.level_solved = false;
        m.toolgekozen = false;
        m.solindex = 0;
        m.solutionwacht = 0;
        m.level_action.clear();
        s.h.ticker.add("levelLoop", [] {});
        state.ResumeTiming();
        while (s.h.ticker.has("levelLoop")) {
            m.levelLoop();
            ++ticks;
        }
        s.h.ticker.remove("resetnahintLoop");
    }
    state.SetItemsProcessed(ticks);
    state.counters["level"] = m.lvl;
    state.counters["ticks_per_row"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HintRowReplayed);

// A whole tick (frames, handlers, frame actions) of the level with the most elements, entered
// and waiting for a press: nothing plays, so the tick should cost next to nothing (under 100 ns).
void BM_IdleLevelSceneTick(benchmark::State& state) {
    test::Harness h;
    h.game->soundon = false;
    h.game->startAtLevel(largestLevel());
    for (int i = 0; i < 60; ++i) h.ticker.tick(h.stage);  // entry and fade over
    h.stage.walkEveryClip = state.range(0) != 0;          // 1: visit every clip, for a ratio
    for (auto _ : state) h.ticker.tick(h.stage);
    state.counters["level"] = h.game->lvl;
    state.counters["handlers"] = static_cast<double>(h.ticker.installed().size());
}
BENCHMARK(BM_IdleLevelSceneTick)->ArgName("every_clip")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
