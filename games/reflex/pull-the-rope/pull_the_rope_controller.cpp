/*
 * Runs the match from countdown to result. The end of a count opens play, and UpdateScore then
 * pauses, books the round and lets CheckWinLose choose between a winner, the revive offer and
 * another round. Another round goes through a timed routine to ResetGame, which starts a new count
 * and resets the rope. The players and the bot reach this object through Instance() and ask Open()
 * before they pull.
 */
#include "games/reflex/pull-the-rope/pull_the_rope_controller.h"

#include "games/reflex/pull-the-rope/pull_the_rope_player.h"
#include "games/reflex/pull-the-rope/pull_the_rope_rope.h"

#include "engine/core/object.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

// ---- set-up ------------------------------------------------------------------

void PullTheRopeController::Awake() {
    instance_ = handleAs<PullTheRopeController>();
}

void PullTheRopeController::Start() {
    // Registered before the count starts, so its end can't be missed.
    match_.OnCountdownEnd([this] { OnEndCountdown(); });
    match_.StartCountdown();
    maxScore = MatchLink::UseReduceWinPoint() ? 2 : 3;
    SetPvPOrCom();
    MatchLink::SetState(GameState::START);
}

void PullTheRopeController::OnDestroy() {
    match_.Disconnect();
}

void PullTheRopeController::SetPvPOrCom() {
    if (MatchLink::PvsP())
        SetPvP();
    else
        SetCom();
}

void PullTheRopeController::SetPvP() {
    if (::PullTheRopePlayer* p2 = PullTheRopePlayer2.get())
        p2->setEnabled(true);
    if (::PullTheRopeCom* bot = PullTheRopeCom.get())
        bot->setEnabled(false);
}

void PullTheRopeController::SetCom() {
    if (::PullTheRopePlayer* p2 = PullTheRopePlayer2.get())
        p2->setEnabled(false);
    if (::PullTheRopeCom* bot = PullTheRopeCom.get()) {
        bot->setEnabled(true);
        const BotState level = MatchLink::Level();
        bot->SetCom(level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0);
    }
    // Registered only against the bot, since CheckWinLose makes no offer between two people.
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

void PullTheRopeController::OnEndCountdown() {
    MatchLink::SetState(GameState::PLAY);
    // SetStart ignores repeated calls, so running this after a later count does not start a second
    // tapping routine.
    if (::PullTheRopeCom* bot = PullTheRopeCom.get(); bot && bot->enabled())
        bot->SetStart();
}

// ---- rounds ------------------------------------------------------------------

void PullTheRopeController::UpdateScore(bool isRedPlayer, int score) {
    if (!Open())
        return;
    int& count = isRedPlayer ? redPlayerScore : bluePlayerScore;
    count = std::clamp(count + score, 0, maxScore);
    MatchLink::ReportScore(isRedPlayer ? GamePlayer::P1 : GamePlayer::P2, count, NotiType::NoScore,
                           true, 1);
    // Has to come before CheckWinLose, which sets PLAY again when the match goes on; the other way
    // round, the wait between rounds would be spent in PAUSE.
    MatchLink::SetState(GameState::PAUSE);
    CheckWinLose();
}

void PullTheRopeController::CheckWinLose() {
    if (redPlayerScore >= maxScore) {
        Finish(GamePlayer::P1);
    } else if (bluePlayerScore < maxScore) {
        // Neither side has reached maxScore: at 2-2 in a match to 3, another round follows.
        ResetGamePullTheRope();
    } else if (MatchLink::PvsP()) {
        Finish(GamePlayer::P2);
    } else {
        // The state stays PAUSE while the offer waits.
        match_.OfferRevive(StringPopupRevivalBotMode::ReviveWithFasterMovement);
    }
}

// Every routine of the game stops at the result.
void PullTheRopeController::Finish(GamePlayer winner) {
    // This also drops a NextRound still waiting, which could otherwise start a count after the
    // result.
    StopAllRoutines();
    if (::PullTheRopeMovingPart* rope = PullTheRopeMovingPart.get())
        rope->StopAll();
    if (::PullTheRopeCom* bot = PullTheRopeCom.get())
        bot->StopAllRoutines();
    match_.End(winner);
}

void PullTheRopeController::ResetGamePullTheRope() {
    MatchLink::SetState(GameState::PLAY);
    StartRoutine(NextRound());
}

engine::Routine PullTheRopeController::NextRound() {
    co_await engine::WaitForSeconds{kRoundWait};
    // Checked again after the wait, because the match may have ended or an offer come up
    // meanwhile.
    if (Open())
        ResetGame();
}

void PullTheRopeController::ResetGame() {
    MatchLink::SetState(GameState::PLAY);
    match_.StartCountdown();
    if (::PullTheRopeMovingPart* rope = PullTheRopeMovingPart.get())
        rope->ResetGame();
}

void PullTheRopeController::RevivalPlayerRed() {
    // Cleared before CheckWinLose below, which would otherwise see blue at maxScore and offer the
    // revive again. A 2-3 match goes on at 2-0: red keeps its rounds.
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::NoScore, false, 1);
    if (::PullTheRopeMovingPart* rope = PullTheRopeMovingPart.get())
        rope->RevivalPlayerRed();
    MatchLink::SetState(GameState::PLAY);
    CheckWinLose();
}

} // namespace Brimo
