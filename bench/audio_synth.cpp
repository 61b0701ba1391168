// Start-up cost of the clip library (lengths only: clips render lazily), the cost
// of rendering every clip (what the worker thread does behind a window), and the
// per-frame cost of the mixer with many voices.
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"
#include "engine/audio/recipe.h"
#include "engine/audio/synth.h"
#include "engine/log/log.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace engine::audio;

namespace {

void BM_LibraryInit(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        ClipLibrary lib;
        lib.InitFromText(BuiltInRecipes(), "bench");
        benchmark::DoNotOptimize(lib.size());
    }
}
BENCHMARK(BM_LibraryInit)->Unit(benchmark::kMillisecond);

void BM_LibraryRenderAll(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        ClipLibrary lib;
        lib.InitFromText(BuiltInRecipes(), "bench");
        for (const auto& name : lib.Names())
            benchmark::DoNotOptimize(lib.Get(name)->samples().data());
    }
}
BENCHMARK(BM_LibraryRenderAll)->Unit(benchmark::kMillisecond);

void BM_SynthesizeMusic(benchmark::State& state) {
    auto recipes = ParseRecipes(BuiltInRecipes(), "bench");
    auto music = std::find_if(recipes->begin(), recipes->end(),
                              [](const Recipe& r) { return r.name == "home_music"; });
    for (auto _ : state)
        benchmark::DoNotOptimize(Synthesize(*music).frames());
}
BENCHMARK(BM_SynthesizeMusic)->Unit(benchmark::kMillisecond);

void BM_HeadlessUpdate(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto clip = std::make_shared<const Clip>("c", std::vector<float>(44100, 0.1f));
    Mixer mixer;
    mixer.Init(true);
    for (int i = 0; i < state.range(0); ++i)
        mixer.Play(clip, 1.0f, 1.0f, true);
    for (auto _ : state)
        mixer.Update(1.0f / 60.0f);
}
BENCHMARK(BM_HeadlessUpdate)->Arg(8)->Arg(64)->Arg(128);

} // namespace
