/*
 * Registers the builders for the shell's persistent objects and default panels under their
 * template names, and supplies the builders of its two scenes. The sound table made here goes into
 * the sound manager through its template. The revive popup links the others together: it takes the
 * hub's events when it is built and passes a finished game to the manager. The order in which the
 * scenes are added decides their indices.
 */
#include "shell/shell_templates.h"

#include "shell/back_key.h"
#include "shell/brimo_manager.h"
#include "shell/countdown_panel.h"
#include "shell/game_data_handler.h"
#include "shell/game_init.h"
#include "shell/gold_manager.h"
#include "shell/loading.h"
#include "shell/loading_mode_game_panel.h"
#include "shell/lucky_wheel.h"
#include "shell/panels/daily_reward_popup.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "services/ads/break_ads_manager.h"
#include "services/revive/revival_bot_mode.h"

namespace Brimo {

std::vector<Sound> ShellSoundTable() {
    // Effect rows set only id, name and clip; volume, pitch and the flags keep the defaults of
    // Sound.
    auto effect = [](SFX sfx, const char* name, const char* clip) {
        Sound s;
        s.sfx = sfx;
        s.name = name;
        s.clip = clip;
        return s;
    };
    std::vector<Sound> table = {
        effect(SFX::Button, "Button", "button"),
        effect(SFX::Win, "Win", "win"),
        effect(SFX::Lose, "Lose", "lose"),
        effect(SFX::Peace, "Peace", "draw"),
        effect(SFX::Countdown, "Countdown", "countdown"),
        effect(SFX::EndCountdown, "EndCountdown", "countdown_end"),
        effect(SFX::ClickStart, "ClickStart", "start_click"),
    };
    // The music has no id of its own, so it is found by name. Its playOnAwake flag is read by
    // SoundManager, which starts the row in Start and again when sound is switched on.
    Sound music = effect(SFX::None, BrimoManager::kBackgroundSound, "home_music");
    music.loop = true;
    music.playOnAwake = true;
    music.volume = 0.6f;
    table.push_back(music);
    return table;
}

void RegisterShellTemplates(engine::World& world) {
    world.RegisterTemplate(GameInit::kUIManagerTemplate, [](engine::World&, engine::Object& root) {
        root.AddComponent<UIManagerBrimo>();
        root.AddComponent<BackKey>();
    });
    world.RegisterTemplate(GameInit::kSoundManagerTemplate,
                           [](engine::World&, engine::Object& root) {
                               // The table goes in through the constructor, so the rows are there
                               // when Awake makes a source for each.
                               root.AddComponent<SoundManager>(ShellSoundTable());
                           });
    world.RegisterTemplate(
        GameInit::kBrimoManagerTemplate,
        [](engine::World&, engine::Object& root) { root.AddComponent<BrimoManager>(); });
    world.RegisterTemplate(
        GameInit::kGameDataHandlerTemplate,
        [](engine::World&, engine::Object& root) { root.AddComponent<GameDataHandler>(); });
    world.RegisterTemplate(kCountdownPanelTemplate, [](engine::World&, engine::Object& root) {
        root.AddComponent<CountdownPanel>();
    });
    world.RegisterTemplate(kLoadingPanelTemplate, [](engine::World&, engine::Object& root) {
        root.AddComponent<Jurn_LoadingModeGamePanel>();
    });
    world.RegisterTemplate(kRevivePopupTemplate, [](engine::World& w, engine::Object& root) {
        auto* popup = root.AddComponent<RevivalBotMode>();
        popup->currentGame = BrimoManager::CurrentGameProvider();
        // The manager is looked up when a game ends, not when the popup is built, so the popup may
        // be created first; if no manager exists then, the result goes nowhere. The world is
        // captured by reference and must outlive the popup.
        popup->endModeGame = [&w](GamePlayer winner) {
            if (auto* m = w.FindObjectOfType<BrimoManager>())
                m->OnEndModeGame(winner);
        };
        // The hub, unlike the manager, has to exist at this moment. Without it the popup is still
        // created but stays unconnected, and the error is logged.
        if (auto* hub = w.FindObjectOfType<UIManagerBrimo>())
            popup->Connect(hub->RevivalBotModeShowPopup, hub->RevivalBotModeCompletedFunc,
                           hub->handle());
        else
            engine::Log::Error("RevivalBotMode: no hub to listen to");
    });
}

void BuildLoadingScene(engine::World& world) {
    engine::Object* root = world.CreateObject("Loading");
    engine::Object* popup = world.CreateObject("GDPR_Popup", root);
    // The popup starts hidden; Loading gets its handle below and can reach it while it is
    // inactive.
    popup->SetActive(false);
    root->AddComponent<Loading>()->GDPR_Popup = popup->handle();
}

void BuildHomeScene(engine::World& world) {
    world.CreateObject("Main Camera")->setTag("MainCamera");
    world.CreateObject("GameInit")->AddComponent<GameInit>();
    world.CreateObject("GoldManager")->AddComponent<GoldManager>();
    // The lucky wheel's spin status and wait, kept across scenes from here on.
    world.CreateObject("LuckyWheelManager")->AddComponent<QuovLuckyWheelManager>();
    // The break-ad timer: from home on, the only interstitials while break ads are on.
    world.CreateObject("BreakAds")->AddComponent<Jurn_BreakAdsManager>();
    // The views come last, when the objects above are already in the world.
    BuildHomeViews(world);
}

void RegisterShellScenes(engine::World& world) {
    // This only warns, and the scenes are added all the same: with one scene already listed they
    // become 1 and 2.
    if (world.sceneCount() != 0)
        engine::Log::Warning("RegisterShellScenes: the build list is not empty; the shell's "
                             "scenes will not be 0 and 1");
    // Loading has to be added before Home, since the position in the list is the scene's index.
    world.AddScene(kLoadingSceneName, BuildLoadingScene);
    world.AddScene(kHomeSceneName, BuildHomeScene);
}

} // namespace Brimo
