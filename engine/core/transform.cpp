/*
 * Stores local position, rotation and scale and derives world values by combining them with the
 * parent's, recursively up to the root. Setters for world values convert into the parent's space,
 * store a local value and call Touch. Touch hands out a fresh stamp, and the cached matrix,
 * inverse and rotation are each reused only while the newest stamp on the way up matches the one
 * they were computed with.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "engine/core/transform.h"

#include "engine/core/object.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace engine {

namespace {
float Wrap360(float deg) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    float r = std::fmod(deg, 360.0f);
    if (r < 0)
        r += 360.0f;
    // Adding 360 to -0.00001 rounds to 360 in float, which would leave the range.
    if (r >= 359.9999f)
        r = 0; // fold rounding noise back onto 0
    return r;
}
} // namespace

glm::quat Transform::FromEuler(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    return glm::normalize(glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z)));
}

glm::vec3 Transform::ToEuler(glm::quat q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

std::uint64_t Transform::stamp() const {
    std::uint64_t s = stamp_;
    // Stamps only grow, so touching an ancestor makes its stamp the new maximum: with 12 here, 15
    // on the parent and 9 above, the result is 15 until a touch hands out a larger one.
    for (const Object* o = owner_.parent(); o; o = o->parent())
        s = std::max(s, o->transform().stamp_);
    return s;
}

glm::mat4 Transform::localToWorld() const {
    const std::uint64_t now = stamp();
    if (worldEpoch_ == now)
        return world_;
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pos_) * glm::mat4_cast(rot_) *
                  glm::scale(glm::mat4(1.0f), scale_);
    if (const Transform* p = parent())
        m = p->localToWorld() * m;
    world_ = m;
    worldEpoch_ = now;
    return m;
}

glm::vec3 Transform::position() const {
    if (const Transform* p = parent())
        return p->TransformPoint(pos_);
    return pos_;
}

void Transform::setPosition(glm::vec3 world) {
    if (const Transform* p = parent())
        pos_ = p->InverseTransformPoint(world);
    else
        pos_ = world;
    Touch();
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    if (!p)
        return rot_;
    if (const std::uint64_t now = stamp(); worldRotEpoch_ != now) {
        worldRot_ = glm::normalize(p->rotation() * rot_);
        worldRotEpoch_ = now;
    }
    return worldRot_;
}

void Transform::setRotation(glm::quat q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    if (const Transform* p = parent())
        rot_ = glm::normalize(glm::inverse(p->rotation()) * q);
    else
        rot_ = glm::normalize(q);
    Touch();
}

glm::vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so under a turned, unevenly scaled parent it
    // is only an approximation.
    if (const Transform* p = parent())
        return p->lossyScale() * scale_;
    return scale_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 p) const {
    return glm::vec3(localToWorld() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    // Kept while nothing on the way up moved: bodies write their children's
    // positions back through it every step.
    if (const std::uint64_t now = stamp(); worldInvEpoch_ != now) {
        worldInv_ = glm::inverse(localToWorld());
        worldInvEpoch_ = now;
    }
    return glm::vec3(worldInv_ * glm::vec4(p, 1.0f));
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 dir = target - position();
    // A target at this position gives no direction, and normalizing a zero vector would yield NaN.
    if (glm::length(dir) < 1e-6f)
        return;
    setRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    owner_.SetParent(p ? &p->object() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return owner_.childCount();
}

Transform* Transform::GetChild(int index) const {
    Object* c = owner_.child(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    Object* o = owner_.Find(path);
    return o ? &o->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    return owner_.siblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    owner_.SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    // SetSiblingIndex clamps this large index to the end of the list.
    owner_.SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    owner_.SetSiblingIndex(0);
}

} // namespace engine
