/*
 * Checks which addresses the application agrees to open, where its data folder ends up and what it
 * reports by default. Application keeps its state in static functions, so the fixture resets it
 * around each test. The folder tests work inside a temporary directory and change environment
 * variables through ScopedEnv, which undoes the change at the end of its scope.
 */
#include "engine/app/app_info.h"
#include "engine/log/log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;
using engine::Application;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive this object; the tests pass
    // literals. A null value removes the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the write, because setenv may invalidate what getenv
        // returned. No stored value means the variable was unset, which differs from being empty.
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class AppInfoTest : public ::testing::Test {
protected:
    // Reset on both sides keeps settings from an earlier test out of this one and leaves none
    // behind. The second reset runs before tmp is destroyed.
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
    tftest::TempDir tmp;
};

} // namespace

TEST_F(AppInfoTest, OpenUrlAcceptsOnlyWebAndMailSchemes) {
    const struct {
        std::string url;
        bool opened;
    } cases[] = {
        {"https://example.com/static/twinfold/tutorial/a%20b.mp4", true},
        {"http://example.com", true},
        {"HTTPS://Example.com", true},
        {"mailto:support@example.com?subject=Hi", true},
        {"", false},
        {"example.com", false},
        {"https:", false},
        {"https://", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://share#Intent;end", false},
        {"ftp://example.com", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
    };
    Application::SetHeadless(true);
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.opened);
        if (c.opened) {
            EXPECT_TRUE(log.Contains(LogLevel::Info, "open url: " + c.url));
        } else {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "open url refused"));
            // One case has a newline inside the address, and the refusal must not copy it raw into
            // the log.
            EXPECT_FALSE(log.Contains("\n"));
        }
    }
}

TEST_F(AppInfoTest, DataPathFollowsXdgThenHomeAndIsCreated) {
    const struct {
        const char* xdg;
        fs::path expected;
    } cases[] = {
        {"XDG", tmp.path() / "xdg" / "twinfold"},
        {nullptr, tmp.path() / "home" / ".local" / "share" / "twinfold"},
        {"relative/dir", tmp.path() / "home" / ".local" / "share" / "twinfold"},
    };
    // A named string, because the loop passes its c_str() and the buffer must stay alive.
    const std::string xdg = (tmp.path() / "xdg").string();
    ScopedEnv home("HOME", (tmp.path() / "home").c_str());
    for (auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // "XDG" in the table stands for the absolute temporary path; other values are used as they
        // are. The relative one must be ignored, which leads to the folder under HOME.
        ScopedEnv env("XDG_DATA_HOME", c.xdg && std::string(c.xdg) == "XDG" ? xdg.c_str() : c.xdg);
        // Comes after the environment is set, so that DataPath answers from the new values and not
        // from the previous case.
        Application::Reset();
        EXPECT_EQ(Application::DataPath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(AppInfoTest, DataPathOverrideIsCreatedAndFailureIsLogged) {
    Application::SetDataPath(tmp.path() / "custom" / "data");
    EXPECT_EQ(Application::DataPath(), tmp.path() / "custom" / "data");
    EXPECT_TRUE(fs::is_directory(tmp.path() / "custom" / "data"));

    // An ordinary file where a parent folder is needed makes creating the data folder fail.
    std::ofstream(tmp.path() / "file") << "x";
    Application::SetDataPath(tmp.path() / "file" / "data");
    // Capture starts after SetDataPath, so the error has to come from DataPath, which still
    // returns the requested path.
    LogCapture log;
    EXPECT_EQ(Application::DataPath(), tmp.path() / "file" / "data");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "data folder"));
}

TEST_F(AppInfoTest, DefaultsForAHeadlessOfflineRun) {
    EXPECT_EQ(Application::Version(), "0.1.0");
    EXPECT_EQ(Application::Platform(), "Linux");
    EXPECT_EQ(Application::ScreenWidth(), 1080);
    EXPECT_EQ(Application::ScreenHeight(), 1920);
    EXPECT_EQ(Application::Dpi(), 420.0f);
    EXPECT_FALSE(Application::InternetReachable());
    EXPECT_TRUE(Application::Headless());
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    // Quit only raises a flag here; the process goes on and the test continues.
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    LogCapture log;
    // A zero width is refused with a warning and the earlier width stays.
    Application::SetScreenSize(0, 100);
    EXPECT_EQ(Application::ScreenWidth(), 1080);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "screen size"));
}
