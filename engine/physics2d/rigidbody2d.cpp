/*
 * Links a component's stored settings to a live Box2D body, reached through entry_. Setters for
 * settings and velocity keep the value in a field and, while entry_ is set, hand it to the body or
 * its world; velocity and pose getters read the body and otherwise fall back to the fields or the
 * transform. Enabling adds the body to the world, disabling or destroying removes it. Angles are
 * degrees here and radians in Box2D.
 */
#include "engine/physics2d/rigidbody2d.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics2d/detail/world2d.h"

#include <cmath>

namespace engine {
namespace {

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// NaN, infinity and negatives become 0 with a warning, so a drag of -2 is stored as 0.
float NonNegative(float v, const Rigidbody2D& rb, const char* what) {
    if (std::isfinite(v) && v >= 0)
        return v;
    Log::Warning(std::string("Rigidbody2D on '") + rb.name() + "': " + what + " " +
                 std::to_string(v) + " is not a non-negative number; 0 used");
    return 0;
}

} // namespace

using detail2d::ToB2;
using detail2d::ToGlm;

// Takes a body that is still registered out of its world before the component's memory goes. The
// flag is true here and in OnDestroy, but false in OnDisable, where the component lives on.
Rigidbody2D::~Rigidbody2D() {
    if (entry_)
        entry_->world->RemoveBody(*this, true);
}

void Rigidbody2D::OnEnable() {
    Physics2D::Of(world()).impl().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (entry_)
        entry_->world->RemoveBody(*this, false);
}

void Rigidbody2D::OnDestroy() {
    if (entry_)
        entry_->world->RemoveBody(*this, true);
}

// Type, simulation and constraint changes go through the world rather than straight to the body.
// Outside a world only the stored field changes.
void Rigidbody2D::Apply() {
    if (!entry_)
        return;
    detail2d::World2D& w = *entry_->world;
    w.ApplyBody(*entry_);
    w.Flush();
}

void Rigidbody2D::setBodyType(RigidbodyType2D t) {
    if (t == type_)
        return;
    type_ = t;
    Apply();
}

void Rigidbody2D::setIsKinematic(bool on) {
    setBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::setSimulated(bool on) {
    if (on == simulated_)
        return;
    simulated_ = on;
    Apply();
}

float Rigidbody2D::mass() const {
    // Box2D reports a mass of 0 for static and kinematic bodies, so those return the stored value.
    // With auto mass a dynamic body's result can differ from mass_.
    if (entry_ && entry_->body->GetType() == b2_dynamicBody)
        return entry_->body->GetMass();
    return mass_;
}

void Rigidbody2D::setMass(float m) {
    if (!std::isfinite(m) || m < 1e-4f) {
        Log::Warning("Rigidbody2D on '" + name() + "': mass " + std::to_string(m) +
                     " raised to 0.0001");
        m = 1e-4f;
    }
    mass_ = m;
    if (entry_)
        entry_->world->UpdateMass(*entry_);
}

void Rigidbody2D::setUseAutoMass(bool on) {
    autoMass_ = on;
    if (entry_)
        entry_->world->UpdateMass(*entry_);
}

void Rigidbody2D::setLinearDrag(float d) {
    linearDrag_ = NonNegative(d, *this, "linear drag");
    if (entry_)
        entry_->body->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::setAngularDrag(float d) {
    angularDrag_ = NonNegative(d, *this, "angular drag");
    if (entry_)
        entry_->body->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::setGravityScale(float s) {
    if (!std::isfinite(s)) {
        Log::Warning("Rigidbody2D on '" + name() + "': gravity scale is not a number; 1 used");
        s = 1;
    }
    gravityScale_ = s;
    if (entry_) {
        entry_->body->SetGravityScale(s);
        // Box2D does not wake a body when its gravity scale changes, so a sleeping one would stay
        // where it is until something else woke it.
        entry_->body->SetAwake(true);
    }
}

bool Rigidbody2D::freezeRotation() const {
    return (constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0;
}

// Touches only the rotation bit: flags 3 (both positions) become 7 when on, and 7 goes back to 3
// when off.
void Rigidbody2D::setFreezeRotation(bool on) {
    setConstraints(on ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                      : constraints_ & ~RigidbodyConstraints2D::FreezeRotation);
}

void Rigidbody2D::setConstraints(int flags) {
    constraints_ = flags & RigidbodyConstraints2D::FreezeAll;
    Apply();
}

void Rigidbody2D::setCollisionDetectionMode(CollisionDetectionMode2D m) {
    ccd_ = m;
    if (entry_)
        entry_->body->SetBullet(m == CollisionDetectionMode2D::Continuous);
}

glm::vec2 Rigidbody2D::velocity() const {
    return entry_ ? ToGlm(entry_->body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(glm::vec2 v) {
    if (!Finite(v)) {
        Log::Warning("Rigidbody2D on '" + name() + "': non-finite velocity ignored");
        return;
    }
    // Stored even while a body exists, but velocity() then reads the body, because the simulation
    // moves on from this value.
    velocity_ = v;
    if (entry_)
        entry_->body->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return entry_ ? glm::degrees(entry_->body->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float dps) {
    if (!std::isfinite(dps)) {
        Log::Warning("Rigidbody2D on '" + name() + "': non-finite angular velocity ignored");
        return;
    }
    angularVelocity_ = dps;
    if (entry_)
        entry_->body->SetAngularVelocity(glm::radians(dps));
}

// A force acts over the next step, while an impulse changes velocity at once: 10 on a mass of 2
// adds 5. Calls made outside a world are dropped, not queued. The true argument wakes a sleeping
// body.
void Rigidbody2D::AddForce(glm::vec2 f, ForceMode2D mode) {
    if (!entry_ || !Finite(f))
        return;
    if (mode == ForceMode2D::Force)
        entry_->body->ApplyForceToCenter(ToB2(f), true);
    else
        entry_->body->ApplyLinearImpulseToCenter(ToB2(f), true);
}

void Rigidbody2D::AddForceAtPosition(glm::vec2 f, glm::vec2 p, ForceMode2D mode) {
    if (!entry_ || !Finite(f) || !Finite(p))
        return;
    if (mode == ForceMode2D::Force)
        entry_->body->ApplyForce(ToB2(f), ToB2(p), true);
    else
        entry_->body->ApplyLinearImpulse(ToB2(f), ToB2(p), true);
}

void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
    if (!entry_ || !std::isfinite(t))
        return;
    if (mode == ForceMode2D::Force)
        entry_->body->ApplyTorque(t, true);
    else
        entry_->body->ApplyAngularImpulse(t, true);
}

void Rigidbody2D::MovePosition(glm::vec2 p) {
    if (!Finite(p)) {
        Log::Warning("Rigidbody2D on '" + name() + "': MovePosition to a non-finite point ignored");
        return;
    }
    // With no body to step, the transform moves right away and keeps its z.
    if (!entry_) {
        const glm::vec3 cur = transform().position();
        transform().setPosition(glm::vec3(p, cur.z));
        return;
    }
    // Only recorded here; another call before the target is used replaces it. MoveRotation has its
    // own flag, so a move and a turn can be pending together.
    entry_->hasMove = true;
    entry_->moveTarget = ToB2(p);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees))
        return;
    if (!entry_) {
        setRotation(degrees);
        return;
    }
    entry_->hasTurn = true;
    entry_->turnTarget = glm::radians(degrees);
}

glm::vec2 Rigidbody2D::position() const {
    if (entry_)
        return ToGlm(entry_->body->GetPosition());
    const glm::vec3 p = transform().position();
    return {p.x, p.y};
}

void Rigidbody2D::setPosition(glm::vec2 p) {
    if (entry_) {
        entry_->world->Teleport(*entry_, ToB2(p), entry_->body->GetAngle());
        return;
    }
    if (!Finite(p))
        return;
    const glm::vec3 cur = transform().position();
    transform().setPosition(glm::vec3(p, cur.z));
}

float Rigidbody2D::rotation() const {
    if (entry_)
        return glm::degrees(entry_->body->GetAngle());
    return glm::degrees(detail2d::World2D::Angle(object()));
}

void Rigidbody2D::setRotation(float degrees) {
    if (!std::isfinite(degrees))
        return;
    if (entry_) {
        entry_->world->Teleport(*entry_, entry_->body->GetPosition(), glm::radians(degrees));
        return;
    }
    // Only the z angle is replaced; x and y are written back as read.
    glm::vec3 e = transform().eulerAngles();
    e.z = degrees;
    transform().setEulerAngles(e);
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const {
    return entry_ ? ToGlm(entry_->body->GetWorldCenter()) : position();
}

void Rigidbody2D::Sleep() {
    if (entry_)
        entry_->body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (entry_)
        entry_->body->SetAwake(true);
}

// A body outside any world counts as sleeping, so IsAwake() is false for it.
bool Rigidbody2D::IsSleeping() const {
    return !entry_ || !entry_->body->IsAwake();
}

} // namespace engine
