/*
 * Places the shared ball and hole for one side whenever the turn event names that side. SetUp
 * finds the spawn points, hides ball and hole, and subscribes to the controller, so the controller
 * must already be published by then.
 */
#include "games/ball/mini-golf/mini_golf_player.h"

#include "games/ball/mini-golf/mini_golf_ball.h"
#include "games/ball/mini-golf/mini_golf_bot.h"
#include "games/ball/mini-golf/mini_golf_game_controller.h"

#include "engine/core/object.h"

void MiniGolfPlayer::SetUp(bool withBot, int level) {
    const auto& children = object().children();
    // The order of the children is the contract: BuildSide creates the hole's spawn first and the
    // ball's second.
    if (children.size() >= 2) {
        holeSpawnTransform = children[0]->handle();
        ballSpawnTransform = children[1]->handle();
    }
    if (MiniGoftBall* ball = Ball.get())
        ball->transform().setLocalScale(glm::vec3(0.0f));
    if (MiniGoftHole* hole = Hole.get())
        hole->transform().setLocalScale(glm::vec3(0.0f));
    if (MiniGolfBot* b = bot.get()) {
        b->setEnabled(withBot);
        if (withBot)
            b->SetUp(gamePlayer, level);
    }
    MiniGolfGameController* c = MiniGolfGameController::Instance();
    // The flag keeps a repeated SetUp from subscribing twice.
    if (c && !listening_) {
        listening_ = true;
        c->OnChangePlayerTurn.Add(this, &MiniGolfPlayer::ChangePlayerTurn);
    }
}

void MiniGolfPlayer::OnDestroy() {
    if (MiniGolfGameController* c = MiniGolfGameController::Instance())
        c->OnChangePlayerTurn.Remove(this, &MiniGolfPlayer::ChangePlayerTurn);
}

void MiniGolfPlayer::ChangePlayerTurn(GamePlayer player) {
    if (player != gamePlayer)
        return;
    MiniGoftBall* ball = Ball.get();
    MiniGoftHole* hole = Hole.get();
    // A local position is copied between different parents, so the side's object has to stay at
    // the origin of the parent it shares with the ball, unturned and unscaled.
    if (const engine::Object* at = ballSpawnTransform.get(); ball && at)
        ball->transform().setLocalPosition(at->transform().localPosition());
    if (const engine::Object* at = holeSpawnTransform.get(); hole && at)
        hole->transform().setLocalPosition(at->transform().localPosition());
    if (ball)
        ball->EnumShowingBall();
    if (hole)
        hole->EnumShowingHole();
}
