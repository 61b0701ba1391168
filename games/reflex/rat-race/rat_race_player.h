#pragma once
// A rat of rat race and the 3D button that drives it. The rat spins on the spot;
// a press runs it straight along the way it faced when the press began, a release
// stops it and it spins again. A paw hit stuns it for stunSeconds (a second hit
// starts the stun again); a stunned rat takes no press.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec3.hpp>

namespace engine {
class Rigidbody;
class BoxCollider;
} // namespace engine

namespace rat_race {

inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kBallTag = "Ball"; // the cheese
inline constexpr const char* kPoolTag = "Pool"; // the wider mark round the cheese
inline constexpr const char* kBarrierTag = "Barrier";
inline constexpr const char* kBoxTag = "Box"; // a striking paw
inline constexpr int kCheeseLayer = 10;
inline constexpr int kPoolLayer = 11;
inline constexpr int kButtonLayer = 12;

inline constexpr const char* kEatSound = "eatSound";
inline constexpr const char* kSlapSound = "Schiaffo_5";
inline constexpr const char* kPawSound = "Palla_0";
inline constexpr const char* kRunSound = "Scivolata_Loop";

void PlaySound(const char* name);

} // namespace rat_race

// Turns its rat on the spot once a physics step while IsRotating.
class RatRacePlayerRotating : public engine::Component {
public:
    float speed = 5.0f; // degrees a physics step
    bool IsRotating = false;
    engine::Handle<engine::Rigidbody> body;

    void FixedUpdate() override;
};

class RatRacePlayerControl : public engine::Component {
public:
    enum class Anim { Idle, Rotate, Run };

    GamePlayer gamePlayer = GamePlayer::P1;
    engine::Handle<RatRacePlayerRotating> rotating;
    engine::Handle<engine::Rigidbody> body;
    engine::Handle<engine::Object> EffectAttacked; // shown while stunned
    engine::Handle<engine::Object> Tail;
    float Speed = 6.0f;
    float stunSeconds = 2.0f;
    glm::vec3 directionRun{0.0f, 0.0f, 1.0f};
    bool IsAttacked = true; // before the start and while stunned
    Anim anim = Anim::Idle;

    void ButtonRunPointerDown();
    void ButtonRunPointerHold();
    void ButtonRunPointerUp();
    void RunForward(glm::vec3 direction);
    void CheeseCollected();
    void AttackedByCat();
    void SetUpPlayerWhenStarting();
    void SetUpPlayerPlay();
    // The end: still, and no press or stun changes it any more.
    void Freeze();

    // The way its head points, flat on the floor.
    glm::vec3 Heading() const;
    float StunLeft() const { return stunLeft_; }
    bool Running() const { return anim == Anim::Run; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;

private:
    void Still();
    float stunLeft_ = 0.0f;
    float tailClock_ = 0.0f;
    bool frozen_ = false;
};

// A player's button: an unseen box over his half of the arena, above everything,
// hit by the rays of the touches on it.
class RatRaceButtonPlayer : public engine::Component {
public:
    static constexpr float kLeastTimeScale = 0.15f;

    engine::Handle<RatRacePlayerControl> player;
    engine::Handle<engine::BoxCollider> box;
    bool Cantouch = true;

    void ButtonActive(bool on);
    void ButtonPointerDown();
    void ButtonPointerHold();
    void ButtonPointerUp();

protected:
    void Update() override;
};
