#pragma once
// One penguin on the ice: walks by its floating joystick, belly-slides when the
// stick is let go, rebounds from the walls, knocks a resting penguin into a walk,
// falls into holes and walks back from its own edge, and eats the fish its beak
// touches.
#include "games/arcade/frozen-beaks/frozen_beaks_rules.h"

#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class FloatingJoystick;
class FrozenBeaksBot;

class FrozenBeaksPinguino : public engine::Component {
public:
    using PinguinoState = frozen_beaks::PinguinoState;
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kWallTag = "Obstacle";
    static constexpr const char* kHoleTag = "TestaSerpente";
    static constexpr const char* kFishTag = "Palla";
    static constexpr int kWallLayer = 10;

    GamePlayer gamePlayer = GamePlayer::P1;
    engine::Handle<FrozenBeaksBot> frozenBeaksBot;
    engine::Handle<engine::Object> Trail;
    PinguinoState stateMoving = PinguinoState::Idle;
    engine::Handle<FloatingJoystick> floatingJoystick;
    engine::Handle<engine::Object> BeforeMovingStartingTrans;
    float speedFlying = 12.0f;
    float speedMoving = 3.0f;
    float rotationSpeed = 1000.0f;
    engine::Handle<engine::Object> Mouth;
    glm::vec3 startingPosition{0.0f};
    glm::vec3 startingRotation{0.0f};
    glm::vec3 forwardPosition{0.0f};
    bool autoWalking = false;
    frozen_beaks::RinkLimits limits;
    int layerMaskHitWall = 1 << kWallLayer;
    float timeFalling = 1.0f;
    // The centre never goes past these (the walls' inner faces less the body).
    glm::vec2 keepInside{7.8f, 14.7f};
    // The look the penguin shows for its state ("Pinguino_Idle", ...).
    const char* animationState = "Pinguino_Idle";

    bool isRed() const { return gamePlayer == GamePlayer::P1; }
    // The penguin's facing on the rink: its up vector for red, minus it for blue.
    glm::vec2 Facing() const;

    void SetUp(bool isPvsP);
    void ShowJoystick(bool isPvsP);
    void ShowBot(bool isPvsP);
    void PlayAnimation(PinguinoState state);
    void SetAutoMovingFromOtherPlayer(glm::vec2 direction);
    void OnJoystickDown();
    void OnJoystickUp();
    // A slide's check against the rink limits and the rebound from the wall found.
    void CheckLimitPos();
    // Turns the heading away from a wall met at `aim` whose own normal is `normal`.
    void ChangeRotationFlying(glm::vec2 aim, glm::vec2 normal);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    bool JoystickControlled() const;
    void WalkByJoystick();
    void AutoWalk();
    void Slide();
    void WalkBack();
    void SetFacing(float z);
    float FacingZ() const;
    void TryEat(engine::Collider2D& other);
    engine::Routine EnumFalling();
    engine::Routine EffectHitWall(glm::vec3 at);

    bool joystickControlled_ = true;
    bool effectRunning_ = false;
    bool walkSound_ = false;
};
