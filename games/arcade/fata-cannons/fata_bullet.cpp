/*
 * Animation events drive the bullet's end: Explode plays the blast and kills enemy creeps in
 * reach, and RemoveBullet puts the bullet away and tells its cannon. The camera's shake is timed
 * by a separate component on the camera's object, since the bullet is switched off.
 */
#include "games/arcade/fata-cannons/fata_bullet.h"

#include "games/arcade/fata-cannons/fata_cannone.h"
#include "games/arcade/fata-cannons/fata_creep.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

void FataBullet::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.functionName == "Explode")
        Explode();
    else if (e.functionName == "RemoveBullet")
        RemoveBullet();
}

void FataBullet::Explode() {
    if (Brimo::AudioInGame* a = audio.get())
        a->Play(kExplodeSound);
    if (engine::Animator* cam = shakeCamera.get()) {
        cam->SetBool("IsShake", true);
        // The camera's routine outlives the bullet going back.
        if (engine::Object* o = &cam->object())
            if (auto* keeper = o->GetComponent<FataShakeKeeper>())
                keeper->Shake(kShakeSeconds);
    }
    // Stops the bullet so that the blast stays where it hit.
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        rb->setVelocity({0.0f, 0.0f});
    if (engine::Object* look = blastLook.get())
        look->SetActive(true);
    const FataCannone* cannon = thisCanon.get();
    // A bullet with no cannon counts as red's.
    const bool shooterRed = cannon ? cannon->isRedPlayer : true;
    const glm::vec2 at = glm::vec2(transform().position());
    // The circle returns colliders of all kinds; those whose object has no FataCreep are passed
    // over. With shooterRed true, only creeps whose isRedPlayer is false die.
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(at, radius)) {
        FataCreep* creep = c->object().GetComponent<FataCreep>();
        // A bullet never harms its own side's creeps.
        if (creep && creep->isRedPlayer != shooterRed)
            creep->Die();
    }
}

void FataBullet::RemoveBullet() {
    // Hidden now, so the blast isn't already showing when the bullet is activated again.
    if (engine::Object* look = blastLook.get())
        look->SetActive(false);
    // The bullet is deactivated, not destroyed, and this happens before the cannon hears that the
    // shot is over.
    object().SetActive(false);
    if (FataCannone* c = thisCanon.get())
        c->OnFinishShooting();
}

// ---- the camera's shake ------------------------------------------------------------

void FataShakeKeeper::Shake(float seconds) {
    StartRoutine(EndShake(seconds));
}

// Undoes the IsShake flag that Explode set, then fires the trigger, once the wait is over.
engine::Routine FataShakeKeeper::EndShake(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (auto* a = GetComponent<engine::Animator>()) {
        a->SetBool("IsShake", false);
        a->SetTrigger("offShake");
    }
}
