/*
 * Validates collider settings and turns them into Bullet shapes. Setters check a value, store it
 * and call Rebuild, which has the world refresh the owning body if the collider is registered.
 * Each BuildShape combines the stored local sizes with the object's scale and returns a new shape
 * plus the scaled offset of its middle. Enabling registers the collider, disabling or destroying
 * removes it, and entry_ is non-null only in between. The rest answers queries on bounds and
 * contacts and mixes material values.
 */
#include "engine/physics3d/collider.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics3d/detail/world3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using detail3d::ToBt;
using detail3d::ToGlm;

// Floor for half extents and radii, so a zero size or scale still gives a shape with volume; for a
// hull it is the least thickness accepted.
constexpr float kMin = 0.001f;
constexpr float kMargin = 0.04f;

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Replaces a bad value instead of keeping the old one, unlike CheckCenter: setRadius(-1) stores
// 0.5 even if the radius was 3.
float NonNegative(float v, float fallback, const Collider& c, const char* what) {
    if (std::isfinite(v) && v >= 0)
        return v;
    Log::Warning(c.TypeName() + " on '" + c.name() + "': " + what + " " + std::to_string(v) +
                 " is not a non-negative number; " + std::to_string(fallback) + " used");
    return fallback;
}

bool CheckCenter(glm::vec3 c, const Collider& col) {
    if (Finite(c))
        return true;
    Log::Warning(col.TypeName() + " on '" + col.name() + "': non-finite centre ignored");
    return false;
}

// Bullet keeps a margin inside boxes and cylinders; small ones need a smaller one.
void FitMargin(btConvexInternalShape& s, float smallestHalf) {
    // The cap applies from a half size of 0.2 up: 0.5 gives 0.04, while 0.05 gives 0.01.
    s.setMargin(std::min(kMargin, std::max(smallestHalf * 0.2f, 1e-4f)));
}

// Largest absolute scale across the given axis, used for radii: scale (2, 3, -4) with axis 1 gives
// 4.
float AxisMax(glm::vec3 s, int axis) {
    s = glm::abs(s);
    switch (axis) {
    case 0:
        return std::max(s.y, s.z);
    case 2:
        return std::max(s.x, s.y);
    default:
        return std::max(s.x, s.z);
    }
}

// BuildShape indexes the scale vector with the stored direction, so nothing outside 0 to 2 may get
// through.
int CheckAxis(int axis, const Collider& c) {
    if (axis >= 0 && axis <= 2)
        return axis;
    Log::Warning(c.TypeName() + " on '" + c.name() + "': direction " + std::to_string(axis) +
                 " is not 0, 1 or 2; 1 (y) used");
    return 1;
}

} // namespace

// Faces count as inside, so bounds with zero extents still contain their own centre.
bool Bounds::Contains(glm::vec3 p) const {
    const glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Object* Collision::gameObject() const {
    return collider ? &collider->object() : nullptr;
}
Transform* Collision::transform() const {
    return collider ? &collider->object().transform() : nullptr;
}
ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount)
        return {};
    return points[static_cast<size_t>(index)];
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine ma, float b,
                              PhysicMaterialCombine mb) {
    // The mode with the higher enum value wins, so swapping the two materials changes nothing, but
    // renumbering the enum would. For 0.2 and 0.8, Average gives 0.5 and Multiply 0.16.
    switch (std::max(ma, mb)) {
    case PhysicMaterialCombine::Average:
        return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum:
        return std::min(a, b);
    case PhysicMaterialCombine::Multiply:
        return a * b;
    case PhysicMaterialCombine::Maximum:
        return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

// ---- the base --------------------------------------------------------------------------

Collider::~Collider() {
    if (entry_)
        entry_->world->RemoveCollider(*this, true);
}

void Collider::OnEnable() {
    Physics3D::Of(world()).impl().AddCollider(*this);
}

void Collider::OnDisable() {
    if (entry_)
        entry_->world->RemoveCollider(*this, false);
}

void Collider::OnDestroy() {
    if (entry_)
        entry_->world->RemoveCollider(*this, true);
}

void Collider::Rebuild() {
    // Refreshes the whole body, as its colliders share compound shapes. Outside the world the new
    // value is just stored.
    if (entry_)
        entry_->world->Refresh(*entry_->body);
}

void Collider::setIsTrigger(bool on) {
    if (on == trigger_)
        return;
    if (entry_) {
        // A collision does not turn into a trigger contact: end it and start over.
        detail3d::World3D& w = *entry_->world;
        w.RemoveCollider(*this, false);
        // Flipped between the two calls so that removal still sees the old kind and adding sees
        // the new one.
        trigger_ = on;
        w.AddCollider(*this);
        return;
    }
    trigger_ = on;
}

void Collider::setSharedMaterial(PhysicMaterial m) {
    m.dynamicFriction = NonNegative(m.dynamicFriction, 0.6f, *this, "dynamic friction");
    m.staticFriction = NonNegative(m.staticFriction, 0.6f, *this, "static friction");
    // A bounciness of 1.5 is cut to 1. No Rebuild follows, since the material plays no part in
    // BuildShape.
    m.bounciness = std::clamp(NonNegative(m.bounciness, 0.0f, *this, "bounciness"), 0.0f, 1.0f);
    material_ = m;
}

Rigidbody* Collider::attachedRigidbody() const {
    return entry_ && entry_->body ? entry_->body->rb : nullptr;
}

Bounds Collider::bounds() const {
    if (!entry_ || !entry_->shape)
        return {transform().position(), glm::vec3(0.0f)};
    detail3d::BodyEntry& b = *entry_->body;
    const bool trig = isTrigger();
    // Triggers and solids sit in separate compounds. Entry i of the list must match child i of the
    // compound, because the index found here fetches that child's transform.
    const auto& list = trig ? b.triggerChildren : b.solidChildren;
    const btCompoundShape* compound = trig ? b.triggers.get() : b.solid.get();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] != entry_)
            continue;
        const btTransform xf =
            b.body->getWorldTransform() * compound->getChildTransform(static_cast<int>(i));
        btVector3 lo, hi;
        entry_->shape->getAabb(xf, lo, hi);
        const glm::vec3 l = ToGlm(lo), h = ToGlm(hi);
        return {(l + h) * 0.5f, (h - l) * 0.5f};
    }
    return {transform().position(), glm::vec3(0.0f)};
}

// ---- shapes ------------------------------------------------------------------------------

void BoxCollider::setCenter(glm::vec3 c) {
    if (!CheckCenter(c, *this))
        return;
    center_ = c;
    Rebuild();
}

void BoxCollider::setSize(glm::vec3 s) {
    if (!Finite(s)) {
        Log::Warning("BoxCollider on '" + name() + "': non-finite size ignored");
        return;
    }
    size_ = glm::abs(s);
    Rebuild();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(glm::vec3 scale,
                                                          glm::vec3& center) const {
    center = center_ * scale;
    // A mirrored scale flips the centre but not the size: with -2 on x, centre 1 becomes -2 and
    // size 1 gives a half extent of 1.
    const glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(kMin));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    FitMargin(*box, std::min({half.x, half.y, half.z}));
    return box;
}

void SphereCollider::setCenter(glm::vec3 c) {
    if (!CheckCenter(c, *this))
        return;
    center_ = c;
    Rebuild();
}

void SphereCollider::setRadius(float r) {
    radius_ = NonNegative(r, 0.5f, *this, "radius");
    Rebuild();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(glm::vec3 scale,
                                                             glm::vec3& center) const {
    center = center_ * scale;
    const glm::vec3 s = glm::abs(scale);
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale (1, 3, 2)
    // becomes 1.5.
    return std::make_unique<btSphereShape>(std::max(radius_ * std::max({s.x, s.y, s.z}), kMin));
}

void CapsuleCollider::setCenter(glm::vec3 c) {
    if (!CheckCenter(c, *this))
        return;
    center_ = c;
    Rebuild();
}

void CapsuleCollider::setRadius(float r) {
    radius_ = NonNegative(r, 0.5f, *this, "radius");
    Rebuild();
}

void CapsuleCollider::setHeight(float h) {
    height_ = NonNegative(h, 2.0f, *this, "height");
    Rebuild();
}

void CapsuleCollider::setDirection(int axis) {
    direction_ = CheckAxis(axis, *this);
    Rebuild();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(glm::vec3 scale,
                                                              glm::vec3& center) const {
    center = center_ * scale;
    const float r = std::max(radius_ * AxisMax(scale, direction_), kMin);
    const float along = std::abs(scale[direction_]) * height_;
    // Bullet wants the length between the cap centres, not the full height. At scale 1, radius 0.5
    // and height 2 leave 1; height 0.5 would give -0.5, so it is held at 0 and the capsule becomes
    // a sphere.
    const float mid = std::max(along - 2 * r, 0.0f);
    switch (direction_) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(r, mid);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(r, mid);
    default:
        return std::make_unique<btCapsuleShape>(r, mid);
    }
}

void CylinderCollider::setCenter(glm::vec3 c) {
    if (!CheckCenter(c, *this))
        return;
    center_ = c;
    Rebuild();
}

void CylinderCollider::setRadius(float r) {
    radius_ = NonNegative(r, 0.5f, *this, "radius");
    Rebuild();
}

void CylinderCollider::setHeight(float h) {
    height_ = NonNegative(h, 2.0f, *this, "height");
    Rebuild();
}

void CylinderCollider::setDirection(int axis) {
    direction_ = CheckAxis(axis, *this);
    Rebuild();
}

std::unique_ptr<btCollisionShape> CylinderCollider::BuildShape(glm::vec3 scale,
                                                               glm::vec3& center) const {
    center = center_ * scale;
    const float r = std::max(radius_ * AxisMax(scale, direction_), kMin);
    const float half = std::max(std::abs(scale[direction_]) * height_ * 0.5f, kMin);
    std::unique_ptr<btConvexInternalShape> s;
    // Bullet takes half extents in x, y, z order, so the half height goes in the slot of the
    // chosen axis: radius 0.5 and height 2 along y give (0.5, 1, 0.5).
    switch (direction_) {
    case 0:
        s = std::make_unique<btCylinderShapeX>(btVector3(half, r, r));
        break;
    case 2:
        s = std::make_unique<btCylinderShapeZ>(btVector3(r, r, half));
        break;
    default:
        s = std::make_unique<btCylinderShape>(btVector3(r, half, r));
        break;
    }
    FitMargin(*s, std::min(r, half));
    return s;
}

void PlaneCollider::setCenter(glm::vec3 c) {
    if (!CheckCenter(c, *this))
        return;
    center_ = c;
    Rebuild();
}

void PlaneCollider::setSize(glm::vec2 s) {
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) {
        Log::Warning("PlaneCollider on '" + name() + "': non-finite size ignored");
        return;
    }
    size_ = glm::abs(s);
    Rebuild();
}

std::unique_ptr<btCollisionShape> PlaneCollider::BuildShape(glm::vec3 scale,
                                                            glm::vec3& center) const {
    constexpr float kThickness = 0.1f;
    // Lowered by half the thickness so that the top face, not the middle, lies at the centre's
    // height.
    center = center_ * scale - glm::vec3(0, kThickness * 0.5f, 0);
    // The second size component runs along z and so pairs with scale.z. The thickness ignores
    // scale.
    const glm::vec3 half(std::max(std::abs(size_.x * scale.x) * 0.5f, kMin), kThickness * 0.5f,
                         std::max(std::abs(size_.y * scale.z) * 0.5f, kMin));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    FitMargin(*box, kThickness * 0.5f);
    return box;
}

void MeshCollider::setPoints(std::vector<glm::vec3> pts) {
    points_ = std::move(pts);
    Rebuild();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(glm::vec3 scale,
                                                           glm::vec3& center) const {
    center = glm::vec3(0.0f);
    auto hull = std::make_unique<btConvexHullShape>();
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    int n = 0;
    for (glm::vec3 p : points_) {
        if (!Finite(p))
            continue;
        const glm::vec3 q = p * scale;
        // Passing false puts off the bounds update, which recalcLocalAabb does once after the
        // loop.
        hull->addPoint(ToBt(q), false);
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
        ++n;
    }
    const glm::vec3 ext = hi - lo;
    const float thinnest = std::min({ext.x, ext.y, ext.z});
    // Fewer than four points cannot enclose a volume. With no usable point, lo and hi keep their
    // start values, so the extent is negative and the test still holds. An empty list returns null
    // without a warning.
    if (n < 4 || thinnest < kMin) {
        if (!points_.empty())
            Log::Warning("MeshCollider on '" + name() +
                         "': the points enclose no volume; no shape");
        return nullptr;
    }
    hull->recalcLocalAabb();
    // A thickness of 0.2 gives a margin of 0.02; from 0.4 up the cap applies.
    hull->setMargin(std::min(kMargin, thinnest * 0.1f));
    return hull;
}

} // namespace engine
