#pragma once
// The fingers the ball and the keeper read for a swipe: each finger that comes
// down and each that lifts, as a point on the field seen through the game's
// camera. Nothing is handed on while the game is paused or a notice is up.
#include "engine/input/gestures.h"

#include <glm/vec3.hpp>

#include <functional>

namespace engine {
class Camera;
class World;
} // namespace engine

class PenaltyKicksFingers {
public:
    std::function<void(glm::vec3)> onDown;
    std::function<void(glm::vec3)> onUp;

    // Reads this frame's touches; call once a frame.
    void Update(engine::World& world, const engine::Camera* camera);

private:
    engine::Gestures gestures_;
    const engine::Camera* camera_ = nullptr;
    bool listening_ = false;
};
