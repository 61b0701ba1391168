#pragma once
// A paddle driven towards a finger: it adopts one finger at a time, gets the
// velocity that closes the gap to the finger's point (held in its box), and is put
// back into its box after every physics step.
#include "engine/core/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Rigidbody2D;
}

class HockeyPaddle : public engine::Component {
public:
    // Time scale below which input and the box clamp stand still (round notices).
    static constexpr float kMinTimeScale = 0.15f;

    glm::vec2 minPos{0.0f};
    glm::vec2 maxPos{0.0f};
    int touchID = -1;

    // Adopts the finger only when the paddle has none.
    void StartMove(int fingerId);
    // Velocity towards `point` held in the box.
    void Move(glm::vec2 point);
    // Lets go of the finger and puts the body to sleep.
    void EndMove();
    // Releases the finger and puts the paddle back where it woke.
    virtual void SetPosition();

    float power() const { return _power; }
    glm::vec3 startPosition() const { return _posStart; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    float _power = 0.0f;
    glm::vec3 _posStart{0.0f};
    engine::Handle<engine::Rigidbody2D> _rig;
};
