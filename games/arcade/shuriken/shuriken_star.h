#pragma once
// The one throwing star. The finger that takes it on the star's half drags it and,
// lifting, throws it along its last half second of swipe; no other finger throws
// it. The throw speed is the swipe over a fixed step, never over the frame time,
// and bounded along both axes. A star that cuts a cane is carried to the wall
// behind; a wall hands it to its player.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/finger_claim.h"

#include <glm/vec2.hpp>

namespace engine {
class Rigidbody2D;
class CircleCollider2D;
class Object;
} // namespace engine

class ShurikenKnifeRotation : public engine::Component {
public:
    float speed = 10.0f; // degrees per frame
    bool IsRotating = false;

protected:
    void Update() override;
};

class ShurikenKnife : public engine::Component {
public:
    static constexpr float kMinTouchTimeScale = 0.15f;
    static constexpr float kHeldRadius = 2.8f;
    static constexpr float kNearRadius = 2.5f;
    static constexpr float kFarRadius = 1.5f;
    static constexpr float kFarY = 5.6f;
    static constexpr float kFieldLimit = 100.0f;
    static constexpr float kSwipeWindow = 0.5f;
    static constexpr float kThrowStep = 1.0f / 60.0f; // the step a swipe is measured over
    static constexpr float kCarryTime = 0.5f;
    static constexpr const char* kTag = "Player";
    static constexpr const char* kBarrierTag = "Barrier";

    bool IsRedPlayer = true;
    engine::Handle<ShurikenKnifeRotation> KnifeRotation;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::CircleCollider2D> circle;
    glm::vec2 P1Position{0.0f, -4.0f}, P2Position{0.0f, 4.0f};
    float P1WallY = -9.6f, P2WallY = 9.6f;
    engine::Handle<engine::Object> Trail; // shown while the star is in play
    engine::Handle<engine::Object> effectParent;
    float timeSwipe = 0.0f;
    glm::vec2 startMouseDownPos{0.0f}, currMouseDownPos{0.0f};
    bool CanTouch = false;
    bool isSellected = false;
    bool isBotMatch = false;
    float speed = 5.0f;     // divisor of the throw speed
    float maxThrow = 60.0f; // bound of each throw axis

    void SetDefault(GamePlayer player);
    void ThrowShuriken(float x, float y);
    // Carries the star along y to the wall behind the cane it cut.
    void MoveForward();
    void DeactiveTrail();
    void StopSpin();
    // The hit burst at a world point.
    void HitEffect(glm::vec2 at);
    void SetRadius(float r);

    // The handlers a finger's down, drag and lift reach.
    void OnClickDown(glm::vec2 point);
    void OnClickDrag(glm::vec2 point);
    void OnClickUp(glm::vec2 point);

    glm::vec2 position() const;
    bool held() const { return claim_.held(); }
    // The throw velocity of a swipe, bounded along each axis.
    glm::vec2 ThrowVelocity(glm::vec2 swipe) const;

protected:
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Routine Carry(float toY, int move);
    bool TakesAt(glm::vec2 point) const;
    glm::vec2 ToWorld(glm::vec2 screen) const;
    void ReadFingers();

    engine::FingerClaim claim_;
    int moves_ = 0; // bumped by every reset and carry: an older carry stops
};
