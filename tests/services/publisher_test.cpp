/*
 * Checks the static helpers of NuvraServices and FileServices: cleaning event names, telling
 * tablets from other screens, and text files kept inside the application's data folder. The first
 * two tests are plain tables of inputs and expected answers. The file tests share a fixture that
 * points the application's data path at a temporary folder for the length of one test, with a
 * second temporary folder standing for everything outside it.
 */
#include "services/publisher/nuvra_services.h"

#include "support/temp_dir.h"

#include "engine/app/app_info.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using Nuvra::FileServices;
using Nuvra::NuvraServices;

namespace {

TEST(NuvraServices, EventNamesAreCleanedOrRefused) {
    // The first name loses its outer blanks, its inner space becomes an underscore and its
    // capitals are lowered. A hyphen or a dot is not replaced but refuses the whole name, and a
    // name of blanks alone counts as not given.
    const std::pair<const char*, const char*> cases[] = {
        {"  Level Up  ", "level_up"}, {"Level-Up", "invalid_name"}, {"", "not_specified"},
        {"   ", "not_specified"},     {"Score 10", "score_10"},     {"a.b", "invalid_name"},
        {"ALREADY_ok", "already_ok"},
    };
    for (auto [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(NuvraServices::ValidateEventName(in), out);
    }
    EXPECT_TRUE(NuvraServices::IsContainWhiteSpace("a b"));
    EXPECT_FALSE(NuvraServices::IsContainWhiteSpace("ab"));
}

TEST(NuvraServices, TabletsByDiagonalSizeAndPlatform) {
    struct Case {
        int w, h;
        float dpi;
        const char* platform;
        bool tablet;
    };
    // Size is the pixel diagonal over dpi: 700 x 790 at 50 dpi is about 1055 / 50 = 21 inches, yet
    // the pixel floor still refuses it. A dpi of zero must answer false, not pass as an endless
    // diagonal.
    const Case cases[] = {
        {1080, 1920, 440, "Android", false}, // about 5 inches
        {1600, 2560, 320, "Android", true},  // about 9.4 inches
        {1600, 2560, 320, "iOS", true},      {1600, 2560, 320, "Linux", false},
        {700, 790, 50, "Android", false}, // a large diagonal, but under 800 pixels
        {1600, 2560, 0, "Android", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.platform);
        EXPECT_EQ(NuvraServices::IsTablet(c.w, c.h, c.dpi, c.platform), c.tablet);
    }
}

class PublisherFiles : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDataPath(data.path());
        engine::Log::SetEcho(false);
    }
    // The data path and the log echo are static state, so they are put back for tests that run
    // later in the same process.
    void TearDown() override {
        engine::Application::Reset();
        engine::Log::SetEcho(true);
    }
    tftest::TempDir data, outside;
};

TEST_F(PublisherFiles, WritesAppendsAndReadsInsideTheDataFolder) {
    EXPECT_EQ(FileServices::ReadContentFromTextFile("notes/log.txt"), "") << "missing: empty";
    // Nothing has created the notes folder yet, so this first write has to make it.
    ASSERT_TRUE(FileServices::WriteContentToTextFile("notes/log.txt", "a", false));
    ASSERT_TRUE(FileServices::WriteContentToTextFile("notes/log.txt", "b", true));
    EXPECT_EQ(FileServices::ReadContentFromTextFile("notes/log.txt"), "a\nb\n");
    // The second argument stands in for the end of every line, the last one too, hence the closing
    // bar.
    EXPECT_EQ(FileServices::ReadContentFromTextFile("notes/log.txt", "|"), "a|b|");
    ASSERT_TRUE(FileServices::WriteContentToTextFile(data.path() / "notes/log.txt", "c", false));
    EXPECT_EQ(FileServices::ReadContentFromTextFile("notes/log.txt", "|"), "c|")
        << "an absolute path inside the folder is the same file; replacing drops the old lines";
    EXPECT_EQ(NuvraServices::MediationConfigPath().parent_path(),
              data.path() / "1_Nuvra" / "Resources");
}

// Nothing is written, created or read outside the data folder.
TEST_F(PublisherFiles, PathsLeavingTheDataFolderAreRefused) {
    const fs::path secret = outside.path() / "secret.txt";
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // any path is tried.
    std::ofstream(secret) << "keep";
    fs::create_directory_symlink(outside.path(), data.path() / "link");
    // In the third path notes cancels one step up and the second step leaves the folder, so it
    // would land on x.txt beside it, which the last check looks for. The fourth has no dots at all
    // and leaves only through the symbolic link.
    const fs::path cases[] = {
        secret,
        "../" + outside.path().filename().string() + "/secret.txt",
        "notes/../../x.txt",
        "link/secret.txt",
        "",
        data.path(),
    };
    engine::LogCapture log;
    for (const fs::path& p : cases) {
        SCOPED_TRACE(p.string());
        EXPECT_FALSE(FileServices::WriteContentToTextFile(p, "lost", false));
        EXPECT_FALSE(FileServices::WriteContentToTextFile(p, "lost", true));
        EXPECT_EQ(FileServices::ReadContentFromTextFile(p), "");
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "outside the application's data folder"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "goes through a link"));
    std::ifstream in(secret);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "keep");
    EXPECT_FALSE(fs::exists(data.path().parent_path() / "x.txt"));
}

} // namespace
