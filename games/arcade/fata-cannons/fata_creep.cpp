/*
 * Sends creeps across the field and turns their attacks into damage. The spawner's routine makes
 * them, a creep marches with the velocity set once in Start, and Update stops it at its line and
 * sets the attack flag. The clip's event then calls UpdateScore, which takes health through the
 * controller and cracks the wall. Die sets dying_, which makes later frames and events do nothing.
 */
#include "games/arcade/fata-cannons/fata_creep.h"

#include "games/arcade/fata-cannons/fata_controller.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"

// ---- the wall ------------------------------------------------------------------

void FataWall::Attacked(bool) {
    if (sprites_Wall.empty())
        return;
    const engine::Sprite2D& cracked =
        sprites_Wall[engine::Random::Range(0, static_cast<int>(sprites_Wall.size()))];
    // Blows go on after the last segment: with 6 segments and 15 health the last 9 change no
    // sprite.
    if (index >= static_cast<int>(Walls.size()))
        return;
    if (engine::SpriteRenderer* s = Walls[index].get())
        s->sprite = cracked;
    ++index;
}

// ---- the creep -----------------------------------------------------------------

void FataCreep::Start() {
    if (auto* a = GetComponent<engine::Animator>())
        anim_ = a->handleAs<engine::Animator>();
    if (auto* rb = GetComponent<engine::Rigidbody2D>()) {
        body_ = rb->handleAs<engine::Rigidbody2D>();
        rb->setVelocity({0.0f, isRedPlayer ? speedCreep : -speedCreep});
    }
}

void FataCreep::Update() {
    if (dying_)
        return;
    const float y = transform().position().y;
    // With the config's default numbers a red creep goes from y -5 to 5.5 at 2 units a second,
    // about 5.25 s.
    if ((isRedPlayer && y >= kAttackLine) || (!isRedPlayer && y <= -kAttackLine)) {
        if (engine::Rigidbody2D* rb = body_.get())
            rb->setVelocity({0.0f, 0.0f});
        if (engine::Animator* a = anim_.get())
            a->SetBool("IsAttaccando", true);
    }
}

void FataCreep::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.functionName == "UpdateScore")
        UpdateScore();
}

void FataCreep::UpdateScore() {
    // The clip can still send a blow during the half second before the object is destroyed.
    if (dying_)
        return;
    if (!nameAudioClip.empty())
        if (Brimo::AudioInGame* a = audio.get())
            a->Play(
                nameAudioClip[engine::Random::Range(0, static_cast<int>(nameAudioClip.size()))]);
    if (FataController* c = FataController::Instance())
        c->UpdateScore(!isRedPlayer, 1);
    if (FataWall* w = thisWall.get())
        w->Attacked(isRedPlayer);
}

void FataCreep::Die() {
    // A second blast must not start the burst or the delayed destroy again.
    if (dying_)
        return;
    dying_ = true;
    if (engine::Animator* a = anim_.get())
        a->SetBool("IsEsplodendo", true);
    if (engine::Rigidbody2D* rb = body_.get())
        rb->setVelocity({0.0f, 0.0f});
    world().Destroy(&object(), kDieSeconds);
}

// ---- the spawner -----------------------------------------------------------------

void FataSpawnCreep::Start() {
    StartRoutine(Spawn());
}

engine::Routine FataSpawnCreep::Spawn() {
    for (;;) {
        co_await engine::WaitForSeconds{engine::Random::Range(SpawnTimeMin, SpawnTimeMax)};
        // Goes back to the wait, so an empty list does not spin the loop.
        if (Creep.empty())
            continue;
        const engine::Template& t = Creep[engine::Random::Range(0, static_cast<int>(Creep.size()))];
        const glm::vec3 at{engine::Random::Range(posXMin, posXMax), posYSpawn, 0.0f};
        world().Instantiate(t, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &object());
    }
}
