/*
 * Runs a two-sided match from the countdown to its result. Start raises the count, and after a
 * delay the set-up fixes the target, the kind of match and the opening scores. From then on
 * UpdateScore takes each change through clamping, report, result check and restart. isWin blocks
 * further decisions until it is cleared.
 */
#include "shell/framework/zorv_controller.h"

#include "shell/game_const.h"

#include "engine/log/log.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace Brimo {

// ---- set-up -----------------------------------------------------------------------

void ZorvController::Start() {
    match.StartCountdown();
    // Integer halving, 5 to 2, done before SetWinScoreAndStart so that the game sees the reduced
    // target and may replace it.
    if (MatchLink::UseReduceWinPoint())
        winScore /= 2;
    StartRoutine(SetUpAfterDelay());
}

// The count started in the same frame ends one frame after this wait, so the
// target and the sides are set just before play may begin.
engine::Routine ZorvController::SetUpAfterDelay() {
    co_await engine::WaitForSeconds{kSetUpDelay};
    // Must come first: SetPoint copies winScore into both scores when counting down.
    SetWinScoreAndStart();
    SetPvPOrCom();
}

void ZorvController::SetPvPOrCom() {
    if (MatchLink::PvsP())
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
    if (MatchLink::Connected()) {
        const int level = static_cast<int>(MatchLink::Level());
        // A level out of range leaves difficulty as the game set it.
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
    MatchLink::ReportScore(
        red ? GamePlayer::P1 : GamePlayer::P2, red ? redPlayerScore : bluePlayerScore,
        isNoti ? MatchLink::NotiType::HasScore : MatchLink::NotiType::NoScore, isNoti);
}

void ZorvController::OnDestroy() {
    match.Disconnect();
}

void ZorvController::UpdateScore(bool isRedPlayer, int score, bool isNoti) {
    int& side = isRedPlayer ? redPlayerScore : bluePlayerScore;
    // Counting down from 3, a score of 1 gives 3 + 1 * -1 = 2. The inner max keeps the upper bound
    // from falling below 0, which std::clamp does not allow.
    side = std::clamp(side + score * point, 0, std::max(0, winScore));
    Report(isRedPlayer, isNoti);
    CheckWinLose();
    SetRestart(isRedPlayer);
}

void ZorvController::CheckWinLose() {
    if (isWin)
        return;
    if (!MatchLink::Connected())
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
        // With both sides at 0 the win goes to P2; counting up, P1 is tested first.
        if (redPlayerScore > 0 && bluePlayerScore <= 0)
            winner = GamePlayer::P1;
        else if (redPlayerScore <= 0)
            winner = GamePlayer::P2;
    }
    if (winner == GamePlayer::None)
        return;

    // Set before the hook, so a score change made there cannot decide the match again.
    isWin = true;
    DoBeforeWin();
    if (winner == GamePlayer::P2 && UseRevivalBotMode && !MatchLink::PvsP()) {
        match.OfferRevive(stringPopupRevivalBotMode);
        return;
    }
    match.End(winner);
}

} // namespace Brimo
