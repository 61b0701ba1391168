/*
 * Creates the default panels, announces the home screen and the main scores, and covers the gap
 * between a game's start and its arrival. OnStartModeGame shows the game-loading bar; when the bar
 * finishes it is hidden and Callback_LoadingCompleted is raised. A separate plain cover can be
 * shown as well, and a routine takes it away once BrimoManager's state changes.
 */
#include "shell/ui_manager_brimo.h"

#include "shell/brimo_manager.h"
#include "shell/game_data_handler.h"
#include "shell/game_init.h"
#include "shell/loading_mode_game_panel.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "services/ads/ad_assignment.h"

namespace Brimo {

void UIManagerBrimo::Awake() {
    PersistentSingleton::Awake();
    if (!_enabled)
        return;
    // Subscribed before any panel exists, so these run first.
    OnStartModeGame.Add(this, &UIManagerBrimo::OnLoadingModeGame);
    OpenHome.Add(this, &UIManagerBrimo::OnOpenHome);
}

void UIManagerBrimo::Start() {
    if (_enabled)
        StartRoutine(StartUp());
}

// The panels are created first and then given a quarter of a second, so that handlers they add
// while starting up are in place when OpenHome and the two scores go out. An event raised earlier
// would miss them.
engine::Routine UIManagerBrimo::StartUp() {
    if (GameInit* init = GameInit::Find(); init && init->Panels) {
        // Moved out and then reset, so the list is taken over once and GameInit no longer holds
        // it.
        Panels = std::move(*init->Panels);
        init->Panels.reset();
    }
    InitializedUI();
    co_await engine::WaitForSeconds{0.25f};
    OpenHome.Invoke();
    if (auto* data = GameDataHandler::Instance()) {
        SetMainScore.Invoke(GamePlayer::P1, data->ScoreP1());
        SetMainScore.Invoke(GamePlayer::P2, data->ScoreP2());
    }
}

void UIManagerBrimo::InitializedUI() {
    engine::World& w = world();
    for (const std::string& name : w.TemplateNames()) {
        // rfind limited to position 0 is a prefix test: "Prefabs/UI Panel/Default/Shop" passes,
        // and its copy is named "Shop".
        if (name.rfind(kDefaultPanelFolder, 0) != 0)
            continue;
        engine::Object* copy = w.Instantiate(name, &object(), true);
        if (!copy)
            continue;
        copy->setName(name.substr(kDefaultPanelFolder.size()));
        if (auto* loading = copy->GetComponent<Jurn_LoadingModeGamePanel>()) {
            loadingModeGamePanel = loading->handleAs<Jurn_LoadingModeGamePanel>();
            copy->SetActive(false);
        }
        if (copy->GetComponentByName("Brimo::ChooseRivalPanel"))
            ChooseRivalPanel = copy->handle();
    }
}

void UIManagerBrimo::SetActiveLoadingModeGamePanel(bool active) {
    Jurn_LoadingModeGamePanel* panel = loadingModeGamePanel.get();
    if (!panel) {
        if (active) {
            // Without the bar the game still has to arrive.
            engine::Log::Error("UIManagerBrimo: no game-loading panel; the game loads at once");
            Callback_LoadingCompleted.Invoke();
        }
        return;
    }
    if (!active) {
        panel->object().SetActive(false);
        return;
    }
    panel->object().SetActive(true);
    panel->Init();
    // Assigned, not added: the last start owns the finish.
    panel->OnLoadingFinish = [this] { FinishLoading(); };
}

void UIManagerBrimo::FinishLoading() {
    // Hidden before the callback, so a handler that shows the bar again does not have it taken
    // away afterwards.
    SetActiveLoadingModeGamePanel(false);
    Callback_LoadingCompleted.Invoke();
}

void UIManagerBrimo::SetActiveLoading(bool active) {
    engine::Object* cover = loadingPanel.get();
    if (!cover)
        return;
    cover->SetActive(active);
    if (active)
        if (auto* m = BrimoManager::Instance())
            StartRoutine(HideLoadingWhenStateChanges(m->gameState));
}

engine::Routine UIManagerBrimo::HideLoadingWhenStateChanges(GameState from) {
    // The starting state is the one at the moment of showing: a cover shown in CHOOSE goes when
    // the state becomes START. A vanished manager ends the wait too, since no state is left to
    // compare.
    co_await engine::WaitUntil{[from] {
        auto* m = BrimoManager::Instance();
        return !m || m->gameState != from;
    }};
    if (engine::Object* cover = loadingPanel.get())
        cover->SetActive(false);
}

void UIManagerBrimo::OnLoadingModeGame() {
    SetActiveLoadingModeGamePanel(true);
}

void UIManagerBrimo::OnOpenHome() {
    SetActiveLoading(false);
    if (auto* ads = AdAssignment::Instance()) {
        ads->HideBaseBanner();
        ads->ShowCollabBanner();
    }
}

} // namespace Brimo
