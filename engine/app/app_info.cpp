/*
 * Keeps one process-wide record of application settings and hands it out through static calls,
 * each locking g_mutex around its access. The data folder is worked out and created lazily by
 * DataPath, while the setters just store values. OpenURL checks the URL, then logs it when
 * headless or starts a detached process. The mutex is not recursive, so code holding it must not
 * call another Application method that locks.
 */
#include "engine/app/app_info.h"

#include "engine/log/log.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Reset assigns a fresh AppInfo, so these initialisers are also the values it returns to.
struct AppInfo {
    fs::path data_path; // empty: default, resolved on first use
    bool data_path_ready = false;
    int screen_width = 1080;
    int screen_height = 1920;
    float dpi = 420.0f;
    bool internet = false;
    bool headless = true;
    bool quit = false;
    int target_fps = 60;
    int sleep_timeout = Application::kSystemSetting;
};

std::mutex g_mutex;

// Hands out a bare reference, so callers hold g_mutex for as long as they use it.
AppInfo& Info() {
    static AppInfo info;
    return info;
}

// Tries an absolute XDG_DATA_HOME, then HOME, then the password database, then the temp folder.
// With XDG_DATA_HOME=data and HOME=/srv/game the result is /srv/game/.local/share/twinfold.
fs::path DefaultDataPath() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "twinfold";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* pw = ::getpwuid(::getuid()))
            home = pw->pw_dir;
    }
    if (home && *home)
        return fs::path(home) / ".local" / "share" / "twinfold";
    return fs::temp_directory_path() / "twinfold";
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values other than EOF, hence the cast for bytes of 0x80
    // and above.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Scheme allow-list plus no control characters or spaces, so the URL reaches
// xdg-open as one harmless argument.
bool IsOpenableUrl(const std::string& url) {
    for (char c : url) {
        // Unsigned, so a byte of 0x80 or more does not turn negative and count as a control
        // character.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == ' ')
            return false;
    }
    const auto colon = url.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string scheme = Lower(url.substr(0, colon));
    const std::string rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https")
        return rest.size() > 2 && rest.starts_with("//");
    if (scheme == "mailto")
        return !rest.empty();
    return false;
}

// A refused URL may hold line breaks; keep the log line one line.
std::string Printable(std::string s) {
    for (char& c : s) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            c = '?';
    }
    return s;
}

// Double fork: the child exits at once so we reap it without waiting for the
// browser, and the grandchild (xdg-open) is adopted by init.
bool Launch(const std::string& url) {
    // execvp takes non-const pointers, so these are writable copies. They are built before the
    // fork because allocating in the child of a threaded process can deadlock on a heap lock
    // another thread held.
    std::string prog = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    // Close-on-exec drops this descriptor in xdg-open, while the dup2 copies stay open because
    // they do not inherit the flag.
    const int devnull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t child = ::fork();
    if (child < 0) {
        if (devnull >= 0)
            ::close(devnull);
        return false;
    }
    // Both forked processes leave through _exit, so exit handlers do not run and stdio buffers
    // copied from the parent are not flushed a second time.
    if (child == 0) {
        if (::fork() == 0) {
            // Keep stdout clean: it carries the run report.
            if (devnull >= 0) {
                ::dup2(devnull, STDIN_FILENO);
                ::dup2(devnull, STDOUT_FILENO);
            }
            ::execvp(argv[0], argv);
            ::_exit(127);
        }
        ::_exit(0);
    }
    if (devnull >= 0)
        ::close(devnull);
    int status = 0;
    // A signal can interrupt the wait; without the retry the child could stay behind as a zombie.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Tells only that the first fork worked; how xdg-open fares is not visible from here.
    return true;
}

} // namespace

fs::path Application::DataPath() {
    std::lock_guard lock(g_mutex);
    AppInfo& info = Info();
    // The default is stored once found, so later changes to the environment have no effect until
    // the path is reset or set to empty.
    if (info.data_path.empty())
        info.data_path = DefaultDataPath();
    if (!info.data_path_ready) {
        std::error_code ec;
        fs::create_directories(info.data_path, ec);
        if (ec)
            Log::Error("app: cannot create data folder " + info.data_path.string() + ": " +
                       ec.message());
        // After a failure this stays false, so the next call tries again; the path is returned
        // either way.
        info.data_path_ready = !ec;
    }
    return info.data_path;
}

// Creates nothing itself; clearing the ready flag makes the next DataPath call do it. An empty
// path brings back the default.
void Application::SetDataPath(const fs::path& path) {
    std::lock_guard lock(g_mutex);
    Info().data_path = path;
    Info().data_path_ready = false;
}

std::string Application::Version() {
    return "0.1.0";
}
std::string Application::Platform() {
    return "Linux";
}

int Application::ScreenWidth() {
    std::lock_guard lock(g_mutex);
    return Info().screen_width;
}

int Application::ScreenHeight() {
    std::lock_guard lock(g_mutex);
    return Info().screen_height;
}

void Application::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("app: ignored screen size " + std::to_string(width) + " x " +
                     std::to_string(height));
        return;
    }
    std::lock_guard lock(g_mutex);
    Info().screen_width = width;
    Info().screen_height = height;
}

float Application::Dpi() {
    std::lock_guard lock(g_mutex);
    return Info().dpi;
}

void Application::SetDpi(float dpi) {
    // Written as a negation so that NaN, which fails each comparison, is refused too.
    if (!(dpi > 0.0f)) {
        Log::Warning("app: ignored dpi " + std::to_string(dpi));
        return;
    }
    std::lock_guard lock(g_mutex);
    Info().dpi = dpi;
}

bool Application::InternetReachable() {
    std::lock_guard lock(g_mutex);
    return Info().internet;
}

void Application::SetInternetReachable(bool reachable) {
    std::lock_guard lock(g_mutex);
    Info().internet = reachable;
}

bool Application::Headless() {
    std::lock_guard lock(g_mutex);
    return Info().headless;
}

void Application::SetHeadless(bool headless) {
    std::lock_guard lock(g_mutex);
    Info().headless = headless;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("open url refused: " + Printable(url));
        return false;
    }
    // Headless releases the lock before returning, so the logging and the fork below run without
    // it.
    if (Headless()) {
        Log::Info("open url: " + url);
        return true;
    }
    if (!Launch(url)) {
        Log::Error("open url failed: " + url);
        return false;
    }
    return true;
}

void Application::Quit() {
    std::lock_guard lock(g_mutex);
    Info().quit = true;
}

bool Application::QuitRequested() {
    std::lock_guard lock(g_mutex);
    return Info().quit;
}

int Application::TargetFrameRate() {
    std::lock_guard lock(g_mutex);
    return Info().target_fps;
}

void Application::SetTargetFrameRate(int fps) {
    std::lock_guard lock(g_mutex);
    Info().target_fps = fps;
}

int Application::SleepTimeout() {
    std::lock_guard lock(g_mutex);
    return Info().sleep_timeout;
}

void Application::SetSleepTimeout(int timeout) {
    std::lock_guard lock(g_mutex);
    Info().sleep_timeout = timeout;
}

void Application::Reset() {
    std::lock_guard lock(g_mutex);
    Info() = AppInfo{};
}

} // namespace engine
