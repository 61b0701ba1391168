/*
 * Moves the mower one step a frame and then stuns and pushes the runners its blades overlap. Start
 * turns the two limit objects into a centre and half-sizes, which every later step is tested
 * against, so Update does nothing until Start has run.
 */
#include "games/arcade/king-of-the-yard/king_yard_lawn_mower.h"

#include "games/arcade/king-of-the-yard/king_yard_character.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"

#include <cmath>
#include <glm/geometric.hpp>

// ---- set-up -----------------------------------------------------------------------

void KingYardLawnMower::Start() {
    const engine::Object* a = topLeftLimit.get();
    const engine::Object* b = bottomRightLimit.get();
    // The absolute differences let the limits be any two opposite corners. Limits at (-3.2, 5) and
    // (3.2, -5) give centre (0, 0) and half-sizes 3.2 and 5. With a limit missing, the area
    // shrinks to the point where the mower stands.
    if (a && b) {
        const glm::vec3 p = a->transform().position(), q = b->transform().position();
        workCentre = (p + q) * 0.5f;
        workHalf = {std::abs(p.x - q.x) * 0.5f, std::abs(p.y - q.y) * 0.5f, 0.5f};
    } else {
        workCentre = transform().position();
        workHalf = {0.0f, 0.0f, 0.5f};
    }
    started_ = true;
}

// ---- update -----------------------------------------------------------------------

void KingYardLawnMower::TurnRandom() {
    transform().Rotate({0.0f, 0.0f, static_cast<float>(engine::Random::Range(0, 360))});
}

bool KingYardLawnMower::InWorkArea(glm::vec3 p) const {
    const glm::vec3 d = p - workCentre;
    return std::abs(d.x) <= workHalf.x && std::abs(d.y) <= workHalf.y;
}

bool KingYardLawnMower::Drive(float dt) {
    const glm::vec3 here = transform().position();
    // Reads the heading anew at each call, so after a turn it gives another point from the same
    // place.
    auto next = [&] { return here - transform().up() * speed * dt; };
    glm::vec3 to = next();
    for (int i = 0; i < king_yard::kMowerTurns && !InWorkArea(to); ++i) {
        TurnRandom();
        to = next();
    }
    if (!InWorkArea(to)) {
        // Face the middle (down points there) so the next frame can drive back in.
        const glm::vec3 d = workCentre - here;
        // At the middle itself there is no direction to face, so the heading stays.
        if (glm::length(glm::vec2(d.x, d.y)) > 1e-5f) {
            // Down lies 90 degrees behind the rotation angle, hence the added 90. A centre
            // straight to the right gives atan2 0 and angle 90, which points down to the right.
            const float angle = glm::degrees(std::atan2(d.y, d.x)) + 90.0f;
            transform().setRotation(engine::Transform::FromEuler({0.0f, 0.0f, angle}));
        }
        // A mower put down outside its area drives straight back in.
        if (!InWorkArea(here))
            transform().setPosition(next());
        return false;
    }
    transform().setPosition(to);
    return true;
}

void KingYardLawnMower::Update() {
    if (!started_)
        return;
    // A chance of one in a hundred per frame, so turns come more often at a higher frame rate.
    if (engine::Random::Range(0, 100) == 0)
        TurnRandom();
    Drive(engine::Time::deltaTime());
    engine::Collider2D* blades = damageCollider.get();
    if (!blades)
        return;
    const glm::vec3 at = blades->transform().position();
    for (engine::Collider2D* c : blades->Overlap())
        if (auto* runner = c->GetComponent<KingYardCharacter>())
            runner->StunAndPush(at, king_yard::kStunSeconds);
}
