/*
 * Throws a die as a rigid body and reads the face that ends on top. RollDice launches it and
 * raises isRolling; a hit on a ground-tagged object lowers the flag, and from then on the
 * collision callbacks let ReadFace refresh diceValue once the die is still.
 */
#include "games/party/dice/dig_dice.h"

#include "games/common/table3d.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics3d/physics3d.h"
#include "engine/random/random.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

// ---- set-up

void DIG_Dice::Init() {
    // This brings local +z to the top, so under an unturned parent a fresh die shows face 2.
    object().transform().setLocalRotation(glm::quat(glm::radians(glm::vec3(-90.0f, 0, 0))));
    if (!rb)
        return;
    rb->setMass(10);
    rb->setDrag(0.2f);
    rb->setAngularDrag(0.2f);
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    if (auto* box = object().GetComponent<engine::BoxCollider>()) {
        engine::PhysicMaterial m;
        m.dynamicFriction = 0.6f;
        m.staticFriction = 0.6f;
        m.bounciness = 0.3f;
        m.frictionCombine = engine::PhysicMaterialCombine::Average;
        m.bounceCombine = engine::PhysicMaterialCombine::Average;
        box->setSharedMaterial(m);
    }
}

// ---- update

void DIG_Dice::RollDice() {
    if (!rb || !IsDiceStopped())
        return;
    rb->setVelocity(glm::vec3(0.0f));
    rb->setAngularVelocity(glm::vec3(0.0f));
    const glm::vec3 to = targetPoint - object().transform().position();
    // Normalizing a zero vector would give NaN; a die already at the target gets spin but no push.
    const glm::vec3 dir = glm::length(to) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(to);
    rb->setVelocity(dir * diceJump);
    const auto spin = [] { return static_cast<float>(engine::Random::Range(-1000, 1000)); };
    const float x = spin();
    const float y = spin();
    rb->AddTorque({x, y, spin()}, engine::ForceMode::Force);
    isRolling = true;
}

bool DIG_Dice::IsDiceStopped() const {
    // A die without a body counts as resting, so it never holds up a check over several dice.
    return !rb ||
           (glm::length(rb->velocity()) < kStill && glm::length(rb->angularVelocity()) < kStill);
}

int DIG_Dice::TopFace() const {
    int best = 0;
    float height = 0;
    for (int k = 0; k < 6; ++k) {
        const engine::Object* m = markers[static_cast<std::size_t>(k)].get();
        if (!m)
            continue;
        const float y = m->transform().position().y;
        // The first marker found is taken whatever its height, so heights below zero work too;
        // with no markers the result stays 0.
        if (best == 0 || y > height) {
            best = k + 1;
            height = y;
        }
    }
    return best;
}

int DIG_Dice::ReadFace() {
    // A result of 0 means no marker was found and leaves the last reading in place.
    if (IsDiceStopped())
        if (const int face = TopFace())
            diceValue = face;
    return diceValue;
}

void DIG_Dice::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Object* other = collision.gameObject();
    if (!other || !other->CompareTag(games::kGroundTag))
        return;
    // Tested before the flag is cleared below, so only the first ground contact of a throw makes a
    // sound.
    if (diceSound && !diceSound->isPlaying() && isRolling)
        diceSound->Play();
    isRolling = false;
    ReadFace();
}

// On first contact the die is usually still moving and ReadFace keeps the old value; these
// repeated calls pick up the new one after it settles.
void DIG_Dice::OnCollisionStay(const engine::Collision& collision) {
    const engine::Object* other = collision.gameObject();
    if (other && other->CompareTag(games::kGroundTag) && !isRolling)
        ReadFace();
}
