#pragma once
// The game binary's own wiring (app::GameApp and its hooks) run inside a benchmark,
// frame by frame, the way engine::Run drives it headless: the same options, the
// same seeding, 1/60 s frames on the simulated clock, a fresh data folder (a first
// start, as `--data-dir $(mktemp -d)`). The run report is kept, not printed, and
// the log is quiet so the figures stay readable.
#include "app/game_app.h"
#include "engine/app/app_info.h"
#include "engine/app/run_report.h"
#include "engine/core/world.h"
#include "engine/frontend/options.h"
#include "engine/frontend/runner.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace bench_app {

inline constexpr float kFrame = 1.0f / 60.0f;

class AppRun {
public:
    // `args` as on the command line, e.g. {"--headless", "--game", "Sumo", ...}.
    explicit AppRun(const std::vector<std::string>& args) {
        std::string error;
        auto parsed = engine::ParseOptions(args, error);
        if (!parsed) {
            std::fprintf(stderr, "bench: bad options: %s\n", error.c_str());
            std::exit(2);
        }
        options_ = *parsed;
        static int runs = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("tf-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        options_.dataDir = dir_.string();

        engine::Log::SetEcho(false);
        engine::Application::Reset();
        engine::RunReport::Clear();
        engine::RunReport::SetPrint(false);
        engine::Application::SetDataPath(dir_);
        engine::Random::SeedAll(options_.seedGiven ? options_.seed : 1);
        engine::Application::SetHeadless(options_.headless);
        app_ = std::make_unique<app::GameApp>(options_);
        hooks_ = app_->Hooks();
        world_ = std::make_unique<engine::World>();
        world_->sceneLoaded.Add([](engine::Scene& s) {
            engine::RunReport::Line("scene index=" + std::to_string(s.buildIndex) +
                                    " name=" + s.name);
        });
        hooks_.setup(*world_, options_);
    }
    ~AppRun() {
        world_->SendApplicationQuit();
        world_.reset();
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    engine::World& world() { return *world_; }

    // One frame of the run loop: the world's frame, then the app's driver.
    void Frame() {
        world_->Frame(kFrame);
        hooks_.afterFrame(*world_);
    }
    // A frame of the match being timed; never inlined, so a profiler can collect
    // just these (valgrind --toggle-collect='bench_app::AppRun::MatchFrame*').
    // The empty asm keeps it from ending in a jump the profiler would not see.
    [[gnu::noinline]] void MatchFrame() {
        Frame();
        asm volatile("" ::: "memory");
    }
    // The run would end here (2 s after the match ended, or a quit).
    bool Done() const { return engine::Application::QuitRequested() || hooks_.done(*world_); }
    double Time() const { return world_->clock().unscaledTime; }

    // Frames until a report line starting with `prefix` has been printed, or
    // false after `maxSeconds` of simulated time.
    bool RunUntilLine(std::string_view prefix, double maxSeconds) {
        while (!HasLine(prefix)) {
            if (Time() >= maxSeconds || engine::Application::QuitRequested())
                return false;
            Frame();
        }
        return true;
    }
    void RunFor(double seconds) {
        const double until = Time() + seconds;
        while (Time() + 1e-6 < until)
            Frame();
    }
    static bool HasLine(std::string_view prefix) {
        for (const auto& line : engine::RunReport::Lines())
            if (line.rfind(prefix, 0) == 0)
                return true;
        return false;
    }

private:
    engine::RunOptions options_;
    std::filesystem::path dir_;
    std::unique_ptr<app::GameApp> app_;
    engine::RunHooks hooks_;
    std::unique_ptr<engine::World> world_;
};

// Arguments of a seeded bot match at Hard with the monkey on the player's half.
inline std::vector<std::string> BotMatch(const std::string& game) {
    return {"--headless", "--game", game,       "--rival", "bot",
            "--level",    "hard",   "--monkey", "--seed",  "1"};
}

template <class F> double SecondsFor(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The frames of one match from match-start to match-end (or 900 s of play), each
// timed; `after(frames)` runs untimed after each. Seconds of those frames, or -1
// when the match did not start.
template <class F> double TimeMatchFrames(AppRun& run, long& frames, F&& after) {
    frames = 0;
    if (!run.RunUntilLine("match-start", 60))
        return -1;
    double seconds = 0;
    while (!AppRun::HasLine("match-end") && run.Time() < 900) {
        seconds += SecondsFor([&] { run.MatchFrame(); });
        ++frames;
        after(frames);
    }
    return seconds;
}

} // namespace bench_app
