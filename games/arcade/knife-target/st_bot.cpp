/*
 * Throws the blue knife in matches against the bot. Start launches BotThrow, which keeps trying at
 * a fixed pace; Throw sets the velocity and starts Resetknife, which ends the flight. isThrow
 * links them: Throw sets it and the return clears it, so tries made in between are dropped.
 */
#include "games/arcade/knife-target/st_bot.h"

#include "games/arcade/knife-target/st_knife.h"
#include "games/arcade/knife-target/st_target.h"
#include "games/arcade/shared/pin_ball_camera.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"

void STBot::SetUp() {
    RecordKnifeStart(*this, rb, drawn, defaultPos, defaulScale);
}

// A level outside 0..2 keeps the current botTime.
void STBot::SetBot(int level) {
    if (level >= 0 && level <= 2)
        botTime = botTimes[static_cast<size_t>(level)];
}

void STBot::Start() {
    StartRoutine(BotThrow());
}

engine::Routine STBot::BotThrow() {
    co_await engine::WaitForSeconds{kFirstWait};
    for (;;) {
        co_await engine::WaitForSeconds{kTryEvery};
        if (!enabled())
            continue;
        isLeft = engine::Random::Range(-1, 1); // -1 or 0
        // At Speed 20 the velocity is about (4.58, -19.47) or its mirror image, so a knife leaving
        // y = 5.2 gets to y = -7.9 in about 0.67 s, some 3.1 units to the side.
        Throw(Speed * (isLeft == -1 ? kAimX : -kAimX), Speed * kAimY);
        isLeft = 0;
    }
}

void STBot::Throw(float x, float y) {
    if (isThrow)
        return;
    isThrow = true;
    ++throws_;
    if (engine::Rigidbody2D* body = rb.get())
        body->setVelocity({x, y});
    // On Easy the knife is out for 2.5 s, so the next two tries are dropped and the third one
    // throws.
    StartRoutine(Resetknife(botTime));
}

engine::Routine STBot::Resetknife(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setVelocity({0.0f, 0.0f});
        body->setPosition(defaultPos);
        body->setRotation(0.0f);
    }
    transform().setPosition({defaultPos, 0.0f});
    if (engine::Object* d = drawn.get())
        d->transform().setLocalScale(defaulScale);
    isThrow = false;
    co_await engine::WaitForSeconds{kAfterReturn};
}

void STBot::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!enabled())
        return;
    // No points are added here; the call to UpdateScore is in STKnife::HitTarget.
    const std::string& tag = other.object().tag();
    if (tag == kKnifeBallTag)
        HitBall();
    else if (tag == kKnifeTargetTag)
        if (PinBallCamera* cam = camAnim.get())
            cam->RightSideEffect();
}

void STBot::HitBall() {
    // The knife stops where it met the ball, and the return already started by Throw brings it
    // back.
    if (engine::Rigidbody2D* body = rb.get())
        body->setVelocity({0.0f, 0.0f});
    StartRoutine(ShowBrokenBlade(LamaIntera, LamaRotta, brokenTime));
}
