/*
 * Carries a match from the hub's start event through loading, instantiation and play to its
 * result, and runs the rating timer beside it. OnStartModeGame hands LoadingCompleted to the hub,
 * LoadingCompleted requests the template, and OnGameArrived puts the game in place and opens the
 * in-game panel. A start that fails after loading goes through ReturnHome. Callbacks that may
 * outlive the manager hold a handle to it, and loadRequest_ tells a current arrival from a stale
 * one.
 */
#include "shell/brimo_manager.h"

#include "shell/game_data_handler.h"
#include "shell/game_init.h"
#include "shell/gold_manager.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager_brimo.h"

#include "engine/app/run_report.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween_engine.h"
#include "services/ads/ad_assignment.h"
#include "services/analytics/quov_firebase_log.h"
#include "services/remote/firebase_init.h"

#include <cstdio>

namespace Brimo {
namespace {

// 89 is not among these ids, so this cannot be shortened to a range check.
bool ShowsBaseBanner(int id) {
    return id == 87 || id == 88 || id == 90 || id == 91;
}

// A friend match wins over the entry's Bot flag; "one" is left for a single player without a bot.
const char* RivalText(bool pvsP, const ModeGameSheet& m) {
    if (pvsP)
        return "friend";
    return m.Bot ? "bot" : "one";
}

const char* LevelText(BotState b) {
    switch (b) {
    case BotState::Normal:
        return "normal";
    case BotState::Hard:
        return "hard";
    default:
        return "easy";
    }
}

} // namespace

// ---- lifecycle ----------------------------------------------------------------

void BrimoManager::Start() {
    // Without _enabled this instance takes no templates, starts no timer and subscribes to
    // nothing.
    if (!_enabled)
        return;
    if (engine::Object* cam = world().FindWithTag("MainCamera"))
        _camera = cam->handle();
    if (GameInit* init = GameInit::Find(); init && init->ModeGames) {
        // The templates are moved out and the source is emptied, so from here on this manager is
        // their only holder.
        ModeGames = std::move(*init->ModeGames);
        init->ModeGames.reset();
    }
    engine::Input::SetMultiTouchEnabled(true);
    CountTimeForRatings();
    if (auto* remote = FirebaseInit::Instance()) {
        // The key is kept because OnDestroy needs it to remove this handler. Until a fetch
        // completes, UseReduceWinPoint keeps its default of true.
        fetchKey_ = remote->OnFetchComplete.Add(this, [this] { OnFetchComplete(); });
        fetchSubscribed_ = true;
    }
}

void BrimoManager::OnDestroy() {
    // fetchKey_ means something only after a subscription was made.
    if (!fetchSubscribed_)
        return;
    if (auto* remote = FirebaseInit::Instance())
        remote->OnFetchComplete.Remove(fetchKey_);
}

void BrimoManager::OnFetchComplete() {
    if (auto* remote = FirebaseInit::Instance())
        UseReduceWinPoint = remote->ReduceWinPoint();
}

// ---- start of a match -----------------------------------------------------------

void BrimoManager::OnStartModeGame() {
    // The caller must set currentMode before raising a start.
    if (!currentMode) {
        engine::Log::Error("BrimoManager: a match was started with no game chosen");
        return;
    }
    UIManagerBrimo* hub = UIManagerBrimo::Instance();
    if (!hub)
        return;
    // A new match counts its own play time from zero.
    StopPlayTimeCounter();
    _countTime = 0;
    // From here a game still being created for an earlier start no longer matches and is dropped
    // on arrival.
    ++loadRequest_;
    auto self = handleAs<BrimoManager>();
    // Set before the start event is raised, so the callback is in place however soon loading ends.
    // The lambda holds a handle because the manager may be gone by then.
    hub->Callback_LoadingCompleted.Set([self] {
        if (BrimoManager* m = self.get())
            m->LoadingCompleted();
    });
    hub->OnStartModeGame.Invoke();
}

void BrimoManager::LoadingCompleted() {
    if (!currentMode) {
        ReturnHome("BrimoManager: the loading bar finished with no game chosen");
        return;
    }
    const int id = currentMode->idPrefab;
    if (auto* ads = AdAssignment::Instance()) {
        if (ShowsBaseBanner(id)) {
            ads->HideCollabBanner();
            ads->ShowBaseBanner();
        } else {
            ads->HideBaseBanner();
            ads->HideCollabBanner();
        }
    }
    const std::string ref = ModeGames.AssetReferenceAt(id);
    if (ref.empty()) {
        ReturnHome("BrimoManager: no template for game id " + std::to_string(id) + " (" +
                   currentMode->name + ")");
        return;
    }
    auto self = handleAs<BrimoManager>();
    // Copied by value for the comparison on arrival. If start 1 is still loading when start 2
    // begins, loadRequest_ is 2, and the game that arrives with request 1 is destroyed.
    const int request = loadRequest_;
    world().InstantiateAsync(ref, nullptr, [self, request](engine::Object* game) {
        // With the manager gone nobody would own the new game, so it is destroyed through its own
        // world. A null game means there is nothing to clean up.
        if (BrimoManager* m = self.get())
            m->OnGameArrived(game, request);
        else if (game)
            game->world().Destroy(game);
    });
}

void BrimoManager::OnGameArrived(engine::Object* game, int request) {
    if (request != loadRequest_) {
        // A newer start (or a return home) replaced this one.
        if (game)
            world().Destroy(game);
        return;
    }
    if (!game) {
        ReturnHome("BrimoManager: the game " + (currentMode ? currentMode->name : std::string()) +
                   " could not be created");
        return;
    }
    // The game handle and the state are set before the hub opens the in-game panel, so its
    // listeners find the match already in place.
    modeGameObj = game->handle();
    gameState = GameState::START;
    ShowHomeCamera(false);
    StopPlayTimeCounter();
    _countTime = 0;
    _exitCoroutine = StartRoutine(PlayTimeCounter());
    if (auto* sound = SoundManager::Instance())
        sound->Stop(SFX::ClickStart);
    if (currentMode) {
        engine::RunReport::Line("match-start game=" + std::to_string(currentMode->idPrefab) +
                                " name=" + currentMode->name + " rival=" +
                                RivalText(PvsP, *currentMode) + " level=" + LevelText(botState));
    }
    if (auto* hub = UIManagerBrimo::Instance())
        hub->Callback_OpenInGamePanel.Invoke();
}

// The way home for a start that cannot go on. Raising loadRequest_ discards a late arrival, and
// clearing OnEndCountdown drops handlers left by the abandoned game. OpenHome comes last, when
// state and camera are already those of the home screen.
void BrimoManager::ReturnHome(const std::string& why) {
    engine::Log::Error(why);
    ++failedStarts;
    ++loadRequest_;
    DestroyGame();
    StopPlayTimeCounter();
    ResetOnEndCountdown();
    gameState = GameState::HOME;
    ShowHomeCamera(true);
    engine::Input::SetMultiTouchEnabled(true);
    if (auto* hub = UIManagerBrimo::Instance())
        hub->OpenHome.Invoke();
}

// ---- counters -------------------------------------------------------------------

void BrimoManager::StopPlayTimeCounter() {
    // Calling this with no counter running is harmless, and clearing the id keeps a later call
    // from stopping the same routine twice.
    if (_exitCoroutine)
        StopRoutine(_exitCoroutine);
    _exitCoroutine = {};
}

engine::Routine BrimoManager::PlayTimeCounter() {
    for (int waited = 1;; ++waited) {
        co_await engine::WaitForSeconds{1.0f};
        // The count trails the waits by one: it is 0 after the first second. The log call at 2
        // therefore comes after three seconds, and the loop ends after 31 waits with the count at
        // 30.
        _countTime = waited - 1;
        if (_countTime == 2) {
            if (auto* log = QuovFirebaseLog::Instance(); log && currentMode)
                log->LogPLAYGAME_AFTERCOUNTDOWN(currentMode->name, PvsP, static_cast<int>(botState),
                                                OnePlayer());
        }
        if (_countTime >= kEarlyExitSeconds)
            break;
    }
    // The routine clears its own id on a normal end, so StopPlayTimeCounter has nothing left to
    // stop.
    _exitCoroutine = {};
}

void BrimoManager::CountTimeForRatings() {
    StartRatingTimer(TimeToShowRatings);
}
void BrimoManager::CountTimeForNextRatings() {
    StartRatingTimer(TimeToShowNextRatings);
}

void BrimoManager::StartRatingTimer(float threshold) {
    // One timer writes the count: a restart replaces the running one.
    if (ratingCoroutine_)
        StopRoutine(ratingCoroutine_);
    // Kept in a field as well, because OnEndModeGame compares the count with it.
    timeRatingCheck = threshold;
    _timeCountForRatings = 0;
    ratingCoroutine_ = StartRoutine(RatingTimer(threshold));
}

engine::Routine BrimoManager::RatingTimer(float threshold) {
    for (int waited = 1;; ++waited) {
        co_await engine::WaitForSeconds{1.0f};
        _timeCountForRatings = static_cast<float>(waited - 1);
        // With a threshold of 120 the loop goes on at 119, since 120 <= 120, and stops at 120. The
        // count then rests at the threshold, which is what the >= test in OnEndModeGame needs.
        if (!(_timeCountForRatings + 1 <= threshold))
            break;
    }
    ratingCoroutine_ = {};
}

// ---- during and end of a match --------------------------------------------------

void BrimoManager::SetScoreInModeGame(GamePlayer player, int score,
                                      NotiForInterAds::ScoreNotiType notiType, bool isNoti,
                                      int scorePlus) {
    // The remote variant silences the notice only; the score itself still reaches the hub.
    if (auto* remote = FirebaseInit::Instance(); remote && remote->AdsCustom() == 1)
        isNoti = false;
    if (auto* hub = UIManagerBrimo::Instance())
        hub->SetScoreInModeGame.Invoke(player, score, notiType, isNoti, scorePlus);
}

void BrimoManager::OnEndModeGame(GamePlayer player) {
    if (gameState == GameState::END)
        return;
    // Set before any listener runs, so a handler that ends the match again is turned away by the
    // check above.
    gameState = GameState::END;
    {
        char t[32];
        std::snprintf(t, sizeof t, "%.2f", world().clock().unscaledTime);
        engine::RunReport::Line(
            "match-end game=" + std::to_string(currentMode ? currentMode->idPrefab : 0) +
            " winner=" + std::string(ToString(player)) + " t=" + t);
    }
    UIManagerBrimo* hub = UIManagerBrimo::Instance();
    if (hub) {
        hub->OnEndModeGame.Invoke(player);
        hub->TurnOffAllPlayer.Invoke(player);
    }
    if (auto* data = GameDataHandler::Instance())
        data->AddScore(player);

    // A draw counts as a result here and gets the interstitial. None goes straight home without
    // one.
    if (player != GamePlayer::None) {
        if (currentMode && currentMode->Bot && !PvsP)
            if (auto* log = QuovFirebaseLog::Instance())
                log->LogWINLOSE_INBOT(player, currentMode->name, false, static_cast<int>(botState),
                                      false);
        StartRoutine(InterstitialAfterResult());
    } else {
        StartRoutine(LeaveToHome());
    }
    ShowHomeCamera(true);

    // Tournament matches neither pay gold nor ask for a rating. Outside them a draw pays
    // goldReward too.
    if (!isPlayTournament) {
        if (player != GamePlayer::None && currentMode)
            if (GoldManager* gold = GoldManager::Instance(); gold && gold->UseGold)
                gold->AddGold(currentMode->goldReward);
        const bool submitted = engine::Prefs::Shared().GetInt(kRatingsSubmitKey, 0) == 1;
        // Against a friend any outcome may bring up the prompt; otherwise P1 must have won.
        if (!submitted && (PvsP || player == GamePlayer::P1) &&
            _timeCountForRatings >= timeRatingCheck) {
            if (hub)
                hub->OpenRatings.Invoke();
            // The timer has already ended once the count reaches the threshold, so the count stays
            // at 0 and no further prompt comes until a rating timer is started again.
            _timeCountForRatings = 0;
        }
    }
    if (auto* sound = SoundManager::Instance())
        sound->Play(std::string_view(kBackgroundSound));
    engine::Input::SetMultiTouchEnabled(true);
}

engine::Routine BrimoManager::InterstitialAfterResult() {
    co_await engine::WaitForSeconds{kInterstitialDelay};
    // The entry current now: a Next during the wait already changed it.
    if (currentMode)
        RequestInterstitial(currentMode->name);
}

// The game is destroyed first and a frame passes before the remaining tweens are killed and home
// opens.
engine::Routine BrimoManager::LeaveToHome() {
    DestroyGame();
    co_await engine::NextFrame{};
    world().tweens().KillAll(false);
    if (auto* hub = UIManagerBrimo::Instance())
        hub->OpenHome.Invoke();
}

// ---- helpers --------------------------------------------------------------------

void BrimoManager::DestroyGame() {
    // The handle may be empty or its object already gone; then only the reset takes effect.
    if (engine::Object* game = modeGameObj.get())
        world().Destroy(game);
    modeGameObj.reset();
}

void BrimoManager::ShowHomeCamera(bool on) {
    if (engine::Object* cam = _camera.get())
        cam->SetActive(on);
}

void BrimoManager::RequestInterstitial(const std::string& where) {
    if (auto* ads = AdAssignment::Instance())
        ads->ShowInterstitial(where, kInterstitialLevel);
}

// The returned function captures nothing and looks the manager up on each call, so it may outlive
// any one manager or world. It gives no value while no game is chosen.
services::CurrentGameProvider BrimoManager::CurrentGameProvider() {
    return []() -> std::optional<services::GameInfo> {
        engine::World* w = engine::World::Current();
        BrimoManager* m = w ? w->FindObjectOfType<BrimoManager>() : nullptr;
        if (!m || !m->currentMode)
            return std::nullopt;
        services::GameInfo info;
        info.name = m->currentMode->name;
        info.pvsP = m->PvsP;
        info.botState = static_cast<int>(m->botState);
        info.hasBot = m->currentMode->Bot;
        info.onePlayerHasEasyNormalHard = m->currentMode->OnePlayerHasEasyNormalHard;
        return info;
    };
}

} // namespace Brimo
