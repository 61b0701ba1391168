#pragma once
// Small behaviours placed on objects of templates and scenes: a camera that
// follows a target with a dead zone, a baker that turns a drawn line into a mesh,
// and three pieces of a 2D ragdoll (a body pulled upright, colliders of one
// ragdoll that ignore each other and players, and keyboard legs). Each works on
// the object it sits on.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/physics2d/rigidbody2d.h"

#include <functional>
#include <string>

// Follows `lookAt` in the parent's plane once it leaves the dead zone, keeping it
// on the zone's edge; the camera's local z is always -7.
class CameraMotor : public engine::Component {
public:
    engine::Handle<engine::Object> lookAt;
    float boundX = 0.15f;
    float boundY = 0.05f;

    // One follow step: the camera's new local position for these local positions.
    static glm::vec3 Follow(glm::vec3 camera, glm::vec3 target, float boundX, float boundY);

protected:
    void FixedUpdate() override;
};

// Needs a line renderer and a mesh filter on its object.
class CreateMesh : public engine::Component {
public:
    // An authoring action: the line's current points become the filter's mesh,
    // named "lineRendererMesh". False (logged) without the two components.
    bool CreateMeshFromLineRenderer();
    // The name of the mesh last baked.
    std::string bakedMesh;
};

// Pulls its body towards `targetRotation` along the shorter arc.
class Balance : public engine::Component {
public:
    float targetRotation = 0;
    float force = 1;
    engine::Handle<engine::Rigidbody2D> rb;

    // The rotation after one pull of `t` (0..1) from `current` degrees.
    static float Pulled(float current, float target, float t);

protected:
    void Start() override;
    void Update() override;
};

// The 2D colliders of its object and children never meet each other, nor a
// "Player" they touch.
class IgnoreCollision : public engine::Component {
protected:
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

// What drives the ragdoll's legs each frame.
struct RagdollInput {
    float rawHorizontal = 0;
    float horizontal = 0; // smoothed
    bool jumpDown = false;
};
using RagdollInputSource = std::function<RagdollInput(float dt)>;

// The keyboard (arrows or A/D, space to jump) in a developer build; nothing in a
// release build, where the ragdoll's keys are no way to play.
RagdollInputSource DefaultRagdollInput(bool releaseBuild);

// A two-legged ragdoll walked by its input source.
class Movement : public engine::Component {
public:
    engine::Handle<engine::Rigidbody2D> leftLeg, rightLeg;
    engine::Handle<engine::Animator> anim;
    float speed = 2;
    float jumpHeight = 2;
    float legWait = 0.5f;
    // Set at the first frame unless given.
    RagdollInputSource input;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Step(bool right);
};
