/*
 * Answers the star's contacts: a cane decides whether it is cut, passes the star on towards the
 * wall and the lost life to the system, and a wall resets the star to its player.
 */
#include "games/arcade/shuriken/shuriken_targets.h"

#include "games/arcade/shuriken/shuriken_star.h"
#include "games/arcade/shuriken/shuriken_system.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"

void ShurikenCanna::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().tag() == ShurikenKnife::kTag)
        StarEntered();
}

void ShurikenCanna::StarEntered() {
    if (IsDead)
        return;
    ShurikenKnife* star = knife.get();
    ShurikenSystem* sys = system.get();
    if (!star || !sys)
        return;
    // A cane falls only to the other player's star.
    const bool cut = Player == GamePlayer::P1 ? !star->IsRedPlayer : star->IsRedPlayer;
    if (!cut) {
        sys->CheckScore();
        return;
    }
    // "CannaAttacked": the standing cane gives way to its stump.
    if (engine::Object* a = art.get())
        a->SetActive(false);
    if (engine::Object* s = stump.get())
        s->SetActive(true);
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play("Page Flip");
    // The carry must start before LoseLife: on red's last life that call may reset the star for
    // the popup, which has to stop this carry.
    star->MoveForward();
    star->DeactiveTrail();
    // Set before the life is counted, so a second contact cannot cost another.
    IsDead = true;
    sys->LoseLife(Player);
}

void ShurikenCanna::RevivalPlayerRed() {
    // "CannaIdle".
    if (engine::Object* a = art.get())
        a->SetActive(true);
    if (engine::Object* s = stump.get())
        s->SetActive(false);
    IsDead = false;
}

void ShurikenWall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Object* other = collision.gameObject();
    if (!other || other->tag() != ShurikenKnife::kTag)
        return;
    if (ShurikenKnife* star = Knife.get()) {
        // SetDefault switches the trail on again; in the other order the star would lie without
        // one.
        star->DeactiveTrail();
        star->SetDefault(Player);
    }
}
