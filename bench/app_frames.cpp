// Real frames of the app rendered offscreen at 1080 x 1920 on the software
// renderer (what --screenshot uses), through the binary's own wiring: home, one
// match of each kind (ball: Air Hockey, board: Tic Tac Toe, party: Finger Chooser
// and Spin Wheel, reflex: Sumo, arcade: Tanks) and the result screen. Each
// benchmark starts the app, plays headless to its moment without drawing, then
// times a fixed run of frames with drawing on; a few frames first fill the
// caches. Time is a whole frame; "render_ms" is its drawing phase and "sim_ms"
// the rest. Goal: every scene within 8.3 ms. With TF_BENCH_SHOTS=DIR set, each
// benchmark also writes DIR/<scene>.png of its first timed scene, to see
// what was measured.
#include "bench/app_harness.h"
#include "engine/render/render_system.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kWarmFrames = 10;
constexpr int kFrames = 60;

using Clock = std::chrono::steady_clock;

// Where the timed frames begin: after a report line, plus some seconds.
struct Moment {
    std::vector<std::string> args;
    const char* line;
    double after;
};

void AppFrames(benchmark::State& state, const Moment& moment, const char* name) {
    Clock::time_point renderStart;
    bench_app::AppRun run(moment.args);
    if (!run.RunUntilLine(moment.line, 900)) {
        state.SkipWithError((std::string("never reached ") + moment.line).c_str());
        return;
    }
    run.RunFor(moment.after);
    engine::World& world = run.world();
    if (!engine::RenderSystem::Install(world).CreateOffscreen(kWidth, kHeight)) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    world.renderEnabled = true;
    world.beforeRender.Add([&renderStart] { renderStart = Clock::now(); });
    for (int i = 0; i < kWarmFrames; ++i)
        run.Frame();
    if (const char* dir = std::getenv("TF_BENCH_SHOTS"))
        engine::RenderSystem::Install(world).Screenshot(world,
                                                        std::string(dir) + "/" + name + ".png");
    double renderSeconds = 0, totalSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        run.Frame();
        const auto t1 = Clock::now();
        const double frame = std::chrono::duration<double>(t1 - t0).count();
        // The driver's own work after the frame counts as simulation.
        renderSeconds += std::chrono::duration<double>(t1 - renderStart).count();
        totalSeconds += frame;
        state.SetIterationTime(frame);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["render_ms"] = renderSeconds / frames * 1e3;
    state.counters["sim_ms"] = (totalSeconds - renderSeconds) / frames * 1e3;
}

std::vector<std::string> Tool(const std::string& game) {
    return {"--headless", "--game", game, "--rival", "one", "--monkey", "--seed", "1"};
}

const Moment kHome{{"--headless", "--seed", "1"}, "scene index=1", 2.0};
// Past the countdown, in play.
const Moment kAirHockey{bench_app::BotMatch("Air Hockey"), "match-start", 5.0};
const Moment kTicTacToe{bench_app::BotMatch("Tic Tac Toe"), "match-start", 5.0};
const Moment kFingerChooser{Tool("Finger Chooser"), "match-start", 5.0};
const Moment kSpinWheel{Tool("Spin Wheel"), "match-start", 5.0};
const Moment kSumo{bench_app::BotMatch("Sumo"), "match-start", 5.0};
const Moment kTanks{bench_app::BotMatch("Tanks"), "match-start", 5.0};
// The result panel of the Air Hockey match, shown once the match has ended.
const Moment kResult{bench_app::BotMatch("Air Hockey"), "match-end", 1.2};

#define TF_APP_FRAMES(Name, moment)                                                                \
    void BM_AppFrame##Name(benchmark::State& state) {                                              \
        AppFrames(state, moment, #Name);                                                           \
    }                                                                                              \
    BENCHMARK(BM_AppFrame##Name)                                                                   \
        ->Iterations(kFrames)                                                                      \
        ->UseManualTime()                                                                          \
        ->Unit(benchmark::kMillisecond)

TF_APP_FRAMES(Home, kHome);
TF_APP_FRAMES(AirHockey, kAirHockey);
TF_APP_FRAMES(TicTacToe, kTicTacToe);
TF_APP_FRAMES(FingerChooser, kFingerChooser);
TF_APP_FRAMES(SpinWheel, kSpinWheel);
TF_APP_FRAMES(Sumo, kSumo);
TF_APP_FRAMES(Tanks, kTanks);
TF_APP_FRAMES(Result, kResult);

} // namespace
