#pragma once
// A steering head as the snakes have: it runs along its up axis at 9 and, while
// its stick is held, eases that axis toward the stick.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

class SnakesInput;
namespace engine {
class Rigidbody2D;
}

class KingHead : public engine::Component {
public:
    static constexpr float kSpeed = 9.0f;
    static constexpr float kTurnRate = 2.4f;

    engine::Handle<::SnakesInput> SnakesInput;
    engine::Handle<engine::Rigidbody2D> rb;
    bool isTouch = false;
    glm::vec2 defaultPos{0.0f};
    glm::vec2 defaultUp{0.0f, 1.0f};
    bool isRespawn = false;

    void PointDown() { isTouch = true; }
    void PointUp() { isTouch = false; }
    void SetPlay();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};
