#pragma once
// The lawn mower: it drives along its own down direction inside its work area,
// turns now and then at random and whenever its next point would leave the area,
// and stuns and pushes every runner under its blades.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics2d/collider2d.h"

#include <glm/vec3.hpp>

namespace king_yard {
// Turns tried for a next point inside the area before the mower faces the area's
// middle and waits a frame.
inline constexpr int kMowerTurns = 32;
} // namespace king_yard

class KingYardLawnMower : public engine::Component {
public:
    engine::Handle<engine::Object> topLeftLimit;
    engine::Handle<engine::Object> bottomRightLimit;
    float speed = 1.6f;
    engine::Handle<engine::Collider2D> damageCollider;
    glm::vec3 workCentre{0.0f};
    glm::vec3 workHalf{0.0f}; // half-sizes; 0.5 in z

    // Turns about z by a whole number of degrees, 0 to 359.
    void TurnRandom();
    bool InWorkArea(glm::vec3 p) const;
    // One frame's drive of `dt` seconds: turns until the next point is inside (at
    // most kMowerTurns), then moves there. False when it found none and waited.
    bool Drive(float dt);

protected:
    void Start() override;
    void Update() override;

private:
    bool started_ = false;
};
