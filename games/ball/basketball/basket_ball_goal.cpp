/*
 * Takes a ball into the basket, counts it and gives it back to the pool; Basket only shakes its
 * look when touched. OnTriggerEnter claims the ball through basketBall and takenIn, then TakeIn
 * shrinks it into the basket, waits, scores and releases it. While basketBall is set, this goal
 * ignores other balls.
 */
#include "games/ball/basketball/basket_ball_goal.h"

#include "games/ball/basketball/basket_ball.h"
#include "games/ball/basketball/basket_ball_controller.h"

#include "shell/audio_in_game.h"

#include "foundation/quov/quov_pooling.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"

namespace {
constexpr const char* kBallTag = "Ball";
}

// ---- update -----------------------------------------------------------------------

void BasketBallGoal::OnTriggerEnter(engine::Collider& other) {
    if (basketBall.get() || !other.object().CompareTag(kBallTag))
        return;
    auto* ball = other.object().GetComponent<BasketBall>();
    if (!ball || ball->takenIn)
        return;
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play("InGoal");
    basketBall = ball->handleAs<BasketBall>();
    // Set before the routine starts, so the ball's own checks and other goals leave it alone from
    // now on.
    ball->takenIn = true;
    StartRoutine(TakeIn());
}

engine::Routine BasketBallGoal::TakeIn() {
    BasketBall* ball = basketBall.get();
    if (!ball)
        co_return;
    if (BasketBallEffect* fx = ball->BallEffect.get())
        fx->ShowTrail(false);
    if (DragVelocityBasket* drag = ball->DragVelocityBasket.get())
        drag->setEnabled(false);
    // Kinematic, so gravity and contacts do not fight the tween.
    if (engine::Rigidbody* rb = ball->Rb.get())
        rb->setIsKinematic(true);
    engine::DOMove(ball->transform(), transform().position(), kTakeIn);
    engine::DOScale(ball->transform(), glm::vec3(0.0f), kTakeIn);
    co_await engine::WaitForSeconds{kTakeInWait};
    // The handle is read again because the ball may have gone during the wait.
    ball = basketBall.get();
    basketBall = {};
    if (!ball)
        co_return;
    if (engine::Rigidbody* rb = ball->Rb.get())
        rb->setIsKinematic(false);
    // The basket's owner concedes: IsPlayerRed true gives the point to blue.
    if (auto* controller = Brimo::BasketBallController::Instance())
        controller->UpdateScore(!IsPlayerRed, 1, true);
    if (QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance())
        pool->DestroyObject(&ball->object());
}

void Basket::Shake() {
    engine::Object* o = look.get();
    if (!o)
        return;
    // Ends a punch still running, so quick hits do not build on a half-swollen scale.
    engine::KillTweens(*o, true);
    engine::DOPunchScale(o->transform(), glm::vec3(0.12f), 0.3f);
}

void Basket::OnCollisionEnter(const engine::Collision& c) {
    if (const engine::Object* other = c.gameObject(); other && other->CompareTag(kBallTag))
        Shake();
}

void Basket::OnTriggerEnter(engine::Collider& other) {
    if (other.object().CompareTag(kBallTag))
        Shake();
}
