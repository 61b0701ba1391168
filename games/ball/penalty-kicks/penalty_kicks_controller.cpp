/*
 * Takes each kick from the shot to its verdict. The ball calls CheckScore, whose routine waits and
 * then tests the ball's position: a miss changes the turn at once, a goal goes through UpdateScore
 * to CheckWinLose. That method ends the match, offers a revive or changes the turn.
 */
#include "games/ball/penalty-kicks/penalty_kicks_controller.h"

#include "games/ball/penalty-kicks/penalty_kicks_ball.h"
#include "games/ball/penalty-kicks/penalty_kicks_camera_turn.h"
#include "games/ball/penalty-kicks/penalty_kicks_input.h"
#include "games/ball/penalty-kicks/penalty_kicks_rules.h"

#include "services/revive/string_popup_revival_bot_mode.h"
#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

#include <algorithm>

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

// ---- set-up ------------------------------------------------------------------

void PenaltyKicksController::OnEnable() {
    engine::Time::setTimeScale(1.0f);
    // This is both the upper clamp in UpdateScore and the winning mark in CheckWinLose, so a count
    // can reach it but not pass it.
    maxScore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
}

void PenaltyKicksController::Start() {
    match_.StartCountdown();
    const bool twoPlayers = MatchLink::PvsP();
    if (engine::Object* human = Player2Input.get())
        human->SetActive(twoPlayers);
    // A match between two people needs neither the bot nor a revive handler, so set-up stops
    // early.
    if (twoPlayers) {
        if (engine::Object* com = ComInput.get())
            com->SetActive(false);
        return;
    }
    const int level = static_cast<int>(MatchLink::Level());
    // A level outside 0 to 2 leaves difficulty as it was. The bot is given the value before its
    // object is switched on.
    if (level >= 0 && level <= 2)
        difficulty = level;
    if (PenaltyKicksCom* com = bot.get())
        com->SetBot(difficulty);
    if (engine::Object* com = ComInput.get())
        com->SetActive(true);
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

void PenaltyKicksController::OnDestroy() {
    engine::Time::setTimeScale(1.0f);
    match_.Disconnect();
}

// ---- goals -------------------------------------------------------------------

void PenaltyKicksController::UpdateScore(bool isRedPlayer, int score) {
    if (match_.Ended())
        return;
    int& goals = isRedPlayer ? redPlayerScore : bluePlayerScore;
    // With a target of 5, a goal added to 5 stays 5, and a deduction from 0 stays 0.
    goals = std::clamp(goals + score, 0, maxScore);
    MatchLink::ReportScore(isRedPlayer ? GamePlayer::P1 : GamePlayer::P2, goals, NotiType::HasScore,
                           true, 1);
    CheckWinLose();
}

// While neither side has reached the target, this is what passes the kick on after a goal. When
// the revive is offered the turn stays as it is until RevivalPlayerRed calls back here.
void PenaltyKicksController::CheckWinLose() {
    if (redPlayerScore >= maxScore) {
        match_.End(GamePlayer::P1);
    } else if (bluePlayerScore >= maxScore) {
        if (MatchLink::PvsP())
            match_.End(GamePlayer::P2);
        else
            match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
    } else if (PenaltyKicksCameraTurn* turn = cameraTurn.get()) {
        turn->ChangeTurn();
    }
}

void PenaltyKicksController::CheckScore() {
    StartRoutine(Check());
}

// Whatever happened on the way, a ball resting in the goal box counts.
engine::Routine PenaltyKicksController::Check() {
    co_await engine::WaitForSeconds{kCheckDelay};
    // The handles are read after the wait, because the objects may have gone or the match ended in
    // the meantime.
    PenaltyKicksBall* b = ball.get();
    PenaltyKicksCameraTurn* turn = cameraTurn.get();
    if (!b || !turn || match_.Ended())
        co_return;
    const glm::vec2 at(b->transform().position());
    if (b->DeactiveTrail)
        b->DeactiveTrail();
    if (penalty_kicks::IsGoal(at)) {
        // No turn change is made here, since UpdateScore already leads to one; a second would hand
        // the kick back to the scorer.
        UpdateScore(turn->IsRedPlayerKickBallTurn, 1);
        if (auto* audio = AudioInGame::Instance())
            audio->Play(kGoalSound);
    } else {
        turn->ChangeTurn();
    }
}

void PenaltyKicksController::RevivalPlayerRed() {
    // The count must be cleared before CheckWinLose, or the same offer would open again. With red
    // on 2 of 5 neither side is at the target, so the turn changes and play resumes.
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::NoScore, false, 1);
    CheckWinLose();
}

} // namespace Brimo
