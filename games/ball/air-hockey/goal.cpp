#include "games/ball/air-hockey/goal.h"

#include "games/ball/air-hockey/air_hockey_controller.h"
#include "games/ball/air-hockey/puck.h"

#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

void Goal::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().name() != Puck::kObjectName)
        return;
    if (auto* controller = AirHockeyController::Instance())
        controller->OnEndRound(plusScoreFor);
    // Also when the round was not counted: the puck stays in the goal.
    if (engine::Rigidbody2D* rb = other.attachedRigidbody())
        rb->setVelocity({0.0f, 0.0f});
}
