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
    for (;;)
        co_await WaitForSeconds{0.5f};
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
        tween::To(Getter<float>([v] { return *v; }), Setter<float>([v](float x) { *v = x; }),
                  100.0f, 1e6f);
    }
    world.Frame(1.0f / 60);
    for (auto _ : state)
        world.Frame(1.0f / 60);
    state.SetComplexityN(n);
}
BENCHMARK(BM_Frame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

} // namespace

namespace {

// A scene-like tree: most components never update, a few do, and the one looked
// up sits last in hierarchy order.
struct Plain : Component {};
struct Marker : Component {};
struct Base : Component {
    virtual int value() const { return 1; }
};
struct Derived : Base {
    int value() const override { return 2; }
};
struct Ticker : Component {
    int ticks = 0;
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
};

// Builds n objects, eight children per node, two components each; one in eight
// updates.
void BuildTree(World& world, int n) {
    std::vector<Object*> nodes;
    nodes.push_back(world.CreateObject("root"));
    for (int i = 1; i < n; ++i) {
        Object* o = world.CreateObject("node", nodes[static_cast<size_t>((i - 1) / 8)]);
        o->AddComponent<Plain>();
        if (i % 8 == 0)
            o->AddComponent<Ticker>();
        else
            o->AddComponent<Marker>();
        nodes.push_back(o);
    }
    nodes.back()->AddComponent<Derived>();
}

// By the exact type, and by a base type (which must still find the derived one).
template <class T> void BM_FindObjectOfType(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World world;
    BuildTree(world, n);
    world.Frame(1.0f / 60);
    for (auto _ : state)
        benchmark::DoNotOptimize(world.FindObjectOfType<T>());
    state.SetComplexityN(n);
}
BENCHMARK_TEMPLATE(BM_FindObjectOfType, Derived)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FindObjectOfType, Base)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// A whole frame of the same tree (no routines, no tweens).
void BM_TreeFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World world;
    BuildTree(world, n);
    world.Frame(1.0f / 60);
    for (auto _ : state)
        world.Frame(1.0f / 60);
    state.SetComplexityN(n);
}
BENCHMARK(BM_TreeFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
