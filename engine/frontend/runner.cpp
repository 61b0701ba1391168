#include "engine/frontend/runner.h"

#include "engine/app/app_info.h"
#include "engine/app/run_report.h"
#include "engine/core/world.h"
#include "engine/frontend/window.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

#include <cstdio>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void ReportEnd(const World& w) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "run-end frames=%ld t=%.2f", w.clock().frameCount,
                  w.clock().unscaledTime);
    RunReport::Line(buf);
}

} // namespace

int Run(const RunOptions& o, const RunHooks& hooks) {
    RunReport::SetPrint(true);
    if (!o.dataDir.empty())
        Application::SetDataPath(o.dataDir);
    Random::SeedAll(o.seedGiven ? o.seed : 1);
    Application::SetHeadless(o.headless);

    World world;
    world.sceneLoaded.Add([](Scene& s) {
        RunReport::Line("scene index=" + std::to_string(s.buildIndex) + " name=" + s.name);
    });
    if (hooks.setup)
        hooks.setup(world, o);

    bool shotDone = o.screenshot.empty();
    int code = 0;
    auto takeShot = [&] {
        if (shotDone || world.clock().unscaledTime + 1e-6 < o.screenshotAt)
            return;
        shotDone = true;
        if (!hooks.screenshot) {
            Log::Error("--screenshot: no renderer is available in this build");
            code = 1;
            return;
        }
        if (!hooks.screenshot(world, o.screenshot)) {
            Log::Error("--screenshot: could not write " + o.screenshot);
            code = 1;
        }
    };

    if (o.headless) {
        const long maxFrames = o.seconds ? static_cast<long>(*o.seconds * 60.0 + 0.5) : -1;
        while (maxFrames < 0 || world.clock().frameCount < maxFrames) {
            world.Frame(kFrame);
            if (hooks.afterFrame)
                hooks.afterFrame(world);
            takeShot();
            if (Application::QuitRequested())
                break;
            if (hooks.done && hooks.done(world))
                break;
            if (maxFrames < 0 && o.screenshot.empty() && !hooks.done)
                break;
        }
        if (!shotDone)
            takeShot();
    } else {
        code = RunWindow(world, o, hooks);
    }
    world.SendApplicationQuit();
    ReportEnd(world);
    if (code == 0 && hooks.exitCode)
        code = hooks.exitCode();
    return code;
}

} // namespace engine
