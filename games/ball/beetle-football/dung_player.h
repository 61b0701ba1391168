#pragma once
// The pushing beetles: a joystick beetle for each human, and the bot, which finds
// its way behind the ball on the path grid and pushes it towards its target.
#include "foundation/quov/quov_grid_a_star_finding.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Animator;
class CircleCollider2D;
class Rigidbody2D;
class Transform;
namespace ui {
class Joystick;
}
} // namespace engine
class DungBall;

namespace dung {
// Turns `t` about z towards the rotation whose up axis is `dir`, by at most
// `maxDegrees`.
void TurnUpTowards(engine::Transform& t, glm::vec2 dir, float maxDegrees);
} // namespace dung

class DungPlayer : public engine::Component {
public:
    engine::Handle<engine::ui::Joystick> fixedJoystick;
    float moveSpeed = 5.0f;
    float rotateSpeed = 360.0f;
    engine::Handle<engine::Animator> thisAnimator;
    bool isRun = false;
    bool IsRedPlayer = true;
    glm::vec3 defaultPos{0.0f};

    // Back to its start; a beetle that is not red is slowed.
    void RevivalPlayerRed();
    bool started() const { return started_; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool started_ = false;
};

class DungCom : public engine::Component {
public:
    static constexpr float kReviveSlowing = 1.5f;

    engine::Handle<DungBall> dungBall;
    engine::Handle<engine::CircleCollider2D> ballCollider;
    engine::Handle<engine::Rigidbody2D> thisRigidbody;
    engine::Handle<engine::Animator> thisAnimator;
    float rotateSpeed = 100.0f;
    engine::Handle<engine::Object> target; // the point it pushes the ball towards
    float radius = 0.0f;
    glm::vec3 velocity{0.0f};
    float smoothTime = 1.0f;
    float startGame = 3.0f;
    bool isRun = false;
    QuovGridAStarFinding finding;

    // 0 (Easy) waits 2 s behind the ball, 2 (Hard) 1 s; others keep their own.
    void SetDifficulty(int level);
    // After a watched revive: the approach takes half as long again.
    void SlowDown() { smoothTime *= kReviveSlowing; }
    // The point one ball radius behind the ball as seen from the target.
    static glm::vec2 AimPoint(glm::vec2 ball, float radius, glm::vec2 target);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void PushTheBall();
};
