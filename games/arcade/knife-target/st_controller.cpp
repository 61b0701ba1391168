/*
 * Keeps the score of a knife target match and decides how it ends. Start chooses between a second
 * player and the bot by enabling one of the blue knife's two hands. After that the knives drive
 * it: a scoring hit calls UpdateScore, which stores and reports the points and then runs
 * CheckWinLose.
 */
#include "games/arcade/knife-target/st_controller.h"

#include "games/arcade/knife-target/st_bot.h"
#include "games/arcade/knife-target/st_knife.h"

#include "engine/core/time.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace Brimo {

using ScoreNotiType = NotiForInterAds::ScoreNotiType;

void STController::OnEnable() {
    engine::Time::setTimeScale(1.0f);
    maxscore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
}

void STController::Start() {
    // The count is a display only: play has been on since this frame.
    match_.StartCountdown();
    SetPvPOrCom();
}

void STController::OnDestroy() {
    engine::Time::setTimeScale(1.0f);
    match_.Disconnect();
}

void STController::SetPvPOrCom() {
    // With no connection the match is set up for two players.
    if (!MatchLink::Connected() || MatchLink::PvsP())
        SetPvPEnviroment();
    else
        SetCom();
}

void STController::SetCom() {
    // A level outside 0..2 leaves difficulty as it was, which is 0 at the start.
    const int level = static_cast<int>(MatchLink::Level());
    if (level >= 0 && level <= 2)
        difficulty = level;
    SetComEnviroment();
}

void STController::SetPvPEnviroment() {
    if (STKnife* k = Player2Input.get())
        k->setEnabled(true);
    if (STBot* b = ComInput.get())
        b->setEnabled(false);
    isCom = false;
}

void STController::SetComEnviroment() {
    match_.OnRevive([this] { RevivalPlayerRed(); });
    if (STKnife* k = Player2Input.get())
        k->setEnabled(false);
    if (STBot* b = ComInput.get()) {
        // The level is set before enabling, so the bot begins with that level's flight time.
        b->SetBot(difficulty);
        b->setEnabled(true);
    }
    isCom = true;
}

void STController::UpdateScore(bool isRedPlayer, int score) {
    int& points = isRedPlayer ? redPlayerScore : bluePlayerScore;
    // The cap is kMaxScore even when the match ends at 5: bot hits while a revive offer is open
    // can still take blue from 5 up to 10.
    points = std::clamp(points + score, 0, kMaxScore);
    MatchLink::ReportScore(isRedPlayer ? GamePlayer::P1 : GamePlayer::P2, points,
                           ScoreNotiType::HasScore, true, 1);
    CheckWinLose();
}

void STController::CheckWinLose() {
    // Red is checked first, so red wins if both have reached maxscore.
    if (redPlayerScore >= maxscore) {
        match_.End(GamePlayer::P1);
        return;
    }
    if (bluePlayerScore < maxscore)
        return;
    if (isCom)
        // One offer at a time: further bot hits while it is open raise nothing.
        match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
    else
        match_.End(GamePlayer::P2);
}

void STController::RevivalPlayerRed() {
    // Red keeps its points. With blue back at 0, the check below can end the match only when red
    // has already reached maxscore.
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, ScoreNotiType::NoScore, false, 1);
    CheckWinLose();
}

} // namespace Brimo
