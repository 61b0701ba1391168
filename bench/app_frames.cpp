// Real frames of the app rendered offscreen at 1080 x 1920 on the software
// renderer (what --screenshot uses), through the binary's own wiring: home, one
// match of each kind (ball: Air Hockey, board: Tic Tac Toe, party: Finger Chooser
// and Spin Wheel, reflex: Sumo, arcade: Tanks), the result screen, and home's
// entrance. Each benchmark starts the app, plays headless to its moment without
// drawing, then times a fixed run of frames with drawing on; a few frames first
// fill the caches. Time is a whole frame; "render_ms" is its drawing phase and "sim_ms"
// the rest. Goal: every scene within 8.3 ms. With TF_BENCH_SHOTS=DIR set, each
// benchmark also writes DIR/<scene>.png of its first timed scene, to see
// what was measured.
//
// BM_RenderedMatch/<game> plays a whole seeded bot match with every frame drawn,
// through the result screen until the run would end, and reports the process's
// peak resident size ("max_rss_mb"; goal under 150 MB). The peak is the
// process's, so run one at a time: --benchmark_filter=RenderedMatch/Sumo.
#include "bench/app_harness.h"
#include "engine/render/render_system.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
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
    double renderSeconds = 0, totalSeconds = 0, resampled = 0, draws = 0;
    const engine::gfx::Renderer* renderer = engine::RenderSystem::Install(world).renderer();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        run.Frame();
        const auto t1 = Clock::now();
        resampled += static_cast<double>(renderer->Stats().resampled);
        draws += static_cast<double>(renderer->Stats().drawCalls);
        const double frame = std::chrono::duration<double>(t1 - t0).count();
        // The driver's own work after the frame counts as simulation.
        renderSeconds += std::chrono::duration<double>(t1 - renderStart).count();
        totalSeconds += frame;
        state.SetIterationTime(frame);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["render_ms"] = renderSeconds / frames * 1e3;
    state.counters["sim_ms"] = (totalSeconds - renderSeconds) / frames * 1e3;
    // Cache misses a frame: a steady scene should resample next to nothing.
    state.counters["resampled"] = resampled / frames;
    state.counters["draws"] = draws / frames;
}

std::vector<std::string> Tool(const std::string& game) {
    return {"--headless", "--game", game, "--rival", "one", "--monkey", "--seed", "1"};
}

// Home at rest, once the menu page's entrance (fade, cards and logo plates sliding
// in, about 2.6 s) is over; the entrance itself is measured apart.
const Moment kHome{{"--headless", "--seed", "1"}, "scene index=1", 3.5};
const Moment kHomeEntrance{{"--headless", "--seed", "1"}, "scene index=1", 0.2};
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
TF_APP_FRAMES(HomeEntrance, kHomeEntrance);
TF_APP_FRAMES(AirHockey, kAirHockey);
TF_APP_FRAMES(TicTacToe, kTicTacToe);
TF_APP_FRAMES(FingerChooser, kFingerChooser);
TF_APP_FRAMES(SpinWheel, kSpinWheel);
TF_APP_FRAMES(Sumo, kSumo);
TF_APP_FRAMES(Tanks, kTanks);
TF_APP_FRAMES(Result, kResult);

void RenderedMatch(benchmark::State& state, const char* game) {
    for (auto _ : state) {
        bench_app::AppRun run(bench_app::BotMatch(game));
        engine::World& world = run.world();
        if (!engine::RenderSystem::Install(world).CreateOffscreen(kWidth, kHeight)) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        world.renderEnabled = true;
        int frames = 0;
        const double seconds = bench_app::SecondsFor([&] {
            while (!run.Done() && run.Time() < 900) {
                run.Frame();
                ++frames;
            }
        });
        state.SetIterationTime(seconds);
        state.counters["frames"] = frames;
        state.counters["ms_per_frame"] = seconds / frames * 1e3;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

#define TF_RENDERED_MATCH(Scene, game)                                                             \
    void BM_RenderedMatch##Scene(benchmark::State& state) {                                        \
        RenderedMatch(state, game);                                                                \
    }                                                                                              \
    BENCHMARK(BM_RenderedMatch##Scene)                                                             \
        ->Name("BM_RenderedMatch/" #Scene)                                                         \
        ->Iterations(1)                                                                            \
        ->UseManualTime()                                                                          \
        ->Unit(benchmark::kSecond)

TF_RENDERED_MATCH(AirHockey, "Air Hockey");
TF_RENDERED_MATCH(Sumo, "Sumo");
TF_RENDERED_MATCH(PaintTheFloor, "Paint the Floor");

} // namespace
