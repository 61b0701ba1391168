#include "shell/framework/brell_controller.h"

#include "shell/framework/shell_links.h"
#include "shell/game_const.h"

#include "engine/log/log.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace Brimo {

// ---- set-up -----------------------------------------------------------------------

void BrellController::Start() {
    if (BrimoManager* m = detail::ExistingManager()) {
        if (IsCountDownOnStart)
            m->OnStartCountdown.Invoke();
        else
            m->OnStartCountdownP1.Invoke();
    } else {
        engine::Log::Warning("BrellController: no central manager; the match is not reported");
    }
    SetUpData();
    if (detail::UseReduceWinPoint())
        winScore /= 2;
    StartRoutine(SetUpAfterDelay(IsCountDownOnStart ? kFullCountDelay : kShortCountDelay));
}

// The sides and scores are set before play starts, so a target that
// SetWinScoreAndStart sets is not the one a counting-down game starts from.
engine::Routine BrellController::SetUpAfterDelay(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    SetPvPOrCom();
    SetWinScoreAndStart();
}

void BrellController::SetPvPOrCom() {
    if (detail::PvsP())
        SetPvP();
    else
        SetCom();
    SetPoint();
}

void BrellController::SetPvP() {
    isPvP = true;
    SetPvPEnviroment();
}

void BrellController::SetCom() {
    isPvP = false;
    BrimoManager* m = detail::ExistingManager();
    if (!m)
        return;
    const int level = static_cast<int>(m->botState);
    if (level >= GameConst::minStateBot && level <= GameConst::maxStateBot)
        difficulty = level;
    SetComEnviroment();
    if (!UseRevival || reviveHub_)
        return;
    if (UIManagerBrimo* hub = detail::ExistingHub()) {
        reviveHub_ = hub->handleAs<UIManagerBrimo>();
        reviveKey_ = hub->RevivalBotModeCompletedFunc.Add(this, [this] { Revived(); });
    }
}

void BrellController::SetPoint() {
    if (isIncreasePoint) {
        point = 1;
    } else {
        point = -1;
        redPlayerScore = winScore;
        bluePlayerScore = winScore;
    }
    Report(true);
    Report(false);
}

void BrellController::OnDestroy() {
    if (UIManagerBrimo* hub = reviveHub_.get())
        hub->RevivalBotModeCompletedFunc.Remove(reviveKey_);
    reviveHub_.reset();
}

// ---- play -------------------------------------------------------------------------

void BrellController::Report(bool red) {
    if (BrimoManager* m = detail::ExistingManager())
        m->SetScoreInModeGame(red ? GamePlayer::P1 : GamePlayer::P2,
                              red ? redPlayerScore : bluePlayerScore,
                              NotiForInterAds::ScoreNotiType::NoScore, false, 1);
}

void BrellController::UpdateScore(bool isRedPlayer, int score) {
    int& side = isRedPlayer ? redPlayerScore : bluePlayerScore;
    side = std::clamp(side + score * point, 0, std::max(0, winScore));
    Report(isRedPlayer);
}

// Games call this at the end of every round; once the result or the offer is
// out, a later call must not raise the popup again over the running offer.
void BrellController::CheckWinLose() {
    if (isWin)
        return;
    BrimoManager* m = detail::ExistingManager();
    if (!m)
        return;
    const bool offer = UseRevival && !m->PvsP;
    if (isIncreasePoint) {
        if (redPlayerScore >= winScore) {
            isWin = true;
            m->OnEndModeGame(GamePlayer::P1);
        } else if (bluePlayerScore >= winScore) {
            isWin = true;
            if (offer)
                OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
            else
                m->OnEndModeGame(GamePlayer::P2);
        }
    } else {
        if (redPlayerScore <= 0) {
            isWin = true;
            if (offer)
                OfferRevive(StringPopupRevivalBotMode::ReviveWithFullHealth);
            else
                m->OnEndModeGame(GamePlayer::P2);
        } else if (bluePlayerScore <= 0) {
            isWin = true;
            m->OnEndModeGame(GamePlayer::P1);
        }
    }
}

void BrellController::OfferRevive(const char* text) {
    if (UIManagerBrimo* hub = detail::ExistingHub()) {
        hub->RevivalBotModeShowPopup.Invoke(text);
        return;
    }
    // Nobody to offer it: the match must still end.
    engine::Log::Warning("BrellController: no event hub for the revive offer; P2 wins");
    if (BrimoManager* m = detail::ExistingManager())
        m->OnEndModeGame(GamePlayer::P2);
}

void BrellController::Revived() {
    isWin = false;
    RevivalPlayerRed();
}

} // namespace Brimo
