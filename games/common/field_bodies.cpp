/*
 * Assembles the physics parts of a top-down field: boxes that get a collider but no body, and
 * balls that get both.
 */
#include "games/common/field_bodies.h"

#include "games/common/build_helpers.h"

#include "engine/core/object.h"
#include "engine/physics2d/physics2d.h"

namespace games {

engine::Object* SolidBox(engine::World& world, engine::Object& parent, std::string name,
                         glm::vec2 at, glm::vec2 size, float bounciness) {
    engine::Object* o = Child(world, parent, std::move(name), at);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    // Zero friction comes first in the material, then the bounce.
    box->setSharedMaterial({0.0f, bounciness});
    return o;
}

engine::Rigidbody2D* AddRollingBall(engine::Object& ball, const RollingBall& b) {
    auto* rb = ball.AddComponent<engine::Rigidbody2D>();
    // The field is seen from above, so gravity would pull the ball across it towards one edge.
    rb->setGravityScale(0.0f);
    rb->setMass(b.mass);
    rb->setLinearDrag(b.drag);
    rb->setAngularDrag(2.0f);
    // Continuous detection keeps a fast ball from passing through a thin box between two physics
    // steps.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = ball.AddComponent<engine::CircleCollider2D>();
    circle->setRadius(b.radius);
    circle->setSharedMaterial({b.friction, b.bounciness});
    return rb;
}

} // namespace games
