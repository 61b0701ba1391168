#pragma once
// Position, rotation and scale of an object relative to its parent, with world
// access derived through the parent chain. 2D games use the x-y plane.
#include "engine/core/fwd.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace engine {

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner), stamp_(++epoch_) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }

    // Local values.
    glm::vec3 localPosition() const { return pos_; }
    void setLocalPosition(glm::vec3 p) {
        pos_ = p;
        Touch();
    }
    glm::quat localRotation() const { return rot_; }
    void setLocalRotation(glm::quat q) {
        rot_ = glm::normalize(q);
        Touch();
    }
    glm::vec3 localScale() const { return scale_; }
    void setLocalScale(glm::vec3 s) {
        scale_ = s;
        Touch();
    }
    glm::vec3 localEulerAngles() const { return ToEuler(rot_); }
    void setLocalEulerAngles(glm::vec3 degrees) {
        rot_ = FromEuler(degrees);
        Touch();
    }

    // World values.
    glm::vec3 position() const;
    void setPosition(glm::vec3 p);
    glm::quat rotation() const;
    void setRotation(glm::quat q);
    glm::vec3 eulerAngles() const { return ToEuler(rotation()); }
    void setEulerAngles(glm::vec3 degrees) { setRotation(FromEuler(degrees)); }
    glm::vec3 lossyScale() const;

    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }

    void Translate(glm::vec3 delta) { setPosition(position() + delta); }
    // Rotates by Euler degrees in local space (as the engine's default does).
    void Rotate(glm::vec3 degrees) {
        rot_ = glm::normalize(rot_ * FromEuler(degrees));
        Touch();
    }
    void RotateWorld(glm::vec3 degrees) { setRotation(FromEuler(degrees) * rotation()); }
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

    // Hierarchy (delegates to the object).
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Euler conversion with the engine's order (z, then x, then y), degrees.
    static glm::quat FromEuler(glm::vec3 degrees);
    static glm::vec3 ToEuler(glm::quat q);

    // This transform's local values or parent link changed: the world values
    // kept by it and by its descendants are recomputed on their next read.
    void Touch() { stamp_ = ++epoch_; }
    // Changes whenever a world value of this transform may have (it or a parent
    // was touched): the newest stamp on the way up to the root.
    std::uint64_t stamp() const;

private:
    static inline std::uint64_t epoch_ = 1;
    Object& owner_;
    std::uint64_t stamp_;
    glm::vec3 pos_{0.0f};
    glm::quat rot_{1, 0, 0, 0};
    glm::vec3 scale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable std::uint64_t worldEpoch_ = 0;
    mutable glm::mat4 worldInv_{1.0f};
    mutable std::uint64_t worldInvEpoch_ = 0;
    mutable glm::quat worldRot_{1, 0, 0, 0};
    mutable std::uint64_t worldRotEpoch_ = 0;
};

} // namespace engine
