/*
 * Plays blue's side when there is no second player. MoveToShotPoint tweens a landed ball to its
 * place and starts Throw, which waits, frees the bot for the next ball and sets the throwing
 * velocity. botStage scales both the place and the throw, so SetBot has to run before the first
 * ball is gathered.
 */
#include "games/ball/basketball/basket_ball_com.h"

#include "games/ball/basketball/basket_ball.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/log/log.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/random/random.h"

#include <string>

void BasketBallCom::SetBot(int level) {
    // Levels count from 0; the + 1 keeps the stage usable as a factor.
    botStage = level + 1;
    engine::Log::Info(std::to_string(botStage));
}

void BasketBallCom::MoveToShotPoint(BasketBall& ball) {
    // One gathering per ball: its bounces on the court ask again.
    if (busy_.get() == &ball)
        return;
    busy_ = ball.handleAs<BasketBall>();
    const float stage = static_cast<float>(botStage);
    const glm::vec3 to{ShotPoint.x + engine::Random::Range(0.5f, 1.5f) * stage, ShotPoint.y,
                       ShotPoint.z};
    // The tween takes at most 0.76 s, so it is over before Throw wakes at 1.1 s.
    engine::DOMove(ball.transform(), to, engine::Random::Range(0.25f, 0.76f));
    StartRoutine(Throw(ball.handleAs<BasketBall>()));
}

engine::Routine BasketBallCom::Throw(engine::Handle<BasketBall> ball) {
    co_await engine::WaitForSeconds{kThrowWait};
    BasketBall* b = ball.get();
    if (busy_.get() == b)
        busy_ = {};
    if (!b || b->takenIn || !b->object().activeInHierarchy())
        co_return;
    const float stage = static_cast<float>(botStage);
    const float x = b->transform().position().x;
    const float s = engine::Random::Range(0.5f, 1.0f);
    const float t = engine::Random::Range(stage / 2.0f, stage);
    ++throwsMade;
    if (engine::Rigidbody* rb = b->Rb.get()) {
        rb->WakeUp();
        // At x = 2, s = 0.5 and stage 2 the sideways speed is -2, back towards the middle.
        rb->setVelocity({-x * s * stage, kThrowUp, -kThrowAlong * t});
    }
}
