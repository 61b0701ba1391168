/*
 * Splits the steering in two, the physics step moving the head along its up axis and the frame
 * update turning that axis, and both pause while isRespawn is set.
 */
#include "games/arcade/king-crown-chase/king_head.h"

#include "games/arcade/shared/steer_head.h"
#include "games/arcade/shared/up_axis.h"
#include "games/arcade/snakes/snakes_input.h"

#include "engine/physics2d/rigidbody2d.h"

void KingHead::Start() {
    arcade::TakeStartPose(*this, rb, defaultPos, defaultUp);
    SetPlay();
}

void KingHead::SetPlay() {
    transform().setPosition({defaultPos.x, defaultPos.y, 0.0f});
    arcade::SetUpAxis(transform(), defaultUp);
    // The body gets the same spot as the transform, so the two agree before the next physics step.
    if (engine::Rigidbody2D* body = rb.get())
        body->setPosition(defaultPos);
}

void KingHead::FixedUpdate() {
    if (!isRespawn)
        arcade::RunAlongUp(transform(), rb.get(), kSpeed);
}

void KingHead::Update() {
    if (isTouch && !isRespawn)
        arcade::EaseUpToStick(transform(), SnakesInput.get(), kTurnRate);
}
