/*
 * Carries one rocket from launch to burst and decides what each contact means. Awake switches the
 * collider off, so a rocket on its launcher meets nothing, and Fire switches it on for the flying
 * copy. Contacts go through Rule, which looks only at the two tags, and the outcome is passed to
 * the shared controller. Explosion hides the rocket but leaves its object alive, so the burst can
 * play until the removal set at launch.
 */
#include "games/arcade/fireworks/firework_rocket.h"

#include "games/arcade/fireworks/firework_controller.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/particle_system.h"

// ---- set-up ------------------------------------------------------------------

void Razzo::Awake() {
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        body_ = rb->handleAs<engine::Rigidbody2D>();
    if (auto* c = GetComponent<engine::Collider2D>()) {
        collider_ = c->handleAs<engine::Collider2D>();
        c->setEnabled(false);
    }
}

// ---- update ------------------------------------------------------------------

void Razzo::Fire() {
    if (engine::Object* m = mesh.get())
        m->SetActive(true);
    if (engine::Collider2D* c = collider_.get())
        c->setEnabled(true);
    if (engine::Rigidbody2D* rb = body_.get()) {
        // Starts from rest so that the push along the up vector alone sets the course; BuildRocket
        // turns gravity off.
        rb->setVelocity({0.0f, 0.0f});
        const glm::vec3 up = transform().up();
        rb->AddForce(glm::vec2(up) * power);
    }
    if (engine::Object* f = fuoco.get())
        f->SetActive(true);
    world().Destroy(&object(), kLifeSeconds);
}

void Razzo::Explosion() {
    if (exploded_)
        return;
    // Set before anything else, so a rocket touching two things at once, say a dragon and the
    // damage zone, counts once.
    exploded_ = true;
    if (engine::Object* m = mesh.get())
        m->SetActive(false);
    if (engine::Collider2D* c = collider_.get())
        c->setEnabled(false);
    if (engine::Object* f = fuoco.get())
        f->SetActive(false);
    // Stops the body so that the burst stays where the contact was.
    if (engine::Rigidbody2D* rb = body_.get())
        rb->setVelocity({0.0f, 0.0f});
    if (engine::ParticleSystem* p = explo.get())
        p->Play();
    if (Brimo::AudioInGame* a = audio.get())
        a->Play(FireworkController::kExplodeSound);
}

// Judges the contact for the rocket tagged `self` alone; when two enemy rockets meet, each one's
// own contact gives Burst. Pairs not listed, such as red on DannoRosso or two rockets of one
// colour, give None.
Razzo::Contact Razzo::Rule(const std::string& self, const std::string& other) {
    const bool red = self == kRed, blue = self == kBlue;
    if (other == "DannoRosso" && blue)
        return Contact::HitRedZone;
    if (other == "DannoBlu" && red)
        return Contact::HitBlueZone;
    if ((other == kRed && blue) || (other == kBlue && red))
        return Contact::Burst;
    if (other == "Palla" && red)
        return Contact::RedPowerUp;
    if (other == "Palla" && blue)
        return Contact::BluePowerUp;
    // A dragon blocks enemy rockets; its own side's pass through it.
    if (((other == "RossoDragon" || other == "RossoCopaDragon") && blue) ||
        ((other == "BluDragon" || other == "BluCopaDragon") && red))
        return Contact::Burst;
    return Contact::None;
}

void Razzo::OnTriggerEnter2D(engine::Collider2D& other) {
    if (exploded_)
        return;
    FireworkController* c = FireworkController::Shared();
    switch (Rule(object().tag(), other.object().tag())) {
    case Contact::HitRedZone:
        Explosion();
        if (c)
            c->OnTopHasScore();
        break;
    case Contact::HitBlueZone:
        Explosion();
        if (c)
            c->OnBottomHasScore();
        break;
    case Contact::Burst:
        Explosion();
        break;
    case Contact::RedPowerUp:
        // No Explosion here: the rocket flies on and can still hit the zone behind. Red is the
        // bottom side, so it releases the bottom dragon.
        if (c)
            c->OnBottomPowerUpDrago();
        break;
    case Contact::BluePowerUp:
        if (c)
            c->OnTopPowerUpDrago();
        break;
    case Contact::None:
        break;
    }
}
