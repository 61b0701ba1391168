#pragma once
// Application information: version, platform, data folder, screen, reachability,
// opening a URL and the quit request. One process-wide record behind static calls.
#include <filesystem>
#include <string>

namespace engine {

class Application {
public:
    // Where saves and settings go. Default `$XDG_DATA_HOME/twinfold`, else
    // `~/.local/share/twinfold`; created on first use.
    static std::filesystem::path DataPath();
    static void SetDataPath(const std::filesystem::path& path);

    static std::string Version();  // "0.1.0"
    static std::string Platform(); // "Linux"

    // The logical screen in pixels (headless default 1080 x 1920, 420 dpi).
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    static float Dpi();
    static void SetDpi(float dpi);

    // Offline by default; the run loop or a test says otherwise.
    static bool InternetReachable();
    static void SetInternetReachable(bool reachable);

    // True until a front-end opens a window.
    static bool Headless();
    static void SetHeadless(bool headless);

    // Only http, https and mailto URLs are opened; others are refused with a log
    // line. Headless: logs "open url: <url>". Otherwise starts `xdg-open` without a
    // shell and without waiting for it. True when the URL was accepted.
    static bool OpenURL(const std::string& url);

    // Asks the run loop to stop after this frame.
    static void Quit();
    static bool QuitRequested();

    // Screen sleep: kNeverSleep keeps the screen on (a game held in both hands),
    // kSystemSetting (the default) leaves it to the system.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    static int TargetFrameRate(); // default 60
    static void SetTargetFrameRate(int fps);

    // Back to every default (a fresh run; tests).
    static void Reset();
};

} // namespace engine
