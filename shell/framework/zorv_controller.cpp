#include "shell/framework/zorv_controller.h"

#include "shell/framework/shell_links.h"
#include "shell/game_const.h"

#include "engine/log/log.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace Brimo {

// ---- set-up -----------------------------------------------------------------------

void ZorvController::Start() {
    if (BrimoManager* m = detail::ExistingManager())
        m->OnStartCountdown.Invoke();
    else
        engine::Log::Warning("ZorvController: no central manager; the match is not reported");
    if (detail::UseReduceWinPoint())
        winScore /= 2;
    StartRoutine(SetUpAfterDelay());
}

// The count started in the same frame ends one frame after this wait, so the
// target and the sides are set just before play may begin.
engine::Routine ZorvController::SetUpAfterDelay() {
    co_await engine::WaitForSeconds{kSetUpDelay};
    SetWinScoreAndStart();
    SetPvPOrCom();
}

void ZorvController::SetPvPOrCom() {
    if (detail::PvsP())
        SetPvP();
    else
        SetCom();
    SetPoint();
}

void ZorvController::SetPvP() {
    isPvP = true;
    SetPvPEnviroment();
}

void ZorvController::SetCom() {
    isPvP = false;
    if (BrimoManager* m = detail::ExistingManager()) {
        const int level = static_cast<int>(m->botState);
        if (level >= GameConst::minStateBot && level <= GameConst::maxStateBot)
            difficulty = level;
    }
    SetComEnviroment();
}

void ZorvController::SetPoint() {
    if (isIncreasePoint) {
        point = 1;
    } else {
        point = -1;
        redPlayerScore = winScore;
        bluePlayerScore = winScore;
    }
    Report(true, false);
    Report(false, false);
}

// ---- play -------------------------------------------------------------------------

void ZorvController::Report(bool red, bool isNoti) {
    BrimoManager* m = detail::ExistingManager();
    if (!m)
        return;
    m->SetScoreInModeGame(
        red ? GamePlayer::P1 : GamePlayer::P2, red ? redPlayerScore : bluePlayerScore,
        isNoti ? NotiForInterAds::ScoreNotiType::HasScore : NotiForInterAds::ScoreNotiType::NoScore,
        isNoti, 1);
}

void ZorvController::UpdateScore(bool isRedPlayer, int score, bool isNoti) {
    int& side = isRedPlayer ? redPlayerScore : bluePlayerScore;
    side = std::clamp(side + score * point, 0, std::max(0, winScore));
    Report(isRedPlayer, isNoti);
    CheckWinLose();
    SetRestart(isRedPlayer);
}

void ZorvController::CheckWinLose() {
    if (isWin)
        return;
    BrimoManager* m = detail::ExistingManager();
    if (!m)
        return;
    if (UseRevivalBotMode && stringPopupRevivalBotMode.empty())
        stringPopupRevivalBotMode = StringPopupRevivalBotMode::ReviveSamePoint;

    GamePlayer winner = GamePlayer::None;
    if (isIncreasePoint) {
        if (redPlayerScore >= winScore)
            winner = GamePlayer::P1;
        else if (bluePlayerScore >= winScore)
            winner = GamePlayer::P2;
    } else {
        if (redPlayerScore > 0 && bluePlayerScore <= 0)
            winner = GamePlayer::P1;
        else if (redPlayerScore <= 0)
            winner = GamePlayer::P2;
    }
    if (winner == GamePlayer::None)
        return;

    isWin = true;
    DoBeforeWin();
    if (winner == GamePlayer::P2 && UseRevivalBotMode && !m->PvsP) {
        if (UIManagerBrimo* hub = detail::ExistingHub()) {
            hub->RevivalBotModeShowPopup.Invoke(stringPopupRevivalBotMode);
            return;
        }
        // Nobody to offer it: the match must still end.
        engine::Log::Warning("ZorvController: no event hub for the revive offer; P2 wins");
    }
    m->OnEndModeGame(winner);
}

} // namespace Brimo
