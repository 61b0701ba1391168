/*
 * Runs the match from the first count to its end. Awake gathers the wrestlers, starts the count,
 * fixes the rounds needed and picks the driver of the blue side. A wrestler that wins a round sets
 * the shared isWin flag and calls UpdateScore, which leads through CheckWinLose to the end of the
 * match, a revive offer or a delayed ResetGame. That reset starts a new count, and the wrestlers
 * clear the flag when it ends.
 */
#include "games/reflex/sumo/sumo_controller.h"

#include "games/reflex/sumo/sumo_com.h"
#include "games/reflex/sumo/sumo_moving_part.h"
#include "games/reflex/sumo/sumo_player.h"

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
    // Undoes a time scale left low earlier; the touch buttons ignore fingers below 0.15.
    engine::Time::setTimeScale(1.0f);
    SumoMovingPart.clear();
    for (::SumoMovingPart* w : world().FindObjectsOfType<::SumoMovingPart>(true))
        SumoMovingPart.push_back(w->handleAs<::SumoMovingPart>());
    if (SumoMovingPart.size() < 2)
        engine::Log::Error("SumoController: " + std::to_string(SumoMovingPart.size()) +
                           " wrestlers in the scene, two are needed");
    match_.StartCountdown();
    // Must precede any scoring, since UpdateScore clamps to maxRound and CheckWinLose compares
    // with it.
    maxRound = MatchLink::UseReduceWinPoint() ? kReducedMaxRound : kMaxRound;
    SetPvPOrCom();
}

void SumoController::SetPvPOrCom() {
    if (MatchLink::PvsP())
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
    if (::SumoCom* bot = SumoCom.get())
        bot->setEnabled(true);
    else
        engine::Log::Error("SumoController: no bot; the blue wrestler stands still");
    if (engine::Object* touch = PlayerTouch.get())
        touch->SetActive(false);
    if (SumoPlayer* p2 = SumoPlayer2.get())
        p2->setEnabled(false);
    if (::SumoCom* bot = SumoCom.get()) {
        const BotState botState = MatchLink::Level();
        const int level = botState == BotState::Hard ? 2 : botState == BotState::Normal ? 1 : 0;
        // This hooks the bot's loop to the end of the count; enabling the component does not start
        // the tapping.
        bot->SetCom(level);
    }
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

void SumoController::OnDestroy() {
    match_.Disconnect();
}

// ---- rounds ------------------------------------------------------------------

void SumoController::UpdateScore(bool isRedPlayer, int score) {
    int& count = isRedPlayer ? redPlayerScore : bluePlayerScore;
    // With maxRound 3, a side at 2 that gains 1 reaches 3 and ends the match; a further point
    // would leave it at 3.
    count = std::clamp(count + score, 0, maxRound);
    MatchLink::ReportScore(isRedPlayer ? GamePlayer::P1 : GamePlayer::P2, count,
                           ScoreNotiType::NoScore, true);
    CheckWinLose();
}

void SumoController::CheckWinLose() {
    if (redPlayerScore >= maxRound) {
        match_.End(GamePlayer::P1);
        return;
    }
    if (bluePlayerScore >= maxRound) {
        // A person on the blue side wins outright, while a bot win first offers red a revive.
        if (isPvP_)
            match_.End(GamePlayer::P2);
        else
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
        return;
    }
    ResetGameSumo();
}

void SumoController::ResetGameSumo() {
    // isWin stays set during this pause, so taps cannot score the finished round again.
    delay([this] { ResetGame(); }, kNextRoundDelay);
}

void SumoController::ResetGame() {
    match_.StartCountdown();
    // Wrestler returns null for an index beyond the list, so a scene with fewer than two is
    // tolerated.
    for (size_t i = 0; i < 2; ++i)
        if (::SumoMovingPart* w = Wrestler(i))
            w->ResetGame();
}

void SumoController::RevivalPlayerRed() {
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, ScoreNotiType::NoScore, false);
    // With blue at 0 and red still below maxRound, this falls through to ResetGameSumo and the
    // next round.
    CheckWinLose();
}

::SumoMovingPart* SumoController::Wrestler(size_t index) const {
    return index < SumoMovingPart.size() ? SumoMovingPart[index].get() : nullptr;
}

// ---- timing ------------------------------------------------------------------

void SumoController::delay(std::function<void()> action, float time) {
    StartRoutine(Delay(std::move(action), time));
}

// The action is taken by value so that it lives in the coroutine's frame during the wait; a
// reference could dangle.
engine::Routine SumoController::Delay(std::function<void()> action, float time) {
    co_await engine::WaitForSeconds{time};
    if (action)
        action();
}

} // namespace Brimo
