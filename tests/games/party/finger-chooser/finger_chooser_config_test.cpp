/*
 * Checks how FingerChooserConfig::Load treats its JSON: a bad value or broken file leaves the
 * defaults and logs a line, while a good value replaces the default. Tests write
 * FingerChooser.json into a temporary directory that the fixture has made the asset root.
 */
#include "games/party/finger-chooser/finger_chooser_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

class FingerConfig : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes that run side by side out of each other's files.
        root_ =
            fs::temp_directory_path() / ("finger-config-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        engine::Assets::SetRoots({root_});
        engine::Log::SetEcho(false);
    }
    // Roots and echo are global, so they are put back for the tests that follow.
    void TearDown() override {
        engine::Assets::ResetRoots();
        engine::Log::SetEcho(true);
        fs::remove_all(root_);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // runs. Opening it also truncates the previous case's text.
    void Write(const std::string& text) { std::ofstream(root_ / "FingerChooser.json") << text; }
    fs::path root_;
};

TEST_F(FingerConfig, BadValuesKeepTheirDefaultsWithALogLine) {
    const FingerChooserConfig defaults;
    struct Case {
        const char* json;
        const char* logged;
    } cases[] = {
        {R"({"colors": []})", "'colors' is empty"},
        {R"({"colors": [[1, 0]]})", "'colors'"},
        {R"({"colors": "red"})", "'colors'"},
        {R"({"countdownDuration": -1})", "countdownDuration"},
        {R"({"chooserResults": [0, 2]})", "chooserResults"},
        {R"({"homograftResults": []})", "homograftResults"},
        {R"({"rankingResult": 1})", "rankingResult"},
        {R"({not json)", "FingerChooser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write(c.json);
        // A new capture per case, made before Load, so an earlier case's line cannot satisfy this
        // one.
        engine::LogCapture log;
        const FingerChooserConfig got = FingerChooserConfig::Load();
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(got.colors, defaults.colors);
        EXPECT_FALSE(got.colors.empty());
        EXPECT_EQ(got.countdownDuration, defaults.countdownDuration);
        EXPECT_EQ(got.chooserResults, defaults.chooserResults);
        EXPECT_EQ(got.homograftResults, defaults.homograftResults);
        EXPECT_EQ(got.rankingResult, defaults.rankingResult);
    }
}

TEST_F(FingerConfig, AuthoredValuesAreRead) {
    Write(R"({"colors": [[127.5, 127.5, 127.5]], "countdownDuration": 3, "chooserResults": [2, 4],
              "rankingResult": 3})");
    const FingerChooserConfig got = FingerChooserConfig::Load();
    ASSERT_EQ(got.colors.size(), 1u);
    // Channels are authored on a 0 to 255 scale: 127.5 / 255 is 0.5. With three channels given,
    // alpha becomes 1.
    EXPECT_EQ(got.colors[0], glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(got.countdownDuration, 3.0f);
    EXPECT_EQ(got.chooserResults, (std::vector<int>{2, 4}));
    EXPECT_EQ(got.rankingResult, 3);
}

} // namespace
