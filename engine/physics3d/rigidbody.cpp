/*
 * Keeps a body's settings in plain fields and forwards them to a Bullet body while the component
 * is registered with the physics world. entry_ is the link: enabling asks the world to add the
 * body, while disabling and destruction ask it to remove it. Property setters store first and then
 * push through Apply, so values set without an entry wait in the fields. Forces and sleep need a
 * dynamic body and are otherwise dropped, while moves and poses fall back to the transform.
 */
#include "engine/physics3d/rigidbody.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics3d/detail/world3d.h"

#include <cmath>

namespace engine {
namespace {

using detail3d::ToBt;
using detail3d::ToGlm;

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Returns v unchanged when usable; NaN, infinity and negatives such as -0.5 give 0, which the
// caller still stores and applies.
float NonNegative(float v, const Rigidbody& rb, const char* what) {
    if (std::isfinite(v) && v >= 0)
        return v;
    Log::Warning(std::string("Rigidbody on '") + rb.name() + "': " + what + " " +
                 std::to_string(v) + " is not a non-negative number; 0 used");
    return 0;
}

} // namespace

Rigidbody::~Rigidbody() {
    if (entry_)
        entry_->world->RemoveBody(*this, true);
}

void Rigidbody::OnEnable() {
    Physics3D::Of(world()).impl().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (entry_)
        entry_->world->RemoveBody(*this, false);
}

void Rigidbody::OnDestroy() {
    if (entry_)
        entry_->world->RemoveBody(*this, true);
}

void Rigidbody::Apply() {
    if (entry_)
        entry_->world->Refresh(*entry_);
}

void Rigidbody::setMass(float m) {
    // The comparison alone would let NaN through, because NaN < 1e-4 is false. The floor also
    // keeps mass above zero, which Bullet treats as a static body; 0.00005 becomes 0.0001.
    if (!std::isfinite(m) || m < 1e-4f) {
        Log::Warning("Rigidbody on '" + name() + "': mass " + std::to_string(m) +
                     " raised to 0.0001");
        m = 1e-4f;
    }
    mass_ = m;
    Apply();
}

void Rigidbody::setDrag(float d) {
    drag_ = NonNegative(d, *this, "drag");
    Apply();
}

void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = NonNegative(d, *this, "angular drag");
    Apply();
}

void Rigidbody::setUseGravity(bool on) {
    if (on == useGravity_)
        return;
    useGravity_ = on;
    Apply();
}

void Rigidbody::setIsKinematic(bool on) {
    if (on == kinematic_)
        return;
    kinematic_ = on;
    Apply();
}

void Rigidbody::setConstraints(int flags) {
    // Bits outside the six freeze flags are dropped: 17 (bits 0 and 4) is stored as 16,
    // FreezeRotationX alone.
    constraints_ = flags & RigidbodyConstraints::FreezeAll;
    Apply();
}

bool Rigidbody::freezeRotation() const {
    return (constraints_ & RigidbodyConstraints::FreezeRotation) ==
           RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::setFreezeRotation(bool on) {
    setConstraints(on ? constraints_ | RigidbodyConstraints::FreezeRotation
                      : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode m) {
    ccd_ = m;
    Apply();
}

glm::vec3 Rigidbody::velocity() const {
    return entry_ && entry_->body ? ToGlm(entry_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(glm::vec3 v) {
    if (!Finite(v)) {
        Log::Warning("Rigidbody on '" + name() + "': non-finite velocity ignored");
        return;
    }
    velocity_ = v;
    if (entry_ && entry_->dynamic()) {
        entry_->body->setLinearVelocity(ToBt(v));
        // Bullet does not integrate a sleeping body, so a nonzero velocity wakes it; a zero
        // velocity leaves it asleep.
        if (v != glm::vec3(0.0f))
            entry_->body->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    return entry_ && entry_->body ? ToGlm(entry_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(glm::vec3 w) {
    if (!Finite(w)) {
        Log::Warning("Rigidbody on '" + name() + "': non-finite angular velocity ignored");
        return;
    }
    angularVelocity_ = w;
    if (entry_ && entry_->dynamic()) {
        entry_->body->setAngularVelocity(ToBt(w));
        if (w != glm::vec3(0.0f))
            entry_->body->activate(true);
    }
}

// Force modes accumulate in Bullet until the step, while impulse modes change velocity at once.
// Bullet divides both by mass, so the two mass-independent modes multiply by it first: with mass
// 2, an acceleration of 3 becomes a force of 6 and yields 3 again.
void Rigidbody::AddForce(glm::vec3 f, ForceMode mode) {
    if (!entry_ || !entry_->dynamic() || !Finite(f))
        return;
    btRigidBody& b = *entry_->body;
    b.activate(true);
    switch (mode) {
    case ForceMode::Force:
        b.applyCentralForce(ToBt(f));
        break;
    case ForceMode::Acceleration:
        b.applyCentralForce(ToBt(f * mass_));
        break;
    case ForceMode::Impulse:
        b.applyCentralImpulse(ToBt(f));
        break;
    case ForceMode::VelocityChange:
        b.applyCentralImpulse(ToBt(f * mass_));
        break;
    }
}

void Rigidbody::AddForceAtPosition(glm::vec3 f, glm::vec3 p, ForceMode mode) {
    if (!entry_ || !entry_->dynamic() || !Finite(f) || !Finite(p))
        return;
    btRigidBody& b = *entry_->body;
    b.activate(true);
    // Bullet wants the lever arm from the centre of mass in world axes, not a world point; a point
    // at the centre gives a zero arm and so no torque.
    const btVector3 rel = ToBt(p) - b.getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force:
        b.applyForce(ToBt(f), rel);
        break;
    case ForceMode::Acceleration:
        b.applyForce(ToBt(f * mass_), rel);
        break;
    case ForceMode::Impulse:
        b.applyImpulse(ToBt(f), rel);
        break;
    case ForceMode::VelocityChange:
        b.applyImpulse(ToBt(f * mass_), rel);
        break;
    }
}

void Rigidbody::AddTorque(glm::vec3 t, ForceMode mode) {
    if (!entry_ || !entry_->dynamic() || !Finite(t))
        return;
    btRigidBody& b = *entry_->body;
    b.activate(true);
    switch (mode) {
    case ForceMode::Force:
        b.applyTorque(ToBt(t));
        break;
    case ForceMode::Impulse:
        b.applyTorqueImpulse(ToBt(t));
        break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
        // Scaled by the inertia so the change in spin does not depend on it.
        const btVector3 inv = b.getInvInertiaDiagLocal();
        const btMatrix3x3& basis = b.getWorldTransform().getBasis();
        // The inverse inertia diagonal is in body axes, so the torque is turned into them first;
        // the transpose inverts a pure rotation.
        btVector3 local = basis.transpose() * ToBt(t);
        // Dividing by the inverse inertia multiplies by the inertia: 3 on an axis with inverse 0.5
        // becomes 6, and Bullet's own 0.5 brings back 3. An inverse of 0 marks an axis that cannot
        // turn, so it gets 0.
        local =
            btVector3(inv.x() > 0 ? local.x() / inv.x() : 0, inv.y() > 0 ? local.y() / inv.y() : 0,
                      inv.z() > 0 ? local.z() / inv.z() : 0);
        const btVector3 world = basis * local;
        if (mode == ForceMode::Acceleration)
            b.applyTorque(world);
        else
            b.applyTorqueImpulse(world);
        break;
    }
    }
}

void Rigidbody::MovePosition(glm::vec3 p) {
    if (!Finite(p)) {
        Log::Warning("Rigidbody on '" + name() + "': MovePosition to a non-finite point ignored");
        return;
    }
    if (!entry_) {
        transform().setPosition(p);
        return;
    }
    // Only recorded here for the world to carry out; a second call before then replaces the
    // target.
    entry_->hasMove = true;
    entry_->moveTarget = p;
}

void Rigidbody::MoveRotation(glm::quat q) {
    if (!std::isfinite(q.w) || !std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z))
        return;
    q = glm::normalize(q);
    if (!entry_) {
        transform().setRotation(q);
        return;
    }
    entry_->hasTurn = true;
    entry_->turnTarget = q;
}

glm::vec3 Rigidbody::position() const {
    if (entry_ && entry_->body)
        return ToGlm(entry_->body->getWorldTransform().getOrigin());
    return transform().position();
}

void Rigidbody::setPosition(glm::vec3 p) {
    if (entry_ && entry_->body) {
        // Teleport takes a full pose, so the current rotation is read back from the body and
        // passed along.
        entry_->world->Teleport(*entry_, p, rotation());
        return;
    }
    if (Finite(p))
        transform().setPosition(p);
}

glm::quat Rigidbody::rotation() const {
    if (entry_ && entry_->body)
        return ToGlm(entry_->body->getWorldTransform().getRotation());
    return transform().rotation();
}

void Rigidbody::setRotation(glm::quat q) {
    if (entry_ && entry_->body) {
        entry_->world->Teleport(*entry_, position(), glm::normalize(q));
        return;
    }
    transform().setRotation(q);
}

void Rigidbody::Sleep() {
    if (!entry_ || !entry_->dynamic())
        return;
    btRigidBody& b = *entry_->body;
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    // The forced variant works even if deactivation is disabled on the body. Velocities are
    // cleared first so a later wake does not resume the old motion.
    b.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (entry_ && entry_->dynamic())
        entry_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // A body with no entry, or one that is not dynamic, counts as sleeping, so true does not mean
    // that WakeUp would have an effect.
    return !entry_ || !entry_->dynamic() || !entry_->body->isActive();
}

} // namespace engine
