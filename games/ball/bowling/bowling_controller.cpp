/*
 * Runs a bowling match: picks the rival and the target score, waits for the pins after a ball, and
 * decides between another turn and the end. CheckScore starts the CheckBall routine, which has
 * BowlingPlayer do the count; UpdateScore takes the points and either passes the turn or goes on
 * to CheckWinLose.
 */
#include "games/ball/bowling/bowling_controller.h"

#include "games/ball/bowling/bowling_camera_turn.h"
#include "games/ball/bowling/bowling_input.h"
#include "games/ball/bowling/bowling_player.h"
#include "games/common/match_hold.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace Brimo {

// ---- set-up -----------------------------------------------------------------------

void BowlingController::Awake() {
    Singleton::Awake();
}

void BowlingController::OnEnable() {
    engine::Time::setTimeScale(1.0f);
    maxScore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
}

void BowlingController::Start() {
    match_.StartCountdown();
    engine::Object* p2 = Player2Input.get();
    engine::Object* com = ComInput.get();
    if (MatchLink::PvsP()) {
        games::ShowRivalInput(p2, com, true);
        isCom = false;
        return;
    }
    // The bot's number runs against the match level: level 0 gives 2 and level 2 gives 0.
    difficulty = 2 - static_cast<int>(MatchLink::Level());
    if (BowlingBot* bot = Bot())
        bot->SetBot(difficulty);
    games::ShowRivalInput(p2, com, false);
    isCom = true;
}

void BowlingController::OnDestroy() {
    // The time scale is global and outlives this match, so a slowed or stopped one must not be
    // left behind.
    engine::Time::setTimeScale(1.0f);
    match_.Disconnect();
}

BowlingBot* BowlingController::Bot() const {
    engine::Object* com = ComInput.get();
    return com ? com->GetComponent<BowlingBot>() : nullptr;
}

// ---- update -----------------------------------------------------------------------

void BowlingController::CheckScore() {
    StartRoutine(CheckBall());
}

engine::Routine BowlingController::CheckBall() {
    co_await engine::WaitForSeconds{kSettleSeconds};
    if (BowlingPlayer* scorer = BowlingPlayer::Instance())
        scorer->CheckAni();
    co_await engine::WaitForSeconds{kFallSeconds};
    // The scorer is looked up again after each wait, because it may have been destroyed meanwhile.
    if (BowlingPlayer* scorer = BowlingPlayer::Instance())
        scorer->CheckScore();
}

void BowlingController::UpdateScore(bool isRedPlayer, int score) {
    if (match_.Ended())
        return;
    games::AddWithinTarget(isRedPlayer ? redPlayerScore : bluePlayerScore, score, maxScore,
                           isRedPlayer);
    // Red bowls first in a round, so red reaching the target does not end the match: blue still
    // gets its ball, and the totals are compared after that.
    if (isRedPlayer) {
        if (BowlingCameraTurn* turn = BowlingCameraTurn::Instance())
            turn->ChangeTurn();
    } else {
        CheckWinLose();
    }
}

void BowlingController::CheckWinLose() {
    if (redPlayerScore < maxScore && bluePlayerScore < maxScore) {
        if (BowlingCameraTurn* turn = BowlingCameraTurn::Instance())
            turn->ChangeTurn();
        return;
    }
    // Totals stop at the target, so both there means a tie.
    if (redPlayerScore >= maxScore && bluePlayerScore >= maxScore)
        match_.End(GamePlayer::Peace);
    else
        match_.End(redPlayerScore >= maxScore ? GamePlayer::P1 : GamePlayer::P2);
}

} // namespace Brimo
