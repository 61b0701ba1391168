#pragma once
// A cannon's one bullet. Its flight clip says when it explodes and when it is
// taken back ("Explode" and "RemoveBullet" events), so the timings live in the
// authored animator. The blast destroys the enemy creeps within its radius and
// shakes the camera.
#include "engine/anim/anim_event.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class Animator;
}
namespace Brimo {
class AudioInGame;
}
class FataCannone;

class FataBullet : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr const char* kExplodeSound = "Explode";
    static constexpr float kShakeSeconds = 0.5f;

    engine::Handle<engine::Animator> shakeCamera;
    engine::Handle<FataCannone> thisCanon;
    engine::Handle<Brimo::AudioInGame> audio;
    float radius = 2.5f;
    // Drawn when it bursts; hidden again when the bullet goes back.
    engine::Handle<engine::Object> blastLook;

    void Explode();
    void RemoveBullet();
    void OnAnimationEvent(const engine::AnimationEvent& e) override;
};

// On the camera: ends a shake on its animator after the bullet that started it
// has gone back ("IsShake" off, then "offShake").
class FataShakeKeeper : public engine::Component {
public:
    void Shake(float seconds);

private:
    engine::Routine EndShake(float seconds);
};
