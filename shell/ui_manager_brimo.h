#pragma once
// The shell's event hub: the multicast callbacks through which panels, services and
// games talk without knowing each other, the default panels it creates under
// itself, and the game-loading bar between a game's choice and its arrival.
// A listener adds its handler when its object is created (and removes it when
// destroyed where it may die first); a raiser invokes the list; handlers run in
// subscription order and one that throws is logged while the rest still run.
#include "shell/card_pictures.h"
#include "shell/part_prefabs.h"
#include "shell/types.h"

#include "engine/core/event.h"
#include "foundation/utils/persistent_singleton.h"
#include "services/notices/noti_for_inter_ads.h"

#include <string>
#include <string_view>

class Jurn_LoadingModeGamePanel;

namespace Brimo {

class UIManagerBrimo : public Tools::PersistentSingleton<UIManagerBrimo> {
public:
    // Templates registered under this prefix are the default panels.
    static constexpr std::string_view kDefaultPanelFolder = "Prefabs/UI Panel/Default/";

    // Panels.
    engine::Handle<Jurn_LoadingModeGamePanel> loadingModeGamePanel;
    engine::Handle<engine::Object> loadingPanel; // plain cover, hidden on every OpenHome
    Data::Scriptable::PartPrefabs Panels;
    engine::Handle<engine::Object> ChooseRivalPanel; // the copy carrying Brimo::ChooseRivalPanel

    // Callbacks, in declaration order.
    engine::Event<> OpenHome;
    engine::Event<> OpenChooseRival;
    engine::Event<> OpenChooseRivalOnePlayer;
    engine::Event<> OpenChooseBot;
    engine::Event<> OpenChooseBotTournament;
    engine::Event<> OpenRatings;
    engine::Event<> OnStartModeGame;
    engine::Event<> OnNextGameTournament;
    engine::Event<GamePlayer> OnSaveGameTournament;
    engine::Event<> OnCloseGameTournament;
    engine::Event<> OpenSpinWheel;
    engine::Event<> OpenMenuContent;
    engine::Event<GamePlayer> OnTurnOfPlayer;
    engine::Event<GamePlayer> TurnOffAllPlayer;
    // player, score, notice type, notice flag, points added
    engine::Event<GamePlayer, int, NotiForInterAds::ScoreNotiType, bool, int> SetScoreInModeGame;
    engine::Event<GamePlayer> OnEndModeGame;
    // side, wins
    engine::Event<GamePlayer, int> SetMainScore;
    engine::Event<> OpenSettings;
    engine::Event<> CloseSettings;
    engine::Event<> OpenTournament;
    engine::Event<> CloseTournament;
    engine::Event<const std::string&> RevivalBotModeShowPopup;
    engine::Event<> RevivalBotModeCompletedFunc;
    // One handler, assigned (Set) by the central manager.
    engine::Event<> Callback_LoadingCompleted;
    engine::Event<> Callback_OpenInGamePanel;

    // Creates a copy of every default panel template under this object, named
    // exactly as the template (its last path segment).
    void InitializedUI();
    // Showing starts the bar; the bar's finish hides it and calls
    // Callback_LoadingCompleted.
    void SetActiveLoadingModeGamePanel(bool active);
    // Showing hides the cover again once the manager's state changes.
    void SetActiveLoading(bool active);

    // The game cards' pictures, read once for the whole run.
    CardPictures cardPictures;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine StartUp();
    engine::Routine HideLoadingWhenStateChanges(GameState from);
    void OnLoadingModeGame();
    void OnOpenHome();
    void FinishLoading();
};

} // namespace Brimo
