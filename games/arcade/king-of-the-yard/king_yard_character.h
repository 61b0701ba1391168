#pragma once
// A runner of the yard. It runs on its control's direction, wears the crown and
// scores one point for every whole second worn (the part second is kept between
// wearings), and carries three independent effects: a stun that freezes its input
// after a push, a drink's speed-up and the mud's slow-down (the last two exclude
// each other). The red runner alone handles bumps, so each bump counts once.
#include "shell/framework/character_move_rotate.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"

#include <glm/vec3.hpp>

#include <vector>

namespace king_yard {
inline constexpr const char* kRunClip = "Animation_PlayerSoccer_Running";
inline constexpr const char* kIdleClip = "Animation_PlayerSoccer_Idle";
inline constexpr float kStunSeconds = 1.0f;
inline constexpr float kSwitchPause = 0.2f; // between two crown changes
} // namespace king_yard

class KingYardCharacter : public CharacterMoveRotate {
public:
    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::AudioSource> runningAudio;
    engine::Handle<engine::Object> crown;        // worn exactly while hasCrown
    engine::Handle<engine::Object> followCamera; // optional
    std::vector<engine::Handle<engine::ParticleSystem>> mudEffects;
    engine::Handle<engine::ParticleSystem> stunEffect;
    engine::Handle<engine::ParticleSystem> speedUpEffect;
    float pushForce = 9.0f;
    float speedUpRatio = 1.6f;
    float mudSpeedRatio = 0.5f;

    float stunCountdown = 0.0f;
    float speedUpCountdown = 0.0f;
    float mudCountdown = 0.0f;
    float crownTimer = 0.0f;
    bool isMoving = false;
    bool hasCrown = false;
    glm::vec3 cameraOffset{0.0f};
    bool canSwitchCrown = true;

    void Start() override;
    void OnInput(const std::any& input) override;

    void ToggleMoving(bool moving);
    void StunAndPush(glm::vec3 sourcePos, float stunDuration);
    void SpeedUp(float duration);
    void StopSpeedUp();
    void Mud(float duration);
    void StopMud();
    void ToggleCrown();
    // The crown changes hands when the red runner meets the blue one: the wearer
    // is stunned and pushed away. Nothing while switching pauses or nobody wears it.
    void Bump(KingYardCharacter& blue);

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
