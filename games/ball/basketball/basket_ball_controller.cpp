/*
 * Runs the match around the pooled balls: it sets the winning score, puts a ball out at the start
 * and after a score or a loss, and wires it to the bot when there is one. InitBall is where a ball
 * comes into play; the set-up methods, SetRestart and BallLeftTable go through it. The scores and
 * isWin it checks are inherited from the base controller.
 */
#include "games/ball/basketball/basket_ball_controller.h"

#include "games/ball/basketball/basket_ball.h"
#include "games/ball/basketball/basket_ball_com.h"

#include "foundation/quov/quov_pooling.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

namespace Brimo {

// Null when the running controller is of another type, so callers have to check.
BasketBallController* BasketBallController::Instance() {
    return dynamic_cast<BasketBallController*>(ZorvController::Instance());
}

// ---- set-up -----------------------------------------------------------------------

void BasketBallController::SetWinScoreAndStart() {
    winScore = MatchLink::UseReduceWinPoint() ? kReducedWinScore : kWinScore;
    isIncreasePoint = true;
}

void BasketBallController::SetPvPEnviroment() {
    if (::BasketBallCom* com = BasketBallCom.get())
        com->setEnabled(false);
    InitBall(true);
}

void BasketBallController::SetComEnviroment() {
    ::BasketBallCom* com = BasketBallCom.get();
    if (com)
        com->setEnabled(true);
    InitBall(true);
    if (com)
        com->SetBot(difficulty);
    if (UseRevivalBotMode)
        match.OnRevive([this] { RevivalPlayerRed(); });
}

// ---- update -----------------------------------------------------------------------

engine::Object* BasketBallController::InitBall(bool red) {
    engine::Log::Info("InitBall");
    QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance();
    if (!pool)
        return nullptr;
    engine::Object* o = pool->GenerateObject(BasketBall, table ? table.get() : &object());
    if (!o)
        return nullptr;
    ++ballsPlaced;
    o->transform().setPosition(red ? InitRed : InitBlue);
    if (auto* ball = o->GetComponent<::BasketBall>()) {
        ball->IsPvP = isPvP;
        ball->takenIn = false;
        // Ownership is written on each ball put out, as a pooled one still has its last owner.
        if (DragVelocityBasket* drag = ball->DragVelocityBasket.get())
            drag->IsPlayerRed = red;
        if (!isPvP) {
            // The callback holds a handle, not the raw pointer, so a ball outliving the bot calls
            // nothing.
            engine::Handle<::BasketBallCom> com = BasketBallCom;
            ball->OnMoveToShotPoint = [com](::BasketBall& b) {
                if (::BasketBallCom* c = com.get())
                    c->MoveToShotPoint(b);
            };
        } else {
            // A reused ball may still carry the bot's callback from before.
            ball->OnMoveToShotPoint = nullptr;
        }
    }
    return o;
}

// A score of red's puts the next ball on blue's court, and the reverse.
void BasketBallController::SetRestart(bool isRedPlayer) {
    if (redPlayerScore == winScore || bluePlayerScore == winScore)
        return;
    InitBall(!isRedPlayer);
}

void BasketBallController::BallLeftTable(::BasketBall& ball) {
    // Read before the ball goes to the pool, since the new one is placed by it.
    const bool red = ball.OwnerIsRed();
    if (QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance())
        pool->DestroyObject(&ball.object());
    if (isWin || redPlayerScore == winScore || bluePlayerScore == winScore)
        return;
    InitBall(red);
}

void BasketBallController::RevivalPlayerRed() {
    // Clears the win and blue's score; red's is not reset here.
    isWin = false;
    bluePlayerScore = 0;
    UpdateScore(false, 0, false);
}

} // namespace Brimo
