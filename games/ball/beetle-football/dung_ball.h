#pragma once
// The dung ball, which grows, gets heavier and slows while beetles push it and
// scores on a finish line; and the field beetles, which kick it away at a random
// angle when it hits them.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Animator;
class Rigidbody2D;
} // namespace engine

class DungBall : public engine::Component {
public:
    static constexpr const char* kObjectName = "DungBall";
    static constexpr const char* kColliderTag = "Ball";
    static constexpr const char* kRedLine = "TheFinishLineRed";
    static constexpr const char* kBlueLine = "TheFinishLineBlue";

    engine::Handle<engine::Rigidbody2D> thisRigidbody;
    glm::vec3 scaleBall{1.0f};
    float scaleSpeed = 30.0f;
    float mass = 2.0f;
    float drag = 10.0f;
    float startMass = 2.0f;
    glm::vec3 defaultPos{0.0f};
    glm::vec3 defaultScale{1.0f};
    glm::vec3 maxScale{2.5f};

    void ScaleBall();
    void AddForceBall(glm::vec2 dir);
    void RevivalPlayerRed();

protected:
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

private:
    void Grow(const engine::Collision2D& collision);
    double grownAt_ = -1.0; // one growth a step, however many beetles touch it
};

class DungBeetle : public engine::Component {
public:
    static constexpr const char* kSound = "Medusa";
    float kick = 300.0f;
    engine::Handle<DungBall> dungBall;
    engine::Handle<engine::Animator> thisAnimator;

    bool IsOpen() const { return isOpen_; }
    void SetIsOpen(bool open);

protected:
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

private:
    bool isOpen_ = false;
};
