/*
 * Moves the potato between its three states: held, flying and lost. Throw starts a flight,
 * AttachToCharacter ends it in a hand, and Update ends it as a loss through OnRemovePotato, which
 * also settles the score; Reset then makes it playable again. HolderID keeps naming the thrower
 * for the whole flight, and range, catching and scoring all depend on that.
 */
#include "games/reflex/hot-potato/hot_potato.h"

#include "games/reflex/hot-potato/hot_potato_character.h"
#include "games/reflex/hot-potato/hot_potato_game_manager.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"

#include <glm/geometric.hpp>

namespace {

void PlaySound(const char* name) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}

} // namespace

// ---- set-up -----------------------------------------------------------------------

void HotPotato::Awake() {
    IrresoluteMonoSingleton::Awake();
    // A duplicate stops here and leaves its handles empty.
    if (isDestroyedBySingleton)
        return;
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        thisRig = rb->handleAs<engine::Rigidbody2D>();
    // Recorded now because AttachToCharacter later replaces the parent with the hand; Throw needs
    // this one to return to.
    if (engine::Object* p = object().parent())
        originalParent = p->handle();
}

// ---- flight -----------------------------------------------------------------------

void HotPotato::Throw(glm::vec2 direction) {
    // Read before the parent changes, then given to the body, which was not simulated while the
    // potato was held.
    const glm::vec3 at = transform().position();
    object().SetParent(originalParent.get(), true);
    const float length = glm::length(direction);
    // A direction of (3, 4) has length 5 and gives (5.4, 7.2) at speed 9. A near-zero one gives no
    // speed instead of a division by zero; that potato still counts as flying and is lost on the
    // timeout.
    const glm::vec2 v = length < 0.00001f ? glm::vec2(0.0f) : direction / length * flySpeed;
    if (engine::Rigidbody2D* rb = thisRig.get()) {
        rb->setSimulated(true);
        rb->setPosition(glm::vec2(at));
        rb->setVelocity(v);
    }
    IsFlying = true;
    flightTime_ = 0.0f;
    PlaySound(kThrowSound);
}

void HotPotato::AttachToCharacter(int characterID, engine::Object& holder) {
    HolderID = characterID;
    object().SetParent(&holder, false);
    transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    // A held potato is no body: it rides the hand and meets no one.
    if (engine::Rigidbody2D* rb = thisRig.get()) {
        rb->setVelocity({0.0f, 0.0f});
        rb->setSimulated(false);
    }
    // Tested before the flag is cleared, so a potato placed in a hand without a flight makes no
    // catch sound.
    if (IsFlying)
        PlaySound(kCatchSound);
    IsFlying = false;
}

void HotPotato::Update() {
    HotPotatoGameManager* gm = HotPotatoGameManager::Get();
    if (IsRemoved || !IsFlying || !gm || gm->Holding())
        return;
    flightTime_ += engine::Time::deltaTime();
    const HotPotatoCharacter* thrower = gm->Character(HolderID);
    const float away = thrower ? glm::distance(glm::vec2(transform().position()),
                                               glm::vec2(thrower->transform().position()))
                               : maxDistance;
    if (away >= maxDistance || flightTime_ > flightTimeout)
        OnRemovePotato();
}

// ---- lost and back ----------------------------------------------------------------

void HotPotato::Show(bool on) {
    for (engine::SpriteRenderer* s : object().GetComponentsInChildren<engine::SpriteRenderer>(true))
        s->setEnabled(on);
}

// Clearing IsFlying and setting IsRemoved stops Update from losing the same potato twice. Without
// a manager or thrower it is still hidden, but no score changes.
void HotPotato::OnRemovePotato() {
    IsFlying = false;
    IsRemoved = true;
    if (engine::Rigidbody2D* rb = thisRig.get()) {
        rb->setVelocity({0.0f, 0.0f});
        rb->setSimulated(false);
    }
    Show(false);
    if (engine::ParticleSystem* fx = removeEffect.get()) {
        fx->transform().setPosition(transform().position());
        fx->Play();
    }
    PlaySound(kLostSound);
    HotPotatoGameManager* gm = HotPotatoGameManager::Get();
    const HotPotatoCharacter* thrower = gm ? gm->Character(HolderID) : nullptr;
    if (!gm || !thrower)
        return;
    // Counting down, the same loss costs the thrower a point instead.
    const GamePlayer other = thrower->playerID == GamePlayer::P1 ? GamePlayer::P2 : GamePlayer::P1;
    if (gm->winCondition == WinCondition::OtherLoseScore)
        gm->ModifyScore(thrower->playerID, -1, true);
    else
        gm->ModifyScore(other, 1, true);
}

// Leaves position, parent, body and HolderID as they were; AttachToCharacter has to follow to put
// the potato in a hand.
void HotPotato::Reset() {
    IsRemoved = false;
    Show(true);
    if (engine::ParticleSystem* fx = removeEffect.get())
        fx->Stop();
}
