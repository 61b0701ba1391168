// The ways out of a match: replay, next and exit. Each changes the match settings
// first; the engine destroys the old game at the end of the frame.
#include "shell/brimo_manager.h"

#include "shell/sound_manager.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/world.h"
#include "engine/tween/tween_engine.h"
#include "services/analytics/quov_firebase_log.h"

namespace Brimo {
namespace {

// A missing hub only drops the event; the callers go on with the camera and the new match.
void RaiseOpenHome() {
    if (auto* hub = UIManagerBrimo::Instance())
        hub->OpenHome.Invoke();
}

} // namespace

// Replay assigns none of currentMode, PvsP or botState, so OnStartModeGame starts from the
// settings already in place.
void BrimoManager::ReplayMode() {
    DestroyGame();
    RaiseOpenHome();
    if (auto* log = QuovFirebaseLog::Instance(); log && currentMode)
        log->LogREPLAY(currentMode->name, PvsP, static_cast<int>(botState), OnePlayer());
    ShowHomeCamera(true);
    OnStartModeGame();
}

ModeGameSheet::Ptr BrimoManager::GetNextMode2Player() const {
    return ModeGameSheet::GetNextMode2Player(currentMode ? currentMode->idPrefab : 0);
}

void BrimoManager::PlayNextTwoPlayer() {
    // Picked before DestroyGame, so a null result leaves the running match untouched.
    ModeGameSheet::Ptr next = GetNextMode2Player();
    if (!next)
        return; // logged by the catalogue; the player stays where he is
    DestroyGame();
    RaiseOpenHome();
    PvsP = true;
    botState = BotState::Easy;
    currentMode = next;
    ShowHomeCamera(true);
    OnStartModeGame();
    RequestInterstitial("SpinWheel");
}

void BrimoManager::PlayNextRandomMode() {
    // Read before currentMode is replaced. Two-player play carries over only if the game being
    // left has Bot set, and botState then carries over with it.
    const bool keepTwoPlayers = currentMode && currentMode->Bot && PvsP;
    ModeGameSheet::Ptr next =
        keepTwoPlayers ? ModeGameSheet::GetRandomMode2player() : ModeGameSheet::GetRandomMode();
    if (!next)
        return; // logged by the catalogue; the player stays where he is
    DestroyGame();
    RaiseOpenHome();
    if (!keepTwoPlayers) {
        PvsP = false;
        botState = BotState::Easy;
    }
    currentMode = next;
    if (auto* log = QuovFirebaseLog::Instance())
        log->LogNEXT_MENU(currentMode->name, PvsP, static_cast<int>(botState), OnePlayer());
    ShowHomeCamera(true);
    OnStartModeGame();
}

// The drawn tool is remembered, so asking repeatedly gives the same answer, and PlayNextSpinMode
// then plays the tool that was shown. It is drawn again when the current mode changes or the
// remembered tool has gone inactive; a null result is not remembered.
ModeGameSheet::Ptr BrimoManager::GetModeItemInfo() {
    const int id = currentMode ? currentMode->idPrefab : 0;
    if (!nextSpinMode_ || nextSpinFor_ != id || !nextSpinMode_->isActive) {
        nextSpinMode_ = ModeGameSheet::GetRandomModeSpinWheel(id);
        nextSpinFor_ = id;
    }
    return nextSpinMode_;
}

void BrimoManager::PlayNextSpinMode() {
    ModeGameSheet::Ptr next = GetModeItemInfo();
    // Uses up the remembered draw. The -1 matches neither a record id, which is at least 1, nor
    // the 0 that stands for no mode.
    nextSpinMode_.reset();
    nextSpinFor_ = -1;
    if (!next)
        return; // logged by the catalogue; the player stays where he is
    DestroyGame();
    RaiseOpenHome();
    PvsP = false;
    botState = BotState::Easy;
    currentMode = next;
    // Logged after the assignments, so the entry describes the game being entered, not the one
    // left.
    if (auto* log = QuovFirebaseLog::Instance())
        log->LogNEXT_MENU(currentMode->name, PvsP, static_cast<int>(botState), OnePlayer());
    ShowHomeCamera(true);
    OnStartModeGame();
    RequestInterstitial("SpinWheel");
}

void BrimoManager::ExitMode() {
    if (auto* log = QuovFirebaseLog::Instance(); log && currentMode)
        log->LogEXITMODE(currentMode->name, PvsP, static_cast<int>(botState), OnePlayer());
    // Only an exit before the threshold stops the counter and asks for an ad here.
    if (_countTime < kEarlyExitSeconds) {
        StopPlayTimeCounter();
        if (currentMode)
            RequestInterstitial(currentMode->name);
    }
    SoundManager* sound = SoundManager::Instance();
    if (sound)
        sound->Play(SFX::Button);
    OnEndModeGame(GamePlayer::None);
    ResetOnEndCountdown();
    if (isPlayTournament)
        if (auto* hub = UIManagerBrimo::Instance())
            hub->OnCloseGameTournament.Invoke();
    if (sound)
        sound->Play(std::string_view(kBackgroundSound));
}

void BrimoManager::ExitModeSpinWheel() {
    RaiseOpenHome();
    ExitMode();
    if (auto* hub = UIManagerBrimo::Instance())
        hub->OpenSpinWheel.Invoke();
}

// Unlike ReplayMode, this raises no home event and leaves the camera alone. The tweens are killed
// between teardown and start, so those the new game creates are not among them.
void BrimoManager::HardRestart() {
    DestroyGame();
    world().tweens().KillAll(false);
    OnStartModeGame();
}

} // namespace Brimo
