/*
 * Turns a direction input into velocity on the rigid body and a gradual rotation towards that
 * direction.
 */
#include "shell/framework/character_move_rotate.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

void CharacterMoveRotate::Awake() {
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        thisRig = rb->handleAs<engine::Rigidbody2D>();
    currentSpeed = speed;
}

void CharacterMoveRotate::OnInput(const std::any& input) {
    const auto* raw = std::any_cast<glm::vec2>(&input);
    if (!raw) {
        if (!warnedInput_)
            engine::Log::Warning("CharacterMoveRotate: '" + object().name() +
                                 "' got an input that is not a direction; ignored");
        // Input arrives every frame, so the warning is logged once per component.
        warnedInput_ = true;
        return;
    }
    const float length = glm::length(*raw);
    // Normalising makes diagonals no faster than straight moves; the threshold avoids dividing by
    // zero.
    const glm::vec2 dir = length > 1e-5f ? *raw / length : glm::vec2(0.0f);
    if (engine::Rigidbody2D* rb = thisRig.get())
        rb->setVelocity(dir * currentSpeed);
    // A zero direction has stopped the body above but keeps its facing.
    if (dir == glm::vec2(0.0f))
        return;
    // Zero rotation faces up: direction (0, 1) gives 90 - 90 = 0.
    const float angle = glm::degrees(std::atan2(dir.y, dir.x)) - 90.0f;
    const glm::quat target = engine::Transform::FromEuler({0.0f, 0.0f, angle});
    // Capped at 1 so that a long frame cannot turn past the target.
    const float t = std::clamp(engine::Time::deltaTime() * turnSpeed, 0.0f, 1.0f);
    transform().setRotation(glm::slerp(transform().rotation(), target, t));
}
