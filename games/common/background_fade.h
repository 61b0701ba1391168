#pragma once
// The camera background moving to the colour of the player to move, linearly over
// a set time; the game steps it every frame.
#include <glm/vec4.hpp>

namespace engine {
class Camera;
}

namespace games {

class BackgroundFade {
public:
    // From the camera's colour now to `to` over `seconds` (0: at once).
    void Start(engine::Camera* camera, glm::vec4 to, float seconds);
    void Step(engine::Camera* camera, float dt);
    bool running() const { return time_ < seconds_; }

private:
    glm::vec4 from_{0.0f}, to_{0.0f};
    float time_ = 0.0f, seconds_ = 0.0f;
};

} // namespace games
