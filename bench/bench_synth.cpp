// What the game's sounds cost to make: the fourteen effects (made when the audio opens) and
// each song (made on the audio's worker when first asked for).
#include <benchmark/benchmark.h>

#include "shell/sounds.h"

namespace {

void BM_SynthEffects(benchmark::State& state) {
    for (auto _ : state)
        for (const vx::synth::SoundDef& d : vx::gameSoundBook())
            if (!d.song) benchmark::DoNotOptimize(vx::synth::render(d));
}
BENCHMARK(BM_SynthEffects)->Unit(benchmark::kMillisecond);

void BM_SynthSong(benchmark::State& state, const char* name) {
    const vx::synth::SoundDef* d = vx::synth::find(vx::gameSoundBook(), name);
    for (auto _ : state) benchmark::DoNotOptimize(vx::synth::render(*d));
}
BENCHMARK_CAPTURE(BM_SynthSong, intro, "sample_intro")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthSong, game, "sample_song")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthSong, end, "sample_endsong")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
