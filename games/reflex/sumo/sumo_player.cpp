/*
 * Passes a released touch on to the wrestler if this side is enabled and the round is open. The
 * side is taken from the object's name in Awake and selects both the tap sound and the push
 * direction.
 */
#include "games/reflex/sumo/sumo_player.h"

#include "games/reflex/sumo/sumo_moving_part.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics2d/collision2d.h"
#include "engine/render/particle_system.h"

void SumoPlayer::Awake() {
    isRedPlayer = object().name() == kRedObjectName;
}

void SumoPlayer::Start() {
    if (!AudioInGame)
        if (auto* audio = world().FindObjectOfType<Brimo::AudioInGame>())
            AudioInGame = audio->handleAs<Brimo::AudioInGame>();
    if (!SumoMovingPart)
        engine::Log::Error("SumoPlayer on '" + object().name() + "' drives no wrestler");
}

void SumoPlayer::PointUp() {
    // The side that does not play (the bot's in a bot match) never pushes.
    if (!enabled())
        return;
    ::SumoMovingPart* wrestler = SumoMovingPart.get();
    // MovingPart tests the flag too, but checking it here first keeps the tap sound from playing
    // for a refused push.
    if (!wrestler || wrestler->isWin())
        return;
    PlaySound();
    wrestler->MovingPart(isRedPlayer);
}

void SumoPlayer::PlaySound() {
    if (Brimo::AudioInGame* audio = AudioInGame.get())
        audio->Play(isRedPlayer ? kRedSound : kBlueSound);
}

void SumoPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Only objects with the contact tag set off the effect, so touching anything else shows
    // nothing.
    if (!collision.gameObject()->CompareTag(kContactTag))
        return;
    if (engine::ParticleSystem* effect = Effect.get())
        effect->Play();
}
