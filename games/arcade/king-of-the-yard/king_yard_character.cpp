/*
 * Runs a runner's whole frame from OnInput: countdowns scale the speed, a stun holds the stick
 * back, a worn crown earns points and the camera follows last. SpeedUp, Mud and StunAndPush set
 * the countdowns that OnInput then runs down, so no separate timers are needed for them. Speed-up
 * and mud replace each other. The crown changes hands in Bump, which a collision reaches from
 * player one's side only.
 */
#include "games/arcade/king-of-the-yard/king_yard_character.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/collision2d.h"

#include <glm/geometric.hpp>

namespace {

void PlayFx(const engine::Handle<engine::ParticleSystem>& fx) {
    if (engine::ParticleSystem* p = fx.get())
        p->Play();
}

void StopFx(const engine::Handle<engine::ParticleSystem>& fx) {
    if (engine::ParticleSystem* p = fx.get())
        p->Stop();
}

} // namespace

// ---- set-up -----------------------------------------------------------------------

void KingYardCharacter::Start() {
    CharacterMoveRotate::Start();
    // The offset is measured once, here, so the camera keeps the distance it was placed at and
    // takes no rotation from the runner.
    if (engine::Object* cam = followCamera.get())
        cameraOffset = cam->transform().position() - transform().position();
    if (engine::Object* c = crown.get())
        c->SetActive(hasCrown);
    // The loop runs silent from the start; moving turns it up.
    if (engine::AudioSource* s = runningAudio.get()) {
        s->setVolume(0.0f);
        s->Play();
    }
    isMoving = true;
    ToggleMoving(false);
}

// ---- update -----------------------------------------------------------------------

void KingYardCharacter::OnInput(const std::any& input) {
    const float dt = engine::Time::deltaTime();
    // Rebuilt from the base speed each frame; scaling the old value instead would compound the
    // ratios frame after frame.
    currentSpeed = speed;
    if (speedUpCountdown > 0.0f) {
        speedUpCountdown -= dt;
        if (speedUpCountdown <= 0.0f)
            StopSpeedUp();
        currentSpeed *= speedUpRatio; // the last frame of the effect is still fast
    }
    if (mudCountdown > 0.0f) {
        mudCountdown -= dt;
        if (mudCountdown <= 0.0f)
            StopMud();
        currentSpeed *= mudSpeedRatio;
    }
    if (stunCountdown > 0.0f) {
        // The body keeps the push's velocity while stunned.
        stunCountdown -= dt;
        // The frame that ends the stun still ignores the stick; input is taken up again on the
        // next call.
        if (stunCountdown <= 0.0f)
            StopFx(stunEffect);
    } else {
        CharacterMoveRotate::OnInput(input);
        // The pointer form of any_cast gives null for any other content instead of throwing, so
        // such input counts as standing still.
        const auto* dir = std::any_cast<glm::vec2>(&input);
        const bool moving = dir && glm::length(*dir) > 1e-5f;
        // Acts on a change only, so the clip is not told to play again every frame.
        if (moving != isMoving)
            ToggleMoving(moving);
    }
    if (hasCrown) {
        crownTimer += dt;
        if (crownTimer >= 1.0f) {
            // Takes off one second rather than zeroing, so the remainder counts on: 0.99 plus a
            // frame of 0.02 scores at 1.01 and leaves 0.01. Zeroing would lose a little time with
            // each point.
            crownTimer -= 1.0f;
            ModifyScore(1, false);
        }
    }
    if (engine::Object* cam = followCamera.get())
        cam->transform().setPosition(transform().position() + cameraOffset);
}

void KingYardCharacter::ToggleMoving(bool moving) {
    isMoving = moving;
    if (engine::Animation* a = anim.get())
        a->Play(moving ? king_yard::kRunClip : king_yard::kIdleClip);
    if (engine::AudioSource* s = runningAudio.get())
        s->setVolume(moving ? 1.0f : 0.0f);
}

void KingYardCharacter::StunAndPush(glm::vec3 sourcePos, float stunDuration) {
    if (stunCountdown > 0.0f) {
        stunCountdown = stunDuration; // renewed, no second push
        return;
    }
    // OnInput does not touch the moving state during a stun, so the run clip and its sound have to
    // be stopped here. It also means that a stick still held afterwards counts as a change and
    // starts them again.
    ToggleMoving(false);
    const glm::vec3 away = transform().position() - sourcePos;
    const glm::vec2 d{away.x, away.y};
    // Two runners on the same spot give no direction, and the velocity is then set to zero.
    const glm::vec2 dir = glm::length(d) > 1e-5f ? glm::normalize(d) : glm::vec2(0.0f);
    if (engine::Rigidbody2D* rb = thisRig.get())
        rb->setVelocity(dir * pushForce);
    stunCountdown = stunDuration;
    PlayFx(stunEffect);
}

void KingYardCharacter::SpeedUp(float duration) {
    // The later effect ends the earlier one, so the two ratios are not multiplied together.
    StopMud();
    speedUpCountdown = duration;
    PlayFx(speedUpEffect);
}

void KingYardCharacter::StopSpeedUp() {
    speedUpCountdown = 0.0f;
    StopFx(speedUpEffect);
}

void KingYardCharacter::Mud(float duration) {
    StopSpeedUp();
    // Renewed every physics step in the patch: the splash plays once on the way in.
    if (mudCountdown <= 0.0f)
        for (const auto& fx : mudEffects)
            PlayFx(fx);
    mudCountdown = duration;
}

void KingYardCharacter::StopMud() {
    mudCountdown = 0.0f;
    for (const auto& fx : mudEffects)
        StopFx(fx);
}

void KingYardCharacter::ToggleCrown() {
    hasCrown = !hasCrown;
    if (engine::Object* c = crown.get())
        c->SetActive(hasCrown);
}

void KingYardCharacter::Bump(KingYardCharacter& blue) {
    // For kSwitchPause after a switch further bumps do nothing, so runners still in contact do not
    // hand the crown straight back.
    if (!canSwitchCrown)
        return;
    // The wearer is the one stunned, pushed away from the other. This is settled before the
    // toggles below, which change who wears it; if neither does, the bump ends here without
    // starting the pause.
    if (hasCrown)
        StunAndPush(blue.transform().position(), king_yard::kStunSeconds);
    else if (blue.hasCrown)
        blue.StunAndPush(transform().position(), king_yard::kStunSeconds);
    else
        return;
    // Flipping both moves the crown across, given that exactly one of them wore it.
    ToggleCrown();
    blue.ToggleCrown();
    canSwitchCrown = false;
    Invoke("switch", king_yard::kSwitchPause, [this] { canSwitchCrown = true; });
}

void KingYardCharacter::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Player one handles the meeting for both; if each side did, the crown could be switched twice
    // in one collision.
    if (playerID != GamePlayer::P1)
        return;
    if (auto* blue = collision.gameObject()->GetComponent<KingYardCharacter>())
        Bump(*blue);
}
