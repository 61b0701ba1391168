#pragma once
// Surface of a 2D collider. Friction combines as the square root of the product,
// bounciness as the larger of the two (as Box2D mixes them).
namespace engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

} // namespace engine
