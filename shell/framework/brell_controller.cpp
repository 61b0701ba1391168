/*
 * Drives a round-based match through a delayed set-up, score updates and a result check. Start
 * launches a routine that picks the sides, sets the scores and then hands over to the derived
 * game. UpdateScore only changes and reports a score; CheckWinLose has to be called to decide the
 * result. isWin blocks further decisions until Revived clears it.
 */
#include "shell/framework/brell_controller.h"

#include "shell/game_const.h"

#include "engine/log/log.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace Brimo {

// ---- set-up -----------------------------------------------------------------------

void BrellController::Start() {
    // The flag is inverted: true asks for the short count.
    match.StartCountdown(!IsCountDownOnStart);
    SetUpData();
    // Runs after SetUpData, so a winScore set there is halved too (5 becomes 2), while one set in
    // SetWinScoreAndStart is not.
    if (MatchLink::UseReduceWinPoint())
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
    if (MatchLink::PvsP())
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
    // Without the shell, difficulty keeps its value, and neither SetComEnviroment nor the revive
    // hook runs.
    if (!MatchLink::Connected())
        return;
    const int level = static_cast<int>(MatchLink::Level());
    if (level >= GameConst::minStateBot && level <= GameConst::maxStateBot)
        difficulty = level;
    SetComEnviroment();
    if (UseRevival)
        match.OnRevive([this] { Revived(); });
}

void BrellController::SetPoint() {
    if (isIncreasePoint) {
        point = 1;
    } else {
        // Both sides start with winScore lives, and the negative point turns a reported score of 1
        // into a lost life.
        point = -1;
        redPlayerScore = winScore;
        bluePlayerScore = winScore;
    }
    Report(true);
    Report(false);
}

void BrellController::OnDestroy() {
    match.Disconnect();
}

// ---- play -------------------------------------------------------------------------

void BrellController::Report(bool red) {
    MatchLink::ReportScore(red ? GamePlayer::P1 : GamePlayer::P2,
                           red ? redPlayerScore : bluePlayerScore, MatchLink::NotiType::NoScore,
                           false);
}

void BrellController::UpdateScore(bool isRedPlayer, int score) {
    int& side = isRedPlayer ? redPlayerScore : bluePlayerScore;
    // With 1 life left and a score of 2 counting down, 1 - 2 gives -1, stored as 0. The inner max
    // keeps the upper bound from falling below 0, as std::clamp requires.
    side = std::clamp(side + score * point, 0, std::max(0, winScore));
    Report(isRedPlayer);
}

// Games call this at the end of every round; once the result or the offer is
// out, a later call must not raise the popup again over the running offer.
void BrellController::CheckWinLose() {
    if (isWin)
        return;
    if (!MatchLink::Connected())
        return;
    const bool offer = UseRevival && !MatchLink::PvsP();
    if (isIncreasePoint) {
        if (redPlayerScore >= winScore) {
            isWin = true;
            match.End(GamePlayer::P1);
        } else if (bluePlayerScore >= winScore) {
            isWin = true;
            if (offer)
                match.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
            else
                match.End(GamePlayer::P2);
        }
    } else {
        // Red is tested first, so if both sides are at 0 the round counts as red's loss.
        if (redPlayerScore <= 0) {
            isWin = true;
            if (offer)
                match.OfferRevive(StringPopupRevivalBotMode::ReviveWithFullHealth);
            else
                match.End(GamePlayer::P2);
        } else if (bluePlayerScore <= 0) {
            isWin = true;
            match.End(GamePlayer::P1);
        }
    }
}

void BrellController::Revived() {
    // Cleared first so that RevivalPlayerRed may lead to a new result. The scores are untouched
    // here; the override must move them off the deciding value, or the next CheckWinLose decides
    // the same way again.
    isWin = false;
    RevivalPlayerRed();
}

} // namespace Brimo
