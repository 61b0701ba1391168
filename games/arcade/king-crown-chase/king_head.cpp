#include "games/arcade/king-crown-chase/king_head.h"

#include "games/arcade/shared/up_axis.h"
#include "games/arcade/snakes/snakes_input.h"

#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"

#include <algorithm>

void KingHead::Start() {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        rb = body->handleAs<engine::Rigidbody2D>();
    const glm::vec3 p = transform().position();
    const glm::vec3 up = transform().up();
    defaultPos = {p.x, p.y};
    defaultUp = {up.x, up.y};
    SetPlay();
}

void KingHead::SetPlay() {
    transform().setPosition({defaultPos.x, defaultPos.y, 0.0f});
    arcade::SetUpAxis(transform(), defaultUp);
    if (engine::Rigidbody2D* body = rb.get())
        body->setPosition(defaultPos);
}

void KingHead::FixedUpdate() {
    if (isRespawn)
        return;
    if (engine::Rigidbody2D* body = rb.get()) {
        const glm::vec3 up = transform().up();
        body->setVelocity(glm::vec2(up.x, up.y) * kSpeed);
    }
}

void KingHead::Update() {
    if (!isTouch || isRespawn)
        return;
    if (::SnakesInput* input = SnakesInput.get()) {
        const glm::vec3 v = input->GetValueJoystick();
        arcade::EaseUpAxis(transform(), {v.x, v.y},
                           std::clamp(engine::Time::deltaTime() * kTurnRate, 0.0f, 1.0f));
    }
}
