/*
 * Drives a pooled piece through its body. Start books its return to the pool, while showing and
 * hiding it run the subclass hooks. Move and Shot turn the piece before they touch the body, so it
 * turns even when Rb is empty.
 */
#include "shell/framework/zorv_object.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "foundation/quov/quov_pooling.h"

#include <cmath>

namespace {
constexpr float kSpinPerForce = 50.0f;
constexpr float kMinLength = 1e-5f;
} // namespace

void ZorvObject::Start() {
    if (DontDestroy)
        return;
    if (QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance())
        pool->DestroyObject(&object(), TimeToDestroy);
}

void ZorvObject::OnEnable() {
    StartSetup();
}
void ZorvObject::OnDisable() {
    RunWhenDestroy();
}

void ZorvObject::LateUpdate() {
    if (IsRotate)
        transform().Rotate({0.0f, 0.0f, RotateForce * kSpinPerForce * engine::Time::deltaTime()});
}

// The piece's up axis points along the direction; a zero direction leaves it.
void ZorvObject::FaceUp(glm::vec2 direction) {
    if (glm::length(direction) <= 0.0f)
        return;
    // atan2 measures from the x axis and up lies 90 degrees on: (0, 1) gives 0, (1, 0) gives -90.
    const float angle = glm::degrees(std::atan2(direction.y, direction.x)) - 90.0f;
    transform().setEulerAngles({0.0f, 0.0f, angle});
}

void ZorvObject::Move(glm::vec2 direction) {
    FaceUp(direction);
    if (engine::Rigidbody2D* rb = Rb.get())
        rb->AddForce(direction * Speed, engine::ForceMode2D::Impulse);
}

void ZorvObject::Shot(glm::vec2 direction) {
    const float length = glm::length(direction);
    // A tiny direction becomes zero instead of being divided by almost nothing; the shot then
    // stops the body and keeps its facing.
    const glm::vec2 dir = length > kMinLength ? direction / length : glm::vec2(0.0f);
    FaceUp(dir);
    if (engine::Rigidbody2D* rb = Rb.get())
        rb->setVelocity(dir * Speed);
}

void ZorvObject::PullBody(engine::Rigidbody2D* body, glm::vec3 otherPosition) {
    if (!body)
        return;
    // Grows with distance: Force 2 at 3 units pulls with 6.
    const glm::vec3 pull = Force * (transform().position() - otherPosition);
    body->AddForce({pull.x, pull.y}, engine::ForceMode2D::Force);
}
