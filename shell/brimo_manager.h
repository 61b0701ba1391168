#pragma once
// The shell's one match manager: the match settings every game reads, the game
// state, the countdown callbacks, the start of a match (loading bar, asynchronous
// instantiation of the game's template, play-time counter) and its end (result,
// tally, gold, interstitial, rating prompt), and the ways out of a match (replay,
// next, exit).
#include "shell/mode_game_sheet.h"
#include "shell/part_prefabs.h"
#include "shell/types.h"

#include "engine/core/event.h"
#include "foundation/utils/persistent_singleton.h"
#include "services/common/game_info.h"
#include "services/notices/noti_for_inter_ads.h"

#include <glm/ext/vector_uint4_sized.hpp>
#include <optional>
#include <string>

namespace Brimo {

class BrimoManager : public Tools::PersistentSingleton<BrimoManager> {
public:
    static constexpr float kInterstitialDelay = 1.0f;
    static constexpr int kInterstitialLevel = 10;
    static constexpr int kEarlyExitSeconds = 30;
    static constexpr const char* kRatingsSubmitKey = "RatingsSubmit";
    static constexpr const char* kBackgroundSound = "BackgroundSound";

    // Match settings and state.
    Data::Scriptable::PartPrefabs ModeGames; // entry index = game id
    engine::Handle<engine::Object> modeGameObj;
    GameState gameState = GameState::LOADING;
    ModeGameSheet::Ptr currentMode;
    bool PvsP = true;
    BotState botState = BotState::Easy;
    engine::Event<> OnStartCountdown;
    engine::Event<> OnStartCountdownP1;
    // Fired once at the end of every count and then emptied: add the handler
    // again before every count it is to hear.
    engine::Event<> OnEndCountdown;
    glm::u8vec4 colorP1{230, 57, 70, 255};
    glm::u8vec4 colorP2{33, 118, 232, 255};
    bool isPlayTournament = false;
    engine::Handle<engine::Object> _camera;
    int _countTime = 0;
    float _timeCountForRatings = 0;
    float TimeToShowRatings = 120;
    float TimeToShowNextRatings = 900;
    float timeRatingCheck = 0;
    bool UseReduceWinPoint = true;
    bool isAwardedAfterDead = false;
    // Starts that went back home instead of reaching play (no template, a build
    // that failed); the binary's --game driver fails its run on one.
    int failedStarts = 0;

    // A match.
    void OnStartModeGame();
    // P1, P2, Peace (draw) or None (left without a result). Ignored once END.
    void OnEndModeGame(GamePlayer player);
    // Forwarded to the hub; the notice flag is cleared while the remote
    // advertising variant is 1.
    void SetScoreInModeGame(GamePlayer player, int score, NotiForInterAds::ScoreNotiType notiType,
                            bool isNoti, int scorePlus);
    void CountTimeForRatings();
    void CountTimeForNextRatings();
    void ResetOnEndCountdown() { OnEndCountdown.Clear(); }
    void OnFetchComplete();

    // Ways out of a match.
    void ReplayMode();
    void PlayNextTwoPlayer();
    void PlayNextRandomMode();
    void PlayNextSpinMode();
    void ExitMode();
    void ExitModeSpinWheel();
    void HardRestart();
    // The entry PlayNextTwoPlayer will start.
    ModeGameSheet::Ptr GetNextMode2Player() const;
    // The decider tool PlayNextSpinMode will start: drawn once per current tool,
    // so the card shown and the tool started are the same.
    ModeGameSheet::Ptr GetModeItemInfo();

    // What the services read of the running match (analytics variants).
    static services::CurrentGameProvider CurrentGameProvider();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LoadingCompleted();
    void OnGameArrived(engine::Object* game, int request);
    void ReturnHome(const std::string& why);
    void StopPlayTimeCounter();
    void StartRatingTimer(float threshold);
    void DestroyGame();
    void ShowHomeCamera(bool on);
    void RequestInterstitial(const std::string& where);
    bool OnePlayer() const { return currentMode && !currentMode->Bot; }
    engine::Routine PlayTimeCounter();
    engine::Routine RatingTimer(float threshold);
    engine::Routine InterstitialAfterResult();
    engine::Routine LeaveToHome();

    engine::RoutineId _exitCoroutine;
    engine::RoutineId ratingCoroutine_;
    // Counts instantiation requests so a game arriving for an older request is
    // dropped instead of replacing the newer match.
    int loadRequest_ = 0;
    // The decider tool drawn for the current one (GetModeItemInfo).
    ModeGameSheet::Ptr nextSpinMode_;
    int nextSpinFor_ = -1;
    engine::Event<>::Key fetchKey_{};
    bool fetchSubscribed_ = false;
};

} // namespace Brimo
