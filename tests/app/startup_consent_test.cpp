// The real start-up path of a first windowed run, in process: the app's wiring on
// a fresh data folder, frames stepped by hand, a person who answers what is put to
// them. Consent is asked once.
#include "app/game_app.h"

#include "shell/loading.h"
#include "shell/panels/shell_views.h"

#include "engine/app/app_info.h"
#include "engine/app/run_report.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FirstRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tf-startup-" + std::to_string(std::random_device{}()));
        engine::Application::SetDataPath(dir_);
        engine::Application::SetHeadless(false); // nobody answers for the player
        engine::Log::SetEcho(false);
        engine::RunReport::SetPrint(false);
    }
    void TearDown() override {
        engine::Prefs::Shared().DeleteAll();
        engine::Application::Reset();
        engine::Log::SetEcho(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

// Every question on screen, each time one comes up: the loading scene's own popup
// and the consent platform's dialog.
struct Asked {
    std::vector<std::string> asks;
    bool popupUp = false, dialogUp = false;
    void Look(engine::World& w) {
        Loading* loading = Loading::Instance();
        engine::Object* popup = loading ? loading->GDPR_Popup.get() : nullptr;
        const bool popup_ = popup && popup->activeInHierarchy();
        auto* host = w.FindObjectOfType<Brimo::ConsentDialog>(true);
        engine::Object* dialog = host ? host->dialog.get() : nullptr;
        const bool dialog_ = dialog && dialog->activeInHierarchy();
        if (popup_ && !popupUp)
            asks.push_back("popup");
        if (dialog_ && !dialogUp)
            asks.push_back("dialog");
        popupUp = popup_;
        dialogUp = dialog_;
    }
};

TEST_F(FirstRun, AsksForConsentOnceAndGoesHome) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "declined");
        engine::Prefs::Shared().DeleteAll();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        engine::LogCapture log;
        engine::RunOptions options;
        app::GameApp app(options);
        engine::World world;
        app.Hooks().setup(world, options);
        Asked asked;
        bool home = false;
        int upFor = 0; // frames a question has been on screen; the player reads for 2 s
        // 5 s of the gate, then the answer, then the last 5.2 s of start-up.
        for (int frame = 0; frame < 60 * 40 && !home; ++frame) {
            world.Frame(1.0f / 60.0f);
            asked.Look(world);
            home = world.activeScene().buildIndex == Loading::kHomeScene;
            upFor = asked.dialogUp || asked.popupUp ? upFor + 1 : 0;
            if (upFor < 120)
                continue;
            if (asked.dialogUp)
                if (auto* host = world.FindObjectOfType<Brimo::ConsentDialog>(true))
                    accept ? host->Accept() : host->Decline();
            if (asked.popupUp)
                if (Loading* loading = Loading::Instance())
                    accept ? loading->OnUserClickAccept() : loading->OnUserClickCancel();
        }
        ASSERT_TRUE(home) << "start-up never reached home";
        EXPECT_EQ(asked.asks.size(), 1u) << ::testing::PrintToString(asked.asks);
        EXPECT_TRUE(engine::Prefs::Shared().HasKey(Loading::kConsentKey));
        EXPECT_EQ(engine::Prefs::Shared().GetInt(Loading::kConsentKey, -1), accept ? 0 : 1);
        // The platform put one question, and nothing else opened a form.
        const auto said = [&](std::string_view what) {
            return std::count_if(log.lines().begin(), log.lines().end(), [&](const auto& l) {
                return l.text.find(what) != std::string::npos;
            });
        };
        EXPECT_EQ(said("consent: asking the player"), 1);
        EXPECT_EQ(said("privacy-options form"), 0);
        // Home for a while: nothing asks again.
        for (int frame = 0; frame < 60 * 3; ++frame) {
            world.Frame(1.0f / 60.0f);
            asked.Look(world);
        }
        EXPECT_EQ(asked.asks.size(), 1u) << ::testing::PrintToString(asked.asks);
    }
}

} // namespace
