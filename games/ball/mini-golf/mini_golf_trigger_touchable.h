#pragma once
// The mini-golf aiming input: a finger that goes down on the ball while aiming is
// allowed starts a pull, the aim line follows every finger, and the lift shoots
// the ball the opposite way. Its own collider is the switch that allows a pull;
// it moves to the side on turn and stays off on the bot's turn.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/gestures.h"

#include <glm/vec3.hpp>

class MiniGoftBall;
namespace engine {
class Collider2D;
class LineRenderer;
} // namespace engine

class MiniGolfTriggerTouchable : public engine::Component {
public:
    static constexpr float kLineDepth = -5.0f;
    // The pull shown to headless random fingers (world units).
    static constexpr float kMonkeyPull = 3.2f;
    static constexpr float kMonkeySpread = 0.6f;

    engine::Handle<MiniGoftBall> Ball;
    engine::Handle<engine::LineRenderer> LineRenderer;
    engine::Handle<engine::Collider2D> colliderTrigger;
    glm::vec3 positionInPlayerRed{0.0f, -5.0f, 0.0f};
    glm::vec3 positionInPlayerBlue{0.0f, 5.0f, 0.0f};
    bool isDraging = false;
    float maxDistance = 5.0f;
    // How far from the ball's edge a finger still takes it (world units).
    float touchRadius = 0.5f;

    void SetColliderOn(bool on);
    bool colliderOn() const;
    // Finger handlers; points are world points at depth 0.
    void FingerDown(glm::vec3 point, bool overUi);
    void FingerUpdate(glm::vec3 point);
    void FingerUp();
    void SetLineRenderer(bool show, glm::vec3 start, glm::vec3 end);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ChangePlayerTurn(GamePlayer player);
    void MarkThePutt();
    glm::vec3 WorldPoint(glm::vec2 screen) const;

    engine::Gestures gestures_;
    bool listening_ = false;
};
