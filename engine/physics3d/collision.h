#pragma once
// What a 3D contact callback receives. Seen from the receiving object: `collider`,
// `rigidbody` and `gameObject()` are the incoming (other) object's. Normals point
// from the incoming collider towards the receiver; relativeVelocity is the incoming
// body's velocity minus the receiver's (before the step for an enter).
#include "engine/core/fwd.h"

#include <array>
#include <glm/vec3.hpp>
#include <span>

namespace engine {

class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0; // negative while overlapping
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    static constexpr int kMaxContacts = 8;

    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // null when the incoming collider is static
    glm::vec3 relativeVelocity{0.0f};
    int contactCount = 0;
    std::array<ContactPoint, kMaxContacts> points{};

    Object* gameObject() const;
    Transform* transform() const;
    std::span<const ContactPoint> contacts() const {
        return {points.data(), static_cast<size_t>(contactCount)};
    }
    ContactPoint GetContact(int index) const;
};

} // namespace engine
