/*
 * Plays blue with a routine that waits, checks whether the star is on its side, and if so stops
 * it, takes it over for blue and throws it at the first living red cane. Update separately lets
 * the player touch the star only on his side.
 */
#include "games/arcade/shuriken/shuriken_bot.h"

#include "games/arcade/shuriken/shuriken_star.h"
#include "games/arcade/shuriken/shuriken_targets.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/rigidbody2d.h"

void ShurikenBotPlay::Start() {
    BotPlay();
}

void ShurikenBotPlay::BotPlay() {
    StartRoutine(Play());
}

void ShurikenBotPlay::Update() {
    // The player may touch the star only while it is on his side.
    if (ShurikenKnife* k = knife.get())
        k->CanTouch = k->position().y <= kSideY;
}

engine::Routine ShurikenBotPlay::Play() {
    co_await engine::WaitForSeconds{kFirstWait};
    for (;;) {
        // Looked up afresh after every wait, since the star may have gone meanwhile.
        ShurikenKnife* k = knife.get();
        if (k && k->position().y > kSideY) {
            if (engine::Rigidbody2D* body = k->rb.get())
                body->setVelocity({0.0f, 0.0f});
            k->IsRedPlayer = false;
            k->StopSpin();
            k->HitEffect(k->position());
            k->SetRadius(ShurikenKnife::kHeldRadius);
            glm::vec2 aim{0.0f};
            for (const auto& h : ShurikenCannaTargets)
                if (const ShurikenCanna* c = h.get(); c && !c->IsDead) {
                    const glm::vec3 p = c->transform().position();
                    // From a rest point of (0, 6) a cane at (2, -5) gives (2, -11). With no living
                    // cane the aim stays zero.
                    aim = glm::vec2(p.x, p.y) - ThisStartTransform;
                    break;
                }
            // The displacement per second: the star covers it in about a second.
            k->ThrowShuriken(aim.x, aim.y);
            ++throws_;
        }
        co_await engine::WaitForSeconds{difficulty};
    }
}
