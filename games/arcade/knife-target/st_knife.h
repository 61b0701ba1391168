#pragma once
// A player's knife: a finger that begins on the knife's half takes it, drags it
// within that half and flicks it; the knife flies along the last drag step and
// returns to its start after a throw, a hit or a break. Each throw owns its
// returns: one left over from an earlier throw never pulls back a newer one.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/finger_claim.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Rigidbody2D;
class Object;
} // namespace engine
namespace Brimo {
class STController;
}
class PinBallCamera;
class STTarget;

// A knife's start as both of its hands record it: its body (taken from the object
// when not yet set), its position and the drawn knife's scale.
void RecordKnifeStart(engine::Component& knife, engine::Handle<engine::Rigidbody2D>& rb,
                      const engine::Handle<engine::Object>& drawn, glm::vec2& position,
                      glm::vec3& scale);

// The broken-blade show of a knife that met the ball: the broken blade for
// `seconds`, then the whole one again (both knives' hands run it).
engine::Routine ShowBrokenBlade(engine::Handle<engine::Object> whole,
                                engine::Handle<engine::Object> broken, float seconds);

class STKnife : public engine::Component {
public:
    static constexpr float kMinTouchTimeScale = 0.15f;
    static constexpr float kDragTurn = 4.0f;     // degrees per unit of drag step
    static constexpr float kReleaseTurn = 16.0f; // degrees per unit of the flick
    static constexpr float kThrowReturn = 1.0f;
    static constexpr float kBreakReturn = 1.0f;
    static constexpr float kHitReturn = 0.25f;
    static constexpr float kStillFlick = 0.00001f;

    bool isRedPlayer = true;
    float Speed = 26.0f;
    float defaultScaleY = 0.12f;
    float brokenTime = 0.5f;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::Object> drawn; // the drawn knife, stretched and flipped
    engine::Handle<engine::Object> LamaIntera, LamaRotta;
    engine::Handle<PinBallCamera> camAnim;
    engine::Handle<Brimo::STController> controller;

    int finId = -1;
    bool isPlayer1 = true;
    bool isThrow = false;
    bool isKill = false;
    glm::vec2 beganPos{0.0f}, currentPos{0.0f}, direction{0.0f};
    glm::vec2 defaultPos{0.0f};
    glm::vec3 defaulScale{1.0f};
    float defaulRotation = 0.0f; // degrees, 0..360

    // Records the start (position, drawn scale, turn) from where the knife stands.
    void SetUp();
    // This frame's touches, as the knife reads them while its control is on.
    void Touch(const std::vector<engine::Touch>& touches);
    void MoveKnife(glm::vec2 flick);
    // A return `seconds` from now, belonging to the current throw.
    void Resetknife(float seconds);
    // The knife met the ball / a target.
    void HitBall();
    void HitTarget(const STTarget& target);

    // Whether the knife stands at its start, unthrown.
    bool AtRest() const;

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Return(float seconds, int throwId);
    void Turn(float degrees);
    void SetDrawnLength();
    glm::vec2 ToWorld(glm::vec2 screen) const;

    engine::FingerClaim claim_;
    int throwId_ = 0; // bumped by every throw and every return: older returns are stale
};
