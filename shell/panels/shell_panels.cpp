/*
 * Registers the shell's panel templates and gives a canvas and a view to logic that has none.
 * Panel registers a canvas plus whatever its callback adds, Dress wraps a template registered
 * earlier, and a sceneLoaded listener treats objects that come with the loading and home scenes.
 * Most of the work sits in callbacks that run later, when a template is built or a scene loads, so
 * they hold copies of the config whose pointers must still be valid then. Templates to be dressed
 * must be registered beforehand, or Dress logs a warning and skips them.
 */
#include "shell/panels/shell_panels.h"

#include "shell/brimo_manager.h"
#include "shell/home/custom_home_panel.h"
#include "shell/loading.h"
#include "shell/panels/choose_bot_panel.h"
#include "shell/panels/choose_rival_panel.h"
#include "shell/panels/daily_reward_popup.h"
#include "shell/panels/home_panel.h"
#include "shell/panels/in_game_panel.h"
#include "shell/panels/panel_look.h"
#include "shell/panels/picker_wheel_popup.h"
#include "shell/panels/result_panel.h"
#include "shell/panels/settings_panel.h"
#include "shell/panels/shell_views.h"
#include "shell/panels/tournament_panel.h"
#include "shell/panels/video_tutorial_panel.h"
#include "shell/shell_templates.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "services/ads/ads_error_popup.h"
#include "services/ads/break_ads_manager.h"
#include "services/ads/popup_premium_game.h"
#include "services/rating/pop_up_ratings.h"

#include <functional>

namespace Brimo {
namespace {

using Extra = std::function<void(engine::Object&)>;

// The callback runs after the canvas is made, so its components join a root that already has one.
// It is called without a check, so it must not be empty, unlike the one given to Dress.
void Panel(engine::World& world, const char* name, int order, Extra add) {
    world.RegisterTemplate(name,
                           [order, add = std::move(add)](engine::World&, engine::Object& root) {
                               look::MakeRootCanvas(root, order);
                               add(root);
                           });
}

// Puts a canvas (and a view) around a template whose logic draws nothing itself.
void Dress(engine::World& world, const char* name, int order, Extra extra) {
    // Fetched before the same name is registered again below. Looking it up inside the new
    // callback would find the wrapper itself and recurse without end.
    engine::Template logic = world.GetTemplate(name);
    if (!logic) {
        engine::Log::Warning(std::string("RegisterShellPanels: no template ") + name +
                             " to dress; register the shell's templates first");
        return;
    }
    world.RegisterTemplate(name, [order, build = logic.build, extra = std::move(extra)](
                                     engine::World& w, engine::Object& root) {
        look::MakeRootCanvas(root, order);
        // The original build runs before the extra step, which can therefore check for components
        // the logic has already added.
        build(w, root);
        if (extra)
            extra(root);
    });
}

void DressLoadingScene(engine::World& world, const ShellPanelsConfig& config) {
    if (Loading* loading = world.FindObjectOfType<Loading>(true)) {
        engine::Object& root = loading->object();
        look::MakeRootCanvas(root, look::kHomeOrder);
        if (!root.GetComponent<LoadingScreenView>())
            root.AddComponent<LoadingScreenView>();
    }
    // The host made below survives scene changes, so a second visit to the loading scene finds the
    // existing dialog here and does not stack another.
    if (!config.consent || world.FindObjectOfType<ConsentDialog>(true))
        return;
    // Kept across scenes: the privacy options can be asked again from home.
    engine::Object* host = world.CreateObject("ConsentDialog");
    world.DontDestroyOnLoad(host);
    look::MakeRootCanvas(*host, look::kConsentOrder);
    // The platform is assigned after the component is added, so ConsentDialog::Awake must not rely
    // on it; Update and Answer check it for null.
    host->AddComponent<ConsentDialog>()->consent = config.consent;
}

// The break notice shows over the game, its bar and the revive popup.
void DressHomeScene(engine::World& world) {
    Jurn_BreakAdsManager* breaks = world.FindObjectOfType<Jurn_BreakAdsManager>(true);
    // A manager that already has a canvas is left alone, so loading home again adds no second one.
    if (breaks && !breaks->GetComponent<engine::ui::Canvas>())
        look::MakeRootCanvas(breaks->object(), look::kBreakNoticeOrder);
}

} // namespace

// Taken by value and copied into the callbacks that need it, since they run after this function
// has returned. The pointers inside are copied as pointers, so their targets stay the caller's to
// keep alive.
void RegisterShellPanels(engine::World& world, ShellPanelsConfig config) {
    Panel(world, kHomePanelTemplate, look::kHomeOrder,
          [](engine::Object& root) { root.AddComponent<HomePanel>(); });
    Panel(world, kChooseRivalPanelTemplate, look::kRivalOrder, [config](engine::Object& root) {
        auto* panel = root.AddComponent<ChooseRivalPanel>();
        panel->webClient = config.web;
        panel->tutorialOrigin = config.tutorialOrigin;
    });
    Panel(world, kChooseBotPanelTemplate, look::kBotOrder,
          [](engine::Object& root) { root.AddComponent<ChooseBotPanel>(); });
    // One above the bot panel, so that it draws over it if both are open.
    Panel(world, kChooseBotTourPanelTemplate, look::kBotOrder + 1,
          [](engine::Object& root) { root.AddComponent<ChooseBotTourPanel>(); });
    Panel(world, kPlayTournamentPanelTemplate, look::kTournamentOrder,
          [](engine::Object& root) { root.AddComponent<PlayTournamentPanel>(); });
    Panel(world, kInGamePanelTemplate, look::kInGameOrder,
          [](engine::Object& root) { root.AddComponent<InGamePanel>(); });
    Panel(world, kResultPanelTemplate, look::kResultOrder,
          [](engine::Object& root) { root.AddComponent<ResultPanel>(); });
    Panel(world, kPopupPremiumGameTemplate, look::kPremiumOrder,
          [](engine::Object& root) { root.AddComponent<PopupPremiumGame>(); });
    Panel(world, kAdsErrorPopupTemplate, look::kTopMostOrder,
          [](engine::Object& root) { root.AddComponent<AdsErrorPopup>(); });
    Panel(world, kSettingsPanelTemplate, look::kSettingsOrder,
          [](engine::Object& root) { root.AddComponent<SettingsPanel>(); });
    // After the rival panel in the hub's (sorted) creation order, which it hooks into.
    Panel(world, kVideoTutorialPanelTemplate, look::kVideoTutorialOrder,
          [config](engine::Object& root) {
              auto* panel = root.AddComponent<VideoTutorialPanel>();
              panel->videoPlayer = config.video;
          });

    // The alternative home layout: a template of its own, not a default panel.
    RegisterCustomHomePanel(world);
    // Over the result it follows, under the premium and revive popups.
    Panel(world, kPopUpRatingsTemplate, look::kResultOrder + 5, [](engine::Object& root) {
        root.AddComponent<RatingsInfo>();
        auto* popup = root.AddComponent<PopUpRatings>();
        engine::World& w = root.world();
        // The manager is looked up when the popup calls this, not when the popup is built, so it
        // may appear later; without one the call does nothing.
        popup->countTimeForNextRatings = [&w] {
            if (auto* m = w.FindObjectOfType<BrimoManager>())
                m->CountTimeForNextRatings();
        };
        // Searched when the template is built, not at registration. Without a hub the popup still
        // exists but is not connected to OpenRatings.
        if (auto* hub = w.FindObjectOfType<UIManagerBrimo>())
            popup->Connect(hub->OpenRatings);
        else
            engine::Log::Error("PopUpRatings: no hub to listen to");
    });
    RegisterDailyReward(world);
    RegisterLuckyWheel(world);

    // CountdownView looks for its CountdownPanel in Awake, so it has to be added after the
    // template's own build, which is the order Dress keeps. LoadingBarView depends on the same
    // order.
    Dress(world, kCountdownPanelTemplate, look::kCountdownOrder, [](engine::Object& root) {
        if (!root.GetComponent<CountdownView>())
            root.AddComponent<CountdownView>();
    });
    Dress(world, kLoadingPanelTemplate, look::kLoadingBarOrder, [](engine::Object& root) {
        if (!root.GetComponent<LoadingBarView>())
            root.AddComponent<LoadingBarView>();
    });
    // The empty callback means a canvas only: no view is added to the revive popup.
    Dress(world, kRevivePopupTemplate, look::kReviveOrder, {});

    // The world is held by reference because it owns this listener, the config by copy because the
    // parameter ends with the function. Scenes with other names pass untouched.
    world.sceneLoaded.Add([&world, config](engine::Scene& scene) {
        if (scene.name == kLoadingSceneName)
            DressLoadingScene(world, config);
        else if (scene.name == kHomeSceneName)
            DressHomeScene(world);
    });
}

} // namespace Brimo
