/*
 * Pushes the figure with a steady force every frame and lets a press or release switch its hinge
 * motors. Both button handlers go through SetMotors, so limp_ and the motors change together.
 */
#include "games/arcade/table-push/ttb_player.h"

#include "shell/audio_in_game.h"

#include "engine/core/time.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"

// ---- update -----------------------------------------------------------------------

void TTBPlayer::Update() {
    if (engine::Time::timeScale() < kMinTimeScale)
        return;
    if (engine::Rigidbody2D* body = Body.get())
        body->AddForce(Force);
}

// ---- the button -------------------------------------------------------------------

void TTBPlayer::OnButtonDown() {
    if (engine::Time::timeScale() < kMinTimeScale)
        return;
    // Motors go off before the kick, so the hinges are already loose when the +5 (red) or -5
    // (blue) lands on the trunk.
    SetMotors(false);
    if (engine::Rigidbody2D* body = Body.get())
        body->AddForce({IsRedPlayer ? kKick : -kKick, 0.0f});
    if (!kickSounds.empty())
        PlaySound(kickSounds[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(kickSounds.size())))]);
}

void TTBPlayer::OnButtonUp() {
    if (engine::Time::timeScale() < kMinTimeScale)
        return;
    SetMotors(true);
    PlaySound(braceSound);
}

void TTBPlayer::SetMotors(bool on) {
    limp_ = !on;
    // A hinge whose handle no longer resolves is skipped; the others still switch.
    for (auto& hinge : HingeJoints)
        if (engine::HingeJoint2D* h = hinge.get())
            h->setUseMotor(on);
}

void TTBPlayer::PlaySound(const std::string& name) const {
    if (name.empty())
        return;
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}
