#pragma once
// A crab on the sand: the body that follows its finger (or the bot), the push it
// gives a ball that overlaps it, and its run and idle clips. The push works whether
// the component is enabled or not: the bot's crab keeps it with the player off.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

#include <memory>

namespace engine {
class Animation;
class AnimClipSet;
class Rigidbody2D;
} // namespace engine

namespace crab_volley {
inline constexpr const char* kRunClip = "Granchio_Corsa";
inline constexpr const char* kIdleClip = "Granchio_Idle";
// The two clips of a crab's child "Body": the run waddles it, the idle breathes.
std::shared_ptr<const engine::AnimClipSet> CrabClips();
// Plays the run clip when `run`, else the idle one, unless it is already playing.
void PlayCrabClip(engine::Animation* animation, bool run);
// A body move of `factor` (clamped to 0..1) of the way from where it is to `point`.
void MoveBodyToward(engine::Rigidbody2D* body, glm::vec2 point, float factor);
} // namespace crab_volley

class CrabbyPlayer : public engine::Component {
public:
    engine::Handle<engine::Rigidbody2D> thisRigidbody;
    engine::Handle<engine::Animation> thisAnimation;
    float lerp = 0.0f;
    float duration = 20.0f;
    glm::vec2 lastPosition{0.0f};
    float speedBall = 5.0f;

    bool IsAnimation() const { return isAnimation_; }
    void SetIsAnimation(bool run);
    // One frame's move towards a world point.
    void MovementCrabby(glm::vec2 point);

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool isAnimation_ = false;
};

// A spare mover nothing drives: towards a point by duration x frame time.
class CrabbyMovement : public engine::Component {
public:
    engine::Handle<engine::Rigidbody2D> thisRigidbody;
    float lerp = 0.0f;
    float duration = 8.0f;
    bool isTopPlayer = false;
    int layerMask = ~0;

    void Movement(glm::vec2 point);

protected:
    void Awake() override;
};
