#pragma once
// The bodies of a top-down field: a fixed box the ball bounces off (a wall, a
// board, a net) and a ball rolling on the field with no gravity.
#include <glm/vec2.hpp>

#include <string>

namespace engine {
class World;
class Object;
class Rigidbody2D;
} // namespace engine

namespace games {

// A child of `parent` with a box collider of `size`, without friction.
engine::Object* SolidBox(engine::World& world, engine::Object& parent, std::string name,
                         glm::vec2 at, glm::vec2 size, float bounciness);

struct RollingBall {
    float radius = 0.5f;
    float mass = 1.0f;
    float drag = 0.0f;
    float friction = 0.0f;
    float bounciness = 0.0f;
};
// Gives `ball` its body (no gravity, continuous collision, angular drag 2) and its
// circle collider; returns the body.
engine::Rigidbody2D* AddRollingBall(engine::Object& ball, const RollingBall& b);

} // namespace games
