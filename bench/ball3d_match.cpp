// Headless bot matches of the 3D ball duels through the binary's own wiring: every
// frame of a seeded Bowling and Basketball match at Hard (monkey on the player's
// half), from match-start to match-end. Time is per frame (goal: well under a
// millisecond); "sim_per_wall" is simulated seconds per wall second.
#include "bench/app_harness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

// Each iteration is one whole match from a fresh start; its time is the mean frame.
void Ball3DMatch(benchmark::State& state, const std::string& game) {
    double frameSeconds = 0;
    long frames = 0, matches = 0;
    for (auto _ : state) {
        bench_app::AppRun run(bench_app::BotMatch(game));
        long matchFrames = 0;
        const double seconds = bench_app::TimeMatchFrames(run, matchFrames, [](long) {});
        if (seconds < 0) {
            state.SkipWithError("the match did not start");
            return;
        }
        state.SetIterationTime(seconds / static_cast<double>(std::max(1L, matchFrames)));
        frameSeconds += seconds;
        frames += matchFrames;
        ++matches;
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(matches);
    state.counters["frame_us"] = frameSeconds / static_cast<double>(std::max(1L, frames)) * 1e6;
    state.counters["sim_per_wall"] =
        frameSeconds > 0 ? static_cast<double>(frames) * bench_app::kFrame / frameSeconds : 0;
}

void BM_Ball3DMatchBowling(benchmark::State& state) {
    Ball3DMatch(state, "Bowling");
}
BENCHMARK(BM_Ball3DMatchBowling)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Ball3DMatchBasketball(benchmark::State& state) {
    Ball3DMatch(state, "Basketball");
}
BENCHMARK(BM_Ball3DMatchBasketball)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
