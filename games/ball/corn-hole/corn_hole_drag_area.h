#pragma once
// The corn-hole flick: a finger that goes down on a bag holds the bag in play,
// drags it, and on release throws it with the velocity of its last seven samples.
#include "shell/types.h"

#include "engine/core/component.h"

#include <deque>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

class CornHoleGameController;

namespace engine {
class Camera;
class BoxCollider2D;
} // namespace engine

class CornHoleDragArea : public engine::Component {
public:
    static constexpr std::size_t kSamples = 7;
    static constexpr float kMinDirection = 1e-5f;
    static constexpr float kBotMinRise = 0.2f;

    // Authored.
    engine::Handle<engine::BoxCollider2D> boxCollider2D;
    float flickSpeedScale = 0.2f;
    float touchRadius = 1.5f;

    // State.
    GamePlayer PlayerTurn = GamePlayer::None;
    bool isDrag = false;
    glm::vec3 startingPos{0.0f};
    std::deque<glm::vec3> positions;
    std::deque<float> times;

    void SetUp();
    void ChangeTurn(GamePlayer side) { PlayerTurn = side; }
    bool CanTouch() const;
    void BotFingerThrow(glm::vec2 endPos, glm::vec2 startPos);
    // The flick's velocity; none when the times after the oldest sample add up to
    // no time (or the samples are not finite).
    static std::optional<glm::vec2> CalculateVelocityVector(const std::deque<glm::vec3>& positions,
                                                            const std::deque<float>& times);
    bool RaycastToColliderBag(glm::vec2 worldPos) const;

    void FingerDown(glm::vec2 screen);
    void FingerUpdate(glm::vec2 screen);
    void FingerUp(glm::vec2 screen);

    void Update() override;
    void OnDestroy() override;

private:
    void Store(glm::vec3 point);
    glm::vec2 ToWorld(glm::vec2 screen) const;

    engine::Handle<CornHoleGameController> controller_;
    engine::Handle<engine::Camera> camera_;
};
