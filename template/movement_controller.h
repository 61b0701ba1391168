#pragma once
// The hero of a level: a 3D body moved on the ground plane by a two-axis input and
// turned smoothly towards where it goes. It starts stopped, moves once play
// begins, stops when the level ends and moves again after a revive. Its input is
// the level canvas's joystick when one is set.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/ui/joystick.h"

#include <glm/glm.hpp>

namespace Brimo {

class MovementController : public engine::Component {
public:
    float speed = 10;
    float rotationSpeed = 3;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Rigidbody> rigidBody;
    // The stick read every frame; empty: only SetMoveMentAxis moves the hero.
    engine::Handle<engine::ui::Joystick> _joystick;

    float Speed() const { return speed; }
    bool Stopped() const { return _stop; }
    bool IsImmobile() const { return _immobile; }
    glm::vec2 Axes() const { return {xAxis, zAxis}; }
    bool FakeMovements() const { return _fakeMovements; }

    void SetMoveMentAxis(float x, float z);
    void SetRunAnimKey();
    void SetIdleAnimKey();
    void StartGame() { _stop = false; }
    void StopGame() { _stop = true; }
    void Stop();
    void Resume() { _stop = false; }
    void Immobile();
    void DisableTutorial();
    void RotateTowards(glm::vec3 direction);
    void SetRunAnimKeyPlayer() {}
    void SetInput() {}
    void DelInput() {}

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void SetSpeedKey(float value);

    bool _stop = true;
    bool _immobile = false;
    float xAxis = 0;
    float zAxis = 0;
    bool _fakeMovements = false;
    bool _firstMove = false;
    bool stickHeld_ = false;
    engine::Handle<engine::Component> controller_;
};

} // namespace Brimo
