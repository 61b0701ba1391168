#pragma once
// A 2D physics body on an object. Its colliders (on the object or its children)
// move with it; after every step the object's position (x, y; z kept) and its
// rotation around z are written back. Moving the transform teleports the body.
#include "engine/core/component.h"

#include <glm/vec2.hpp>

namespace engine {

namespace detail2d {
struct BodyEntry;
class World2D;
} // namespace detail2d

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

namespace RigidbodyConstraints2D {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 1;
inline constexpr int FreezePositionY = 2;
inline constexpr int FreezeRotation = 4;
inline constexpr int FreezePosition = FreezePositionX | FreezePositionY;
inline constexpr int FreezeAll = FreezePosition | FreezeRotation;
} // namespace RigidbodyConstraints2D

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void setBodyType(RigidbodyType2D t);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    // Off: kinematic becomes dynamic again.
    void setIsKinematic(bool on);
    // A body that is not simulated takes no part in contacts or queries.
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);

    // Mass of the whole body; with useAutoMass the colliders' densities decide.
    float mass() const;
    void setMass(float m);
    bool useAutoMass() const { return autoMass_; }
    void setUseAutoMass(bool on);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    bool freezeRotation() const;
    void setFreezeRotation(bool on);
    int constraints() const { return constraints_; }
    void setConstraints(int flags);
    CollisionDetectionMode2D collisionDetectionMode() const { return ccd_; }
    void setCollisionDetectionMode(CollisionDetectionMode2D m);

    glm::vec2 velocity() const;
    void setVelocity(glm::vec2 v);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint,
                            ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Moves the body to the target during the next step (a kinematic body gets the
    // velocity that reaches it in one step, then stops).
    void MovePosition(glm::vec2 position);
    void MoveRotation(float degrees);

    // Teleports at once (the transform follows).
    glm::vec2 position() const;
    void setPosition(glm::vec2 p);
    float rotation() const; // degrees
    void setRotation(float degrees);
    glm::vec2 worldCenterOfMass() const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class detail2d::World2D;
    void Apply();

    detail2d::BodyEntry* entry_ = nullptr;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    bool autoMass_ = false;
    float mass_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    int constraints_ = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D ccd_ = CollisionDetectionMode2D::Discrete;
    // Kept while the body is not in a physics world.
    glm::vec2 velocity_{0.0f};
    float angularVelocity_ = 0;
};

} // namespace engine
