#pragma once
// 2D joints between the Rigidbody2D on the joint's object and `connectedBody`
// (none: a fixed point of the world). Anchors are in the own object's space
// (scale applied); connectedAnchor is in the connected body's space, or in world
// space without one. A joint waits, inactive, until both bodies are in the world.
// Angles are degrees, counter-clockwise positive.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

namespace engine {

class Rigidbody2D;

namespace detail2d {
struct JointEntry;
class World2D;
} // namespace detail2d

struct JointMotor2D {
    float motorSpeed = 0;         // degrees/s for hinges, units/s for sliders
    float maxMotorTorque = 10000; // torque for hinges, force for sliders
};

struct JointLimits2D {
    float min = 0; // degrees for hinges, units for sliders
    float max = 0;
};

class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return connected_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    Rigidbody2D* attachedRigidbody() const;
    // Built and simulating now.
    bool isActive() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The joint is rebuilt before the next step.
    void Dirty();
    // Pushes live settings (motors, limits, targets) to a built joint.
    virtual void ApplyLive() {}
    detail2d::JointEntry* entry_ = nullptr;

private:
    friend class detail2d::World2D;
    Handle<Rigidbody2D> connected_;
    bool enableCollision_ = false;
};

class AnchoredJoint2D : public Joint2D {
public:
    glm::vec2 anchor() const { return anchor_; }
    void setAnchor(glm::vec2 a);
    glm::vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(glm::vec2 a);
    // On: connectedAnchor is placed where the anchor is when the joint is built.
    bool autoConfigureConnectedAnchor() const { return autoAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);

private:
    friend class detail2d::World2D;
    glm::vec2 anchor_{0.0f};
    glm::vec2 connectedAnchor_{0.0f};
    bool autoAnchor_ = true;
};

class HingeJoint2D : public AnchoredJoint2D {
public:
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void setMotor(JointMotor2D m);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointLimits2D limits() const { return limits_; }
    void setLimits(JointLimits2D l);
    // Own body's angle relative to the connected one, from where it was built.
    float jointAngle() const;
    float jointSpeed() const;

protected:
    void ApplyLive() override;

private:
    friend class detail2d::World2D;
    bool useMotor_ = false;
    bool useLimits_ = false;
    JointMotor2D motor_{};
    JointLimits2D limits_{};
};

// Keeps the anchors at `distance` apart; with maxDistanceOnly they may come closer.
class DistanceJoint2D : public AnchoredJoint2D {
public:
    float distance() const { return distance_; }
    void setDistance(float d);
    // On: the distance is the anchors' separation when the joint is built.
    bool autoConfigureDistance() const { return autoDistance_; }
    void setAutoConfigureDistance(bool on);
    bool maxDistanceOnly() const { return maxOnly_; }
    void setMaxDistanceOnly(bool on);

private:
    friend class detail2d::World2D;
    float distance_ = 1;
    bool autoDistance_ = true;
    bool maxOnly_ = false;
};

// A spring pulling the anchors towards `distance`.
class SpringJoint2D : public AnchoredJoint2D {
public:
    float distance() const { return distance_; }
    void setDistance(float d);
    bool autoConfigureDistance() const { return autoDistance_; }
    void setAutoConfigureDistance(bool on);
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return damping_; }
    void setDampingRatio(float r);

private:
    friend class detail2d::World2D;
    float distance_ = 1;
    bool autoDistance_ = true;
    float frequency_ = 1;
    float damping_ = 0;
};

// Holds the two bodies in their relative pose (soft with a frequency above 0).
class FixedJoint2D : public AnchoredJoint2D {
public:
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return damping_; }
    void setDampingRatio(float r);

private:
    friend class detail2d::World2D;
    float frequency_ = 0;
    float damping_ = 0;
};

// Lets the body slide along a line at `angle` (world degrees when built).
class SliderJoint2D : public AnchoredJoint2D {
public:
    float angle() const { return angle_; }
    void setAngle(float degrees);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void setMotor(JointMotor2D m);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointLimits2D limits() const { return limits_; }
    void setLimits(JointLimits2D l);
    float jointTranslation() const;
    float jointSpeed() const;

protected:
    void ApplyLive() override;

private:
    friend class detail2d::World2D;
    float angle_ = 0;
    bool useMotor_ = false;
    bool useLimits_ = false;
    JointMotor2D motor_{};
    JointLimits2D limits_{};
};

// Pulls the anchor towards a world target with a soft spring (dragging).
class TargetJoint2D : public Joint2D {
public:
    glm::vec2 anchor() const { return anchor_; }
    void setAnchor(glm::vec2 a);
    glm::vec2 target() const { return target_; }
    void setTarget(glm::vec2 t);
    float maxForce() const { return maxForce_; }
    void setMaxForce(float f);
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return damping_; }
    void setDampingRatio(float r);

protected:
    void ApplyLive() override;

private:
    friend class detail2d::World2D;
    glm::vec2 anchor_{0.0f};
    glm::vec2 target_{0.0f};
    bool targetSet_ = false; // unset: the anchor's position when built
    float maxForce_ = 1000;
    float frequency_ = 5;
    float damping_ = 1;
};

} // namespace engine
