/*
 * Stores joint settings on the component and passes them on to Box2D by one of two routes. Setters
 * for values that shape the joint call Dirty(), which flags the world's entry for a rebuild, while
 * motors, limits, the drag target and its force go straight into the built joint through
 * ApplyLive(). Both routes depend on entry_, the link to the world's record of this joint, and on
 * entry_->b2, which is null until the Box2D joint exists. With either missing, a setter still
 * updates its field.
 */
#include "engine/physics2d/joint2d.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics2d/detail/world2d.h"

#include <cmath>

namespace engine {
namespace {

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Rejects negatives, NaN and infinities alike. A bad value is replaced by the fallback, not by the
// setting held before: setDistance(-2) logs a warning and stores 1, even if the distance was 5.
// Zero passes.
float Checked(float v, float fallback, const Joint2D& j, const char* what) {
    if (std::isfinite(v) && v >= 0)
        return v;
    Log::Warning(j.TypeName() + " on '" + j.name() + "': " + what + " " + std::to_string(v) +
                 " is not a non-negative number; " + std::to_string(fallback) + " used");
    return fallback;
}

// Works on its own copy and returns limits with min <= max, which Box2D asserts in SetLimits. For
// example 30..-10 becomes -10..30, while one non-finite end discards both and gives 0..0.
JointLimits2D Ordered(JointLimits2D l, const Joint2D& j) {
    if (!std::isfinite(l.min) || !std::isfinite(l.max)) {
        Log::Warning(j.TypeName() + " on '" + j.name() + "': non-finite limits; 0..0 used");
        return {};
    }
    if (l.min > l.max) {
        Log::Warning(j.TypeName() + " on '" + j.name() + "': limits min above max; swapped");
        std::swap(l.min, l.max);
    }
    return l;
}

} // namespace

Joint2D::~Joint2D() {
    // entry_ starts out null, so a joint that was never enabled skips this. Removal uses the
    // entry's own world pointer because Physics2D::Of() would add a system where none exists.
    if (entry_)
        entry_->world->RemoveJoint(*this);
}

void Joint2D::OnEnable() {
    // Of() adds the 2D system if the world has none yet, so enabling a joint needs no earlier
    // setup.
    Physics2D::Of(world()).impl().AddJoint(*this);
}

void Joint2D::OnDisable() {
    if (entry_)
        entry_->world->RemoveJoint(*this);
}

void Joint2D::OnDestroy() {
    if (entry_)
        entry_->world->RemoveJoint(*this);
}

// Only raises a flag, so several setters called in a row still lead to a single pending rebuild.
void Joint2D::Dirty() {
    if (entry_)
        entry_->dirty = true;
}

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connected_ = body ? body->handleAs<Rigidbody2D>() : Handle<Rigidbody2D>{};
    Dirty();
}

void Joint2D::setEnableCollision(bool on) {
    enableCollision_ = on;
    Dirty();
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return object().GetComponent<Rigidbody2D>();
}

bool Joint2D::isActive() const {
    // False between a Dirty() call and the rebuild, even while entry_->b2 still points to the
    // joint built from the old settings.
    return entry_ && entry_->b2 && !entry_->dirty;
}

void AnchoredJoint2D::setAnchor(glm::vec2 a) {
    // A non-finite anchor is dropped without a log line; the old anchor stays and no rebuild is
    // requested.
    if (!Finite(a))
        return;
    anchor_ = a;
    Dirty();
}

void AnchoredJoint2D::setConnectedAnchor(glm::vec2 a) {
    if (!Finite(a))
        return;
    connectedAnchor_ = a;
    // Automatic placement has to go off here, or the next build would replace the anchor just
    // given.
    autoAnchor_ = false;
    Dirty();
}

void AnchoredJoint2D::setAutoConfigureConnectedAnchor(bool on) {
    autoAnchor_ = on;
    Dirty();
}

// ---- hinge -----------------------------------------------------------------------

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    ApplyLive();
}

void HingeJoint2D::setMotor(JointMotor2D m) {
    // The speed may be negative, since its sign gives the direction, so only non-finite values are
    // reset. A bad torque becomes 0, which leaves the motor without strength.
    if (!std::isfinite(m.motorSpeed))
        m.motorSpeed = 0;
    m.maxMotorTorque = Checked(m.maxMotorTorque, 0, *this, "max motor torque");
    motor_ = m;
    ApplyLive();
}

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    ApplyLive();
}

void HingeJoint2D::setLimits(JointLimits2D l) {
    limits_ = Ordered(l, *this);
    ApplyLive();
}

// Sends the whole set of live settings whichever one changed, so the setters need not track
// differences. The cast relies on a hinge's entry holding a revolute joint.
void HingeJoint2D::ApplyLive() {
    if (!entry_ || !entry_->b2)
        return;
    auto* j = static_cast<b2RevoluteJoint*>(entry_->b2);
    j->EnableMotor(useMotor_);
    // Box2D works in radians: 90 degrees/s is passed as about 1.571.
    j->SetMotorSpeed(glm::radians(motor_.motorSpeed));
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    j->EnableLimit(useLimits_);
    j->SetLimits(glm::radians(limits_.min), glm::radians(limits_.max));
    // Sleeping bodies are not solved, so both ends are woken for the new settings to take effect.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

float HingeJoint2D::jointAngle() const {
    // An unbuilt joint reads as 0, which is also a valid angle; isActive() tells the two apart.
    if (!entry_ || !entry_->b2)
        return 0;
    return glm::degrees(static_cast<b2RevoluteJoint*>(entry_->b2)->GetJointAngle());
}

float HingeJoint2D::jointSpeed() const {
    if (!entry_ || !entry_->b2)
        return 0;
    return glm::degrees(static_cast<b2RevoluteJoint*>(entry_->b2)->GetJointSpeed());
}

// ---- distance and spring -------------------------------------------------------------

void DistanceJoint2D::setDistance(float d) {
    distance_ = Checked(d, 1, *this, "distance");
    // An explicit distance turns off automatic measuring, which would otherwise overwrite it at
    // the next build.
    autoDistance_ = false;
    Dirty();
}

void DistanceJoint2D::setAutoConfigureDistance(bool on) {
    autoDistance_ = on;
    Dirty();
}

void DistanceJoint2D::setMaxDistanceOnly(bool on) {
    maxOnly_ = on;
    Dirty();
}

void SpringJoint2D::setDistance(float d) {
    distance_ = Checked(d, 1, *this, "distance");
    autoDistance_ = false;
    Dirty();
}

void SpringJoint2D::setAutoConfigureDistance(bool on) {
    autoDistance_ = on;
    Dirty();
}

void SpringJoint2D::setFrequency(float hz) {
    frequency_ = Checked(hz, 1, *this, "frequency");
    Dirty();
}

void SpringJoint2D::setDampingRatio(float r) {
    damping_ = Checked(r, 0, *this, "damping ratio");
    Dirty();
}

void FixedJoint2D::setFrequency(float hz) {
    frequency_ = Checked(hz, 0, *this, "frequency");
    Dirty();
}

void FixedJoint2D::setDampingRatio(float r) {
    damping_ = Checked(r, 0, *this, "damping ratio");
    Dirty();
}

// ---- slider --------------------------------------------------------------------------

void SliderJoint2D::setAngle(float degrees) {
    // Any finite angle is kept as given, without wrapping: 450 stays 450.
    if (!std::isfinite(degrees))
        return;
    angle_ = degrees;
    Dirty();
}

void SliderJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    ApplyLive();
}

void SliderJoint2D::setMotor(JointMotor2D m) {
    if (!std::isfinite(m.motorSpeed))
        m.motorSpeed = 0;
    // The torque field carries a force for sliders, hence the different wording in the warning.
    m.maxMotorTorque = Checked(m.maxMotorTorque, 0, *this, "max motor force");
    motor_ = m;
    ApplyLive();
}

void SliderJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    ApplyLive();
}

void SliderJoint2D::setLimits(JointLimits2D l) {
    limits_ = Ordered(l, *this);
    ApplyLive();
}

void SliderJoint2D::ApplyLive() {
    if (!entry_ || !entry_->b2)
        return;
    auto* j = static_cast<b2PrismaticJoint*>(entry_->b2);
    j->EnableMotor(useMotor_);
    // Speed and limits are linear here, so unlike the hinge nothing is converted to radians.
    j->SetMotorSpeed(motor_.motorSpeed);
    j->SetMaxMotorForce(motor_.maxMotorTorque);
    j->EnableLimit(useLimits_);
    j->SetLimits(limits_.min, limits_.max);
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

float SliderJoint2D::jointTranslation() const {
    if (!entry_ || !entry_->b2)
        return 0;
    return static_cast<b2PrismaticJoint*>(entry_->b2)->GetJointTranslation();
}

float SliderJoint2D::jointSpeed() const {
    if (!entry_ || !entry_->b2)
        return 0;
    return static_cast<b2PrismaticJoint*>(entry_->b2)->GetJointSpeed();
}

// ---- target --------------------------------------------------------------------------

void TargetJoint2D::setAnchor(glm::vec2 a) {
    if (!Finite(a))
        return;
    anchor_ = a;
    Dirty();
}

void TargetJoint2D::setTarget(glm::vec2 t) {
    if (!Finite(t)) {
        Log::Warning("TargetJoint2D on '" + name() + "': non-finite target ignored");
        return;
    }
    target_ = t;
    // Tells the builder to use target_ instead of the anchor's position. The target is then
    // applied live, so dragging it every frame causes no rebuild.
    targetSet_ = true;
    ApplyLive();
}

void TargetJoint2D::setMaxForce(float f) {
    maxForce_ = Checked(f, 1000, *this, "max force");
    ApplyLive();
}

void TargetJoint2D::setFrequency(float hz) {
    // Frequency and damping wait for a rebuild, unlike the target and maximum force, which reach a
    // built joint at once.
    frequency_ = Checked(hz, 5, *this, "frequency");
    Dirty();
}

void TargetJoint2D::setDampingRatio(float r) {
    damping_ = Checked(r, 1, *this, "damping ratio");
    Dirty();
}

void TargetJoint2D::ApplyLive() {
    if (!entry_ || !entry_->b2)
        return;
    auto* j = static_cast<b2MouseJoint*>(entry_->b2);
    j->SetMaxForce(maxForce_);
    j->SetTarget(detail2d::ToB2(target_));
}

} // namespace engine
