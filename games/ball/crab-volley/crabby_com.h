#pragma once
// The bot's crab: it runs at the ball while the ball is high in its half (above
// y = 3) at its level's follow rate, and walks back to its start otherwise.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

#include <array>

namespace engine {
class Animation;
class Rigidbody2D;
} // namespace engine

class CrabbyCom : public engine::Component {
public:
    static constexpr float kChaseAbove = 3.0f;
    static constexpr float kReturnRate = 5.0f;

    glm::vec2 startPos{0.0f};
    engine::Handle<engine::Rigidbody2D> Ball;
    engine::Handle<engine::Rigidbody2D> thisRigidbody;
    engine::Handle<engine::Animation> thisAnimation;
    std::array<float, 3> levelSpeeds{0.5f, 1.5f, 4.0f}; // Easy, Normal, Hard
    float speed = levelSpeeds[0];

    bool IsAnimation() const { return isAnimation_; }
    void SetIsAnimation(bool run);
    // Levels 0..2; anything else plays Easy.
    void SetDifficulty(int level);
    void MoveCrabbyCom();

protected:
    void Awake() override;
    void Update() override;

private:
    bool isAnimation_ = false;
};
