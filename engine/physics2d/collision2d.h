#pragma once
// What a 2D contact callback receives. Seen from the receiving object:
// `collider` and `rigidbody` are the incoming (other) object's, `otherCollider`
// and `otherRigidbody` the receiver's own. Normals point from the incoming
// collider towards the receiver; relativeVelocity is the incoming body's velocity
// minus the receiver's (at first touch for an enter, after the step otherwise).
#include "engine/core/fwd.h"

#include <array>
#include <glm/vec2.hpp>
#include <span>

namespace engine {

class Rigidbody2D;

struct ContactPoint2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float separation = 0; // negative while overlapping
};

struct Collision2D {
    static constexpr int kMaxContacts = 8;

    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr; // null when the incoming collider is static
    Rigidbody2D* otherRigidbody = nullptr;
    glm::vec2 relativeVelocity{0.0f};
    int contactCount = 0;
    std::array<ContactPoint2D, kMaxContacts> points{};

    // The incoming collider's object (never null inside a callback).
    Object* gameObject() const;
    Transform* transform() const;
    std::span<const ContactPoint2D> contacts() const {
        return {points.data(), static_cast<size_t>(contactCount)};
    }
    // Index outside 0..contactCount-1 gives a zero contact.
    ContactPoint2D GetContact(int index) const;
};

} // namespace engine
