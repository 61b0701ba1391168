/*
 * Takes a run from its options to a process exit code. Run first proves that there is a display
 * (windowed runs only) and that the data folder takes a log file, then seeds the random numbers
 * and lets the setup hook fill the world. A headless run steps the world here at a fixed 1/60 s;
 * otherwise RunWindow owns the loop. Both ways meet again at the quit message, the end report and
 * the exit code.
 */
#include "engine/frontend/runner.h"

#include "engine/app/app_info.h"
#include "engine/app/run_report.h"
#include "engine/core/world.h"
#include "engine/frontend/window.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void ReportEnd(const World& w) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "run-end frames=%ld t=%.2f", w.clock().frameCount,
                  w.clock().unscaledTime);
    RunReport::Line(buf);
}

// Every log line of the run, information included, in the data folder: the
// place to look when standard error showed only warnings and errors.
class LogFile {
public:
    static constexpr const char* kName = "twinfold.log";

    // Empty `why` when the file is open; the data folder cannot be written otherwise.
    explicit LogFile(const std::filesystem::path& dir, std::string& why) {
        // The error_code overload reports failure through its result instead of throwing, so a bad
        // path also ends up in `why`.
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) {
            why = "it cannot be created";
            return;
        }
        const auto file = dir / kName;
        // O_TRUNC starts each run with an empty log, and O_NOFOLLOW makes the open fail when the
        // log's name is a symbolic link.
        const int fd =
            ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Once fdopen succeeds the stream owns the descriptor and fclose closes both; only when
        // fdopen fails must the descriptor be closed by hand.
        if (fd < 0 || !(out_ = ::fdopen(fd, "w"))) {
            why = std::string("cannot write ") + file.string() + ": " + std::strerror(errno);
            if (fd >= 0)
                ::close(fd);
            return;
        }
        // The sink holds `this`, so the object must stay where it is (copying is deleted) and the
        // destructor must remove the sink before it closes the file.
        sink_ = Log::AddSink([this](const LogLine& line) {
            std::lock_guard lock(mutex_);
            std::fprintf(out_, "%s%s\n", Log::Prefix(line.level), line.text.c_str());
            // Flushing line by line keeps what was logged if the process dies later.
            std::fflush(out_);
        });
    }
    ~LogFile() {
        if (sink_ >= 0)
            Log::RemoveSink(sink_);
        if (out_)
            std::fclose(out_);
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    std::mutex mutex_;
    std::FILE* out_ = nullptr;
    int sink_ = -1;
};

} // namespace

int Run(const RunOptions& o, const RunHooks& hooks) {
    RunReport::SetPrint(true);
    if (!o.dataDir.empty())
        Application::SetDataPath(o.dataDir);
    Log::SetEchoInfo(o.verbose);
    if (!o.headless && !DisplayAvailable())
        return 1;
    // Nothing is played when nothing could be saved.
    std::string why;
    const auto dataPath = Application::DataPath();
    // Declared before the world and so destroyed after it: lines logged while the world is torn
    // down still reach the file.
    LogFile logFile(dataPath, why);
    if (!why.empty()) {
        Log::Error("twinfold: the data folder " + dataPath.string() + " cannot be used (" + why +
                   "); nothing would be saved, so the run stops");
        return 1;
    }
    // Without a given seed the run uses 1, so plain runs draw the same numbers. seedGiven tells an
    // explicit 0 from the default 0.
    Random::SeedAll(o.seedGiven ? o.seed : 1);
    Application::SetHeadless(o.headless);

    World world;
    // Added before setup, which starts scene 0, so that the first load is reported too.
    world.sceneLoaded.Add([](Scene& s) {
        RunReport::Line("scene index=" + std::to_string(s.buildIndex) + " name=" + s.name);
    });
    if (hooks.setup)
        hooks.setup(world, o);

    bool shotDone = o.screenshot.empty();
    int code = 0;
    auto takeShot = [&] {
        // The small tolerance absorbs rounding in the summed frame times, which can end just under
        // the requested second.
        if (shotDone || world.clock().unscaledTime + 1e-6 < o.screenshotAt)
            return;
        // Set before the attempt, so a failed screenshot is reported once and not retried each
        // frame.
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
        // Rounds to whole frames: 2 s gives 120, 0.01 s gives 1. -1 means no limit.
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
            // With no time limit, no screenshot to wait for and no done hook, only a quit request
            // could end the loop, so one frame is enough.
            if (maxFrames < 0 && o.screenshot.empty() && !hooks.done)
                break;
        }
        // Matters when the loop ran no frame at all, as with 0 seconds; the time check in takeShot
        // still applies.
        if (!shotDone)
            takeShot();
    } else {
        code = RunWindow(world, o, hooks);
    }
    world.SendApplicationQuit();
    ReportEnd(world);
    // An earlier failure keeps its code; the hook is asked only when everything so far succeeded.
    if (code == 0 && hooks.exitCode)
        code = hooks.exitCode();
    return code;
}

} // namespace engine
