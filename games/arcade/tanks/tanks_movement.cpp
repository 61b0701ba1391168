/*
 * Joins the press state, the physics step and the hit trigger of one hull. Press and release only
 * set a flag and the engine mute; the physics step reads the stick while the flag is set. A hit
 * runs outward instead, to the damage effect, the match score and the hit sound.
 */
#include "games/arcade/tanks/tanks_movement.h"

#include "games/arcade/shared/up_axis.h"
#include "games/arcade/tanks/tanks_effects.h"

#include "shell/audio_in_game.h"
#include "shell/framework/zorv_controller.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"

// The first row of the sound table is the engine loop, shared by both hulls: any
// release silences it.
void TanksMovement::MuteEngine(bool mute) {
    Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance();
    if (!audio || audio->sounds.empty())
        return;
    if (engine::AudioSource* source = audio->sounds.front().audio.get())
        source->setMute(mute);
}

void TanksMovement::Start() {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        rb = body->handleAs<engine::Rigidbody2D>();
    // The loop stays silent until the first press.
    MuteEngine(true);
}

void TanksMovement::PointDown() {
    isTouch = true;
    MuteEngine(false);
}

void TanksMovement::PointUp() {
    isTouch = false;
    MuteEngine(true);
}

void TanksMovement::FixedUpdate() {
    if (!isTouch)
        return;
    ZorvInput* input = InputJoystick.get();
    if (!input)
        return;
    const glm::vec3 v = input->GetValueJoystick();
    if (engine::Object* base = Base.get())
        arcade::EaseUpAxis(base->transform(), {v.x, v.y}, engine::Time::deltaTime() * kTurnRate);
    // The impulse is applied once per step and not scaled by time, so a changed physics rate
    // changes the drive strength. A stick at 0.5 pushes with 3.5.
    if (engine::Rigidbody2D* body = rb.get())
        body->AddForce({v.x * kDrivePush, v.y * kDrivePush}, engine::ForceMode2D::Impulse);
}

void TanksMovement::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.object().CompareTag(kShellTag))
        return;
    // Testing for equality plays the effect once, on the fourth hit; later hits only raise the
    // count.
    if (++count == kDamageHit)
        tanks::PlayEffect(Effect);
    if (Brimo::ZorvController* match = Brimo::ZorvController::Instance())
        match->UpdateScore(IsRedPlayer, 1, false);
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play("Hit");
}
