#pragma once
// The booted home scene with the shell's visible panels, and a finger that taps
// interface elements where they are drawn.
#include "shell/shell_fixture.h"

#include "shell/home/home_pages.h"
#include "shell/panels/choose_bot_panel.h"
#include "shell/panels/choose_rival_panel.h"
#include "shell/panels/home_panel.h"
#include "shell/panels/in_game_panel.h"
#include "shell/panels/result_panel.h"
#include "shell/panels/shell_panels.h"
#include "shell/panels/shell_views.h"

#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "platform/web/scripted_web_client.h"
#include "services/ads/ads_error_popup.h"
#include "services/ads/popup_premium_game.h"
#include "services/revive/revival_bot_mode.h"

namespace shell_test {

inline constexpr const char* kTutorialOrigin = "https://tutorials.example.org";

class PanelsWorld : public ShellEnv {
protected:
    void SetUp() override {
        ShellEnv::SetUp();
        world_.emplace();
        world_->AddSystem<engine::AudioSystem>();
        Brimo::RegisterShellTemplates(*world_);
        Brimo::ShellPanelsConfig config;
        config.web = &web;
        config.tutorialOrigin = kTutorialOrigin;
        Brimo::RegisterShellPanels(*world_, config);
        world_->RegisterTemplate("TestDuel", [this](engine::World&, engine::Object& root) {
            root.AddComponent<RecordingGame>(rec);
        });
        Brimo::RegisterShellScenes(*world_);
        ads.Attach(*world_);
        BeforeBoot();
        world_->LoadScene(1);
        Run(0.3f);
        manager = Brimo::BrimoManager::Instance();
        hub = Brimo::UIManagerBrimo::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(hub, nullptr);
        home = Find<Brimo::HomePanel>();
        rival = Find<Brimo::ChooseRivalPanel>();
        bot = Find<Brimo::ChooseBotPanel>();
        bar = Find<Brimo::InGamePanel>();
        result = Find<Brimo::ResultPanel>();
        countdown = Find<Brimo::CountdownPanel>();
        loadingBar = hub->loadingModeGamePanel.get();
        ASSERT_TRUE(home && rival && bot && bar && result && countdown && loadingBar);
    }
    void TearDown() override {
        engine::Time::setTimeScale(1.0f);
        world_.reset();
        ShellEnv::TearDown();
    }

    // Last chance to change the stores and records before the home scene boots.
    virtual void BeforeBoot() {}

    template <class T> T* Find() const { return hub->object().GetComponentInChildren<T>(true); }
    engine::World& world() { return *world_; }
    void Run(float seconds) {
        const long frames = std::max(1L, std::lround(seconds / kFrame));
        for (long i = 0; i < frames; ++i)
            world_->Frame(kFrame);
    }
    // Presses and lifts a finger on the middle of what `c` draws.
    void Tap(const engine::Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->object().activeInHierarchy()) << c->object().name() << " is hidden";
        if (auto* ui = engine::ui::UiSystem::Current())
            ui->UpdateLayout();
        TapAt(engine::ui::RectOf(c->object()).screenRect().Center());
    }
    void TapAt(glm::vec2 p) {
        world_->input().Push({0, engine::PointerEvent::Down, p});
        world_->Frame(kFrame);
        world_->input().Push({0, engine::PointerEvent::Up, p});
        world_->Frame(kFrame);
        world_->Frame(kFrame);
    }
    static bool Shown(const engine::Component* c) { return c && c->object().activeInHierarchy(); }
    static bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
    // Opens the home's two-player page (the grid of duels), as its menu card does.
    void ShowDuels() {
        if (auto* pages = Jurn_HomePanel::Instance(); pages && !Shown(pages->homeTwoPlayer.get()))
            pages->Callback_OpenTwoPlayer.Invoke();
    }
    // The live card of the duel grid showing the catalogue entry `id`, if any (the
    // two-player page is opened for it).
    Brimo::ModeItem* CardFor(int id) {
        ShowDuels();
        for (auto* item :
             home->fancyGridView->object().GetComponentsInChildren<Brimo::ModeItem>(true))
            if (item->object().activeSelf() && item->_contactInfo.idPrefab == id)
                return item;
        return nullptr;
    }
    // Chooses an entry and starts it for two players, as the rival panel does.
    void StartMatch(int id, bool pvsP = true) {
        manager->currentMode = ModeGameSheet::Get(id);
        manager->PvsP = pvsP;
        manager->OnStartModeGame();
        Run(3.3f); // the loading bar, then the game's arrival
    }

    Recorder rec;
    platform::ScriptedWebClient web;
    std::optional<engine::World> world_;
    AdsProbe ads;
    Brimo::BrimoManager* manager = nullptr;
    Brimo::UIManagerBrimo* hub = nullptr;
    Brimo::HomePanel* home = nullptr;
    Brimo::ChooseRivalPanel* rival = nullptr;
    Brimo::ChooseBotPanel* bot = nullptr;
    Brimo::InGamePanel* bar = nullptr;
    Brimo::ResultPanel* result = nullptr;
    Brimo::CountdownPanel* countdown = nullptr;
    Jurn_LoadingModeGamePanel* loadingBar = nullptr;
};

} // namespace shell_test
