// Cost of one frame with N components updating, N routines waiting and N tweens
// running; the figure should grow linearly with N.
#include "engine/core/world.h"
#include "engine/tween/tween_engine.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

Routine Waiter() {
    for (;;) co_await WaitForSeconds{0.5f};
}

void BM_Frame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World world;
    std::vector<float> values(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Object* o = world.CreateObject("o");
        auto* s = o->AddComponent<Spinner>();
        s->StartRoutine(Waiter());
        float* v = &values[static_cast<size_t>(i)];
        tween::To(Getter<float>([v] { return *v; }), Setter<float>([v](float x) { *v = x; }), 100.0f, 1e6f);
    }
    world.Frame(1.0f / 60);
    for (auto _ : state) world.Frame(1.0f / 60);
    state.SetComplexityN(n);
}
BENCHMARK(BM_Frame)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)
    ->Complexity();

} // namespace
