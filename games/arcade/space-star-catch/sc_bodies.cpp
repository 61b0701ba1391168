/*
 * Handles what happens to the pieces: knocks, catches, edge crossings and being shown or hidden. A
 * catch marks the star, scores through the match controller, asks the spawner for the next star
 * and then gives the caught one back to the pool. A star that goes uncaught asks for its
 * replacement through the callback the spawner gave it. Sounds go through one shared audio object
 * and are skipped when there is none.
 */
#include "games/arcade/space-star-catch/sc_bodies.h"

#include "games/arcade/space-star-catch/sc_controller.h"
#include "games/arcade/space-star-catch/sc_spawner.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/random/random.h"
#include "foundation/quov/quov_pooling.h"

#include <string>

namespace sc {

// The sign flips and the size shrinks: x = 10.6 gives -7.6, and y = -20.6 gives 15.6. With the
// default zones at 10.6 and 20.6 this lands a ship clear of the opposite zone, which could
// otherwise send it straight back.
glm::vec2 WrapAcross(glm::vec2 p, bool xAxis, bool yAxis) {
    if (xAxis)
        p.x = p.x < 0 ? -(p.x + 3.0f) : -(p.x - 3.0f);
    if (yAxis)
        p.y = p.y < 0 ? -(p.y + 5.0f) : -(p.y - 5.0f);
    return p;
}

} // namespace sc

namespace {

Brimo::AudioInGame* Audio() {
    return Brimo::AudioInGame::Instance();
}

} // namespace

void SCObject::Knock(const engine::Collision2D& c) {
    const SCSpawner* spawner = world().FindObjectOfType<SCSpawner>();
    Brimo::AudioInGame* audio = Audio();
    // A count of 4 draws from Rock0 to Rock3. A count of 0 leaves nothing to draw, so the knock is
    // silent, but the pull below still happens.
    if (audio && spawner && spawner->RockSounds > 0)
        audio->Play("Rock" + std::to_string(engine::Random::Range(0, spawner->RockSounds)));
    engine::Object* other = c.gameObject();
    if (SCObject* piece = other ? other->GetComponent<SCObject>() : nullptr)
        AddForceToAnotherObject(*piece);
}

void SCStar::StartSetup() {
    // Pooled stars are used again; a mark left from the last catch would make this one impossible
    // to catch and stop its replacement.
    caught = false;
    if (Brimo::AudioInGame* audio = Audio())
        audio->Play("InitStar");
}

void SCStar::RunWhenDestroy() {
    // The ship that caught a star has already asked for the next one, so asking here too would
    // bring in two.
    if (caught || !OnSpawnNewStar)
        return;
    OnSpawnNewStar();
}

// The second argument of Play mutes: false lets the loop that the controller started be heard,
// true silences it again.
void SCBlackHole::StartSetup() {
    if (Brimo::AudioInGame* audio = Audio())
        audio->Play("BlackHole", false);
}

void SCBlackHole::RunWhenDestroy() {
    if (Brimo::AudioInGame* audio = Audio())
        audio->Play("BlackHole", true);
}

void SCSpaceShip::OnMove() {
    if (Brimo::AudioInGame* audio = Audio())
        audio->Play(IsPlayerRed ? "SpaceShipRed" : "SpaceShipBlue", false);
}

void SCSpaceShip::OnStop() {
    if (Brimo::AudioInGame* audio = Audio())
        audio->Play(IsPlayerRed ? "SpaceShipRed" : "SpaceShipBlue", true);
}

void SCSpaceShip::OnTriggerEnter2D(engine::Collider2D& other) {
    // The cooldown flag belongs to one ship, so the other can still catch meanwhile.
    if (!other.object().CompareTag("Ball") || isTouchedBall)
        return;
    auto* star = other.object().GetComponent<SCStar>();
    auto* match = dynamic_cast<Brimo::SCController*>(Brimo::ZorvController::Instance());
    // One star is caught once, even when both ships reach it in the same step.
    if (!star || star->caught || !match || match->State != Brimo::SCController::SCState::Playing)
        return;
    // Must come before the pool hides the star, because RunWhenDestroy reads it.
    star->caught = true;
    isTouchedBall = true;
    if (Brimo::AudioInGame* audio = Audio())
        audio->Play("PickStar");
    match->UpdateScore(IsPlayerRed, 1, false);
    if (SCSpawner* spawner = world().FindObjectOfType<SCSpawner>())
        spawner->SpawnStar();
    if (QuovPoolingGameManager* pool = QuovPoolingGameManager::Instance())
        pool->DestroyObject(&star->object());
    StartRoutine(CoolDown());
}

engine::Routine SCSpaceShip::CoolDown() {
    co_await engine::WaitForSeconds{kCatchCooldown};
    isTouchedBall = false;
}

void SCOutZone::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& o = other.object();
    if (!o.CompareTag("Palla") || !o.GetComponent<SCSpaceShip>())
        return;
    const glm::vec3 p = o.transform().position();
    const glm::vec2 to = sc::WrapAcross({p.x, p.y}, XAxie, YAxie);
    o.transform().setPosition({to.x, to.y, p.z});
    // The body moves with the transform so that physics does not carry on from the old place.
    // Velocity is left alone, so the ship keeps its heading.
    if (auto* rb = o.GetComponent<engine::Rigidbody2D>())
        rb->setPosition(to);
}

void SCOutline::Update() {
    const engine::Rigidbody2D* rb = Rb.get();
    engine::Object* outline = SpriteRenderer.get();
    if (!rb || !outline)
        return;
    const bool show = glm::length(rb->velocity()) >= kShowFrom;
    if (outline->activeSelf() != show)
        outline->SetActive(show);
}
