/*
 * Plays the blue side's shots when the controller's OnAIShoot event fires. SetUp picks the delay
 * and push factor, Start subscribes, and each event on P2's turn starts a coroutine that aims,
 * waits, shoots through the ball's own AddForce and then gives the ball its default force back.
 */
#include "games/ball/mini-golf/mini_golf_bot.h"

#include "games/ball/mini-golf/mini_golf_ball.h"
#include "games/ball/mini-golf/mini_golf_game_controller.h"
#include "games/ball/mini-golf/mini_golf_pista.h"

#include "engine/core/object.h"

#include <algorithm>

void MiniGolfBot::SetUp(GamePlayer side, int level) {
    player = side;
    // `level` counts from 1 (Easy); the tables count from 0.
    const MiniGolfGameController* c = MiniGolfGameController::Instance();
    // Levels outside 1 to 3 take the nearest entry: 0 gives index 0, and 5 gives index 2.
    const auto i = static_cast<std::size_t>(std::clamp(level - 1, 0, 2));
    if (c && i < c->botTimeToShoot.size() && i < c->botForce.size()) {
        timeToShoot = c->botTimeToShoot[i];
        force = c->botForce[i];
    }
}

void MiniGolfBot::Start() {
    // The flag keeps a repeated Start from subscribing twice, which would fire two shots per
    // event.
    if (MiniGolfGameController* c = MiniGolfGameController::Instance(); c && !listening_) {
        listening_ = true;
        c->OnAIShoot.Add(this, &MiniGolfBot::AIShoot);
    }
}

void MiniGolfBot::OnDestroy() {
    if (MiniGolfGameController* c = MiniGolfGameController::Instance())
        c->OnAIShoot.Remove(this, &MiniGolfBot::AIShoot);
}

void MiniGolfBot::AIShoot() {
    const MiniGolfGameController* c = MiniGolfGameController::Instance();
    if (enabled() && c && c->PlayerTurn == GamePlayer::P2)
        StartRoutine(EnumAIShoot());
}

engine::Routine MiniGolfBot::EnumAIShoot() {
    MiniGoftBall* b = ball.get();
    const MiniGolfGameController* c = MiniGolfGameController::Instance();
    const MiniGoftPista* course = c ? c->GetCurrentPista() : nullptr;
    const engine::Object* aim = course ? course->BotTarget.get() : nullptr;
    if (!b || !aim)
        co_return;
    // Points from the aim to the ball, and the two negations, here and in AddForce, cancel out. A
    // ball at (0, 5.6) with its aim at (0, 8.1) gives (0, -2.5), so the ball is pushed down, away
    // from the aim.
    const glm::vec3 d = b->transform().position() - aim->transform().position();
    b->Direction = {d.x, d.y, 0.0f};
    b->force = force;
    co_await engine::WaitForSeconds{timeToShoot};
    // The handle is read again after each wait, as the ball may be gone by then.
    if ((b = ball.get())) {
        ++shots_;
        b->AddForce(-b->Direction);
    }
    // AddForce has already used the bot's force, so the reset cannot weaken this shot; without it
    // a later shot with this ball would keep the bot's factor.
    co_await engine::WaitForSeconds{kForceResetWait};
    if ((b = ball.get()))
        b->force = b->defaultForce;
}
