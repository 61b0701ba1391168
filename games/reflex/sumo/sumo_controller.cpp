#include "games/reflex/sumo/sumo_controller.h"

#include "games/reflex/sumo/sumo_com.h"
#include "games/reflex/sumo/sumo_moving_part.h"
#include "games/reflex/sumo/sumo_player.h"

#include "shell/brimo_manager.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>
#include <string>

namespace Brimo {

using ScoreNotiType = NotiForInterAds::ScoreNotiType;

// ---- match start -------------------------------------------------------------

void SumoController::Awake() {
    engine::Time::setTimeScale(1.0f);
    SumoMovingPart.clear();
    for (::SumoMovingPart* w : world().FindObjectsOfType<::SumoMovingPart>(true))
        SumoMovingPart.push_back(w->handleAs<::SumoMovingPart>());
    if (SumoMovingPart.size() < 2)
        engine::Log::Error("SumoController: " + std::to_string(SumoMovingPart.size()) +
                           " wrestlers in the scene, two are needed");
    BrimoManager* manager = BrimoManager::Instance();
    manager->OnStartCountdown.Invoke();
    maxRound = manager->UseReduceWinPoint ? kReducedMaxRound : kMaxRound;
    SetPvPOrCom();
}

void SumoController::SetPvPOrCom() {
    if (BrimoManager::Instance()->PvsP)
        SetPvP();
    else
        SetCom();
}

void SumoController::SetPvP() {
    isPvP_ = true;
    if (SumoPlayer* p2 = SumoPlayer2.get())
        p2->setEnabled(true);
    if (::SumoCom* bot = SumoCom.get())
        bot->setEnabled(false);
}

void SumoController::SetCom() {
    isPvP_ = false;
    BrimoManager* manager = BrimoManager::Instance();
    if (::SumoCom* bot = SumoCom.get())
        bot->setEnabled(true);
    else
        engine::Log::Error("SumoController: no bot; the blue wrestler stands still");
    if (engine::Object* touch = PlayerTouch.get())
        touch->SetActive(false);
    if (SumoPlayer* p2 = SumoPlayer2.get())
        p2->setEnabled(false);
    if (::SumoCom* bot = SumoCom.get()) {
        const int level = manager->botState == BotState::Hard     ? 2
                          : manager->botState == BotState::Normal ? 1
                                                                  : 0;
        bot->SetCom(level);
    }
    if (UIManagerBrimo* hub = UIManagerBrimo::Instance()) {
        hub->RevivalBotModeCompletedFunc.Add(this, &SumoController::RevivalPlayerRed);
        revivalHub_ = hub->handleAs<UIManagerBrimo>();
    }
}

// In a bot match the whole revive callback goes with the game.
void SumoController::OnDestroy() {
    if (UIManagerBrimo* hub = revivalHub_.get())
        hub->RevivalBotModeCompletedFunc.Clear();
    revivalHub_.reset();
}

// ---- rounds ------------------------------------------------------------------

void SumoController::UpdateScore(bool isRedPlayer, int score) {
    int& count = isRedPlayer ? redPlayerScore : bluePlayerScore;
    count = std::clamp(count + score, 0, maxRound);
    BrimoManager::Instance()->SetScoreInModeGame(isRedPlayer ? GamePlayer::P1 : GamePlayer::P2,
                                                 count, ScoreNotiType::NoScore, true, 1);
    CheckWinLose();
}

void SumoController::CheckWinLose() {
    BrimoManager* manager = BrimoManager::Instance();
    if (redPlayerScore >= maxRound) {
        manager->OnEndModeGame(GamePlayer::P1);
        return;
    }
    if (bluePlayerScore >= maxRound) {
        if (isPvP_) {
            manager->OnEndModeGame(GamePlayer::P2);
            return;
        }
        UIManagerBrimo* hub = UIManagerBrimo::Instance();
        if (!hub || hub->RevivalBotModeShowPopup.Empty()) {
            // Nothing could answer the offer: waiting for it would hold the match for ever.
            engine::Log::Warning("SumoController: no revive popup listens; the bot wins");
            manager->OnEndModeGame(GamePlayer::P2);
            return;
        }
        hub->RevivalBotModeShowPopup.Invoke(StringPopupRevivalBotMode::ReviveSamePoint);
        return;
    }
    ResetGameSumo();
}

void SumoController::ResetGameSumo() {
    delay([this] { ResetGame(); }, kNextRoundDelay);
}

void SumoController::ResetGame() {
    BrimoManager::Instance()->OnStartCountdown.Invoke();
    for (size_t i = 0; i < 2; ++i)
        if (::SumoMovingPart* w = Wrestler(i))
            w->ResetGame();
}

void SumoController::RevivalPlayerRed() {
    bluePlayerScore = 0;
    BrimoManager::Instance()->SetScoreInModeGame(GamePlayer::P2, 0, ScoreNotiType::NoScore, false,
                                                 1);
    CheckWinLose();
}

::SumoMovingPart* SumoController::Wrestler(size_t index) const {
    return index < SumoMovingPart.size() ? SumoMovingPart[index].get() : nullptr;
}

// ---- timing ------------------------------------------------------------------

void SumoController::delay(std::function<void()> action, float time) {
    StartRoutine(Delay(std::move(action), time));
}

engine::Routine SumoController::Delay(std::function<void()> action, float time) {
    co_await engine::WaitForSeconds{time};
    if (action)
        action();
}

} // namespace Brimo
