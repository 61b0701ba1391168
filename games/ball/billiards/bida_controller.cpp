/*
 * Keeps the score, the balance of the current shot and the side on turn. During a shot the balls
 * report first contact and pots, which add to changePlayerValue; when the cue ball rests,
 * ChangePlayer starts Decide, which waits for the other balls, settles the turn from that balance
 * and clears it. An eight that drops ends the match at once, without waiting for that decision.
 */
#include "games/ball/billiards/bida_controller.h"

#include "games/ball/billiards/bida_balls.h"
#include "games/ball/billiards/bida_com.h"

#include "shell/framework/change_turn_camera.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

#include <algorithm>

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

// ---- set-up ------------------------------------------------------------------

void BidaController::Start() {
    // The cue ball refuses fingers while time runs too slowly, so a match has to begin at normal
    // speed.
    engine::Time::setTimeScale(1.0f);
    match_.StartCountdown();
    isPvP = MatchLink::PvsP();
    if (::BidaCom* bot = BidaCom.get()) {
        bot->setEnabled(!isPvP);
        if (!isPvP) {
            const BotState level = MatchLink::Level();
            bot->SetBot(level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0);
        }
    }
    otherBallBidas.clear();
    if (const engine::Object* balls = rack.get())
        for (OtherBallBida* b : balls->GetComponentsInChildren<OtherBallBida>())
            otherBallBidas.push_back(b->handleAs<OtherBallBida>());
}

void BidaController::OnDestroy() {
    match_.Disconnect();
}

// ---- shots -------------------------------------------------------------------

void BidaController::UpdateScore(Ball kind, bool, int score) {
    switch (kind) {
    case Ball::EightBall:
        CheckWinLose();
        break;
    case Ball::BlueBall:
        bluePlayerScore += score;
        if (::BidaCom* bot = BidaCom.get())
            bot->Balls = bluePlayerScore;
        bluePlayerScore = std::clamp(bluePlayerScore, 0, kMaxScore);
        MatchLink::ReportScore(GamePlayer::P2, bluePlayerScore, NotiType::NoScore, false, 1);
        break;
    case Ball::RedBall:
        redPlayerScore = std::clamp(redPlayerScore + score, 0, kMaxScore);
        MatchLink::ReportScore(GamePlayer::P1, redPlayerScore, NotiType::NoScore, false, 1);
        break;
    }
    // The eight never equals the side on turn, so it costs as much as an opponent's ball. Red
    // potting one red and one blue ends at 1 - 10 = -9 and loses the turn.
    changePlayerValue += kind == CurrentPlayerBall ? kOwnBall : kWrongBall;
}

// BallTouched lets the first report of a shot count and ignores the rest until Decide clears it.
void BidaController::CheckBall(Ball kind) {
    if (BallTouched)
        return;
    if (kind != CurrentPlayerBall)
        changePlayerValue += kWrongFirstContact;
    BallTouched = true;
}

void BidaController::RevomeBall(OtherBallBida* ball) {
    // Handles whose ball no longer exists are swept out along with the given one.
    std::erase_if(otherBallBidas, [ball](const engine::Handle<OtherBallBida>& h) {
        return !h.get() || h.get() == ball;
    });
    if (isPvP)
        return;
    if (::BidaCom* bot = BidaCom.get()) {
        bot->RemoveBallFromTargetBall(ball);
        bot->RemoveBallFromOtherBall(ball);
    }
}

void BidaController::ChangePlayer() {
    StartRoutine(Decide());
}

// Empty handles count as resting, and so does an empty list, so a destroyed ball cannot hold up
// the turn.
bool BidaController::AllBallsResting() const {
    return std::none_of(otherBallBidas.begin(), otherBallBidas.end(),
                        [](const engine::Handle<OtherBallBida>& h) {
                            const OtherBallBida* b = h.get();
                            return b && b->isMoving;
                        });
}

engine::Routine BidaController::Decide() {
    BallTouched = false;
    // The balance is read after this wait, so balls that drop while the cue ball already rests
    // still count toward the shot.
    while (!AllBallsResting())
        co_await engine::WaitForSeconds{kLookWait};
    PlayerBallBida* cue = playerBall.get();
    // Selection is opened for both sides first; the branches that hand the shot to the bot close
    // it again.
    if (cue)
        cue->SetSelectable(true);
    ChangeTurnCamera* camera = turnCamera.get();
    if (CurrentPlayerBall == Ball::BlueBall) {
        if (changePlayerValue > 0) {
            if (!isPvP) {
                if (cue)
                    cue->SetSelectable(false);
                if (::BidaCom* bot = BidaCom.get())
                    bot->OnShotBall();
            }
        } else {
            if (cue)
                cue->SetSelectable(true);
            CurrentPlayerBall = Ball::RedBall;
            if (camera)
                camera->ChangePlayerTurn(GamePlayer::P1);
            // A balance of exactly zero, such as a clean first contact with nothing potted, passes
            // the turn. Red with a positive balance matches no branch and simply plays on.
            MatchLink::AnnounceTurn(GamePlayer::P1);
        }
    } else if (changePlayerValue <= 0) {
        if (camera)
            camera->ChangePlayerTurn(GamePlayer::P2);
        CurrentPlayerBall = Ball::BlueBall;
        if (!isPvP) {
            if (cue)
                cue->SetSelectable(false);
            if (::BidaCom* bot = BidaCom.get())
                bot->OnShotBall();
        }
        MatchLink::AnnounceTurn(GamePlayer::P2);
    }
    // Nothing suspends between reading the balance and this reset. The bot's shot waits before it
    // strikes, so its points fall into the next balance.
    changePlayerValue = 0;
}

// ---- the eight ball ----------------------------------------------------------

GamePlayer BidaController::EightBallWinner(Ball shooter, int redScore, int blueScore) {
    if (shooter == Ball::BlueBall)
        return blueScore >= kBidaOwnBallsToWin ? GamePlayer::P2 : GamePlayer::P1;
    return redScore >= kBidaOwnBallsToWin ? GamePlayer::P1 : GamePlayer::P2;
}

void BidaController::CheckWinLose(bool) {
    // The scores are taken as they stand at the drop, so a seventh own ball counts if it fell
    // before the eight, even in the same shot.
    match_.End(EightBallWinner(CurrentPlayerBall, redPlayerScore, bluePlayerScore));
}

} // namespace Brimo
