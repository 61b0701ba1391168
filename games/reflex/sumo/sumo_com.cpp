/*
 * Drives a wrestler without a person. SetCom sets the longest wait for a level and hooks the end
 * of the count; SetStart then launches the ComTap loop, which plays the tap sound and pushes
 * through the wrestler's MovingPart. Whether a round is decided is read through the wrestler, so
 * the bot keeps no round state of its own.
 */
#include "games/reflex/sumo/sumo_com.h"

#include "games/reflex/sumo/sumo_moving_part.h"
#include "games/reflex/sumo/sumo_player.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics2d/collision2d.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"

#include <algorithm>

void SumoCom::Awake() {
    isRedPlayer = object().name() == kRedObjectName;
}

void SumoCom::Start() {
    if (!AudioInGame)
        if (auto* audio = world().FindObjectOfType<Brimo::AudioInGame>())
            AudioInGame = audio->handleAs<Brimo::AudioInGame>();
    if (!SumoMovingPart)
        engine::Log::Error("SumoCom on '" + object().name() + "' drives no wrestler");
}

void SumoCom::OnDestroy() {
    // The count handler captures this, so it must not outlive the component.
    match_.Disconnect();
}

void SumoCom::SetCom(int level) {
    const int l = std::clamp(level, 0, 2);
    // Levels 0, 1 and 2 give 2.0, 1.5 and 1.0; ComTap divides by 5, so the longest waits are 0.4,
    // 0.3 and 0.2 seconds.
    randomTime = 2.0f - 0.5f * static_cast<float>(l);
    match_.OnCountdownEnd([this] { SetStart(); });
}

void SumoCom::SetStart() {
    // One loop per bot: it never ends while the game lives.
    if (running_)
        return;
    running_ = true;
    StartRoutine(ComTap());
}

engine::Routine SumoCom::ComTap() {
    for (;;) {
        co_await engine::WaitForSeconds{engine::Random::Range(kMinInterval, randomTime / 5.0f)};
        // A decided round skips the tap but keeps the loop alive, so nothing has to restart it for
        // the next round.
        if (!isWin())
            PointUp();
    }
}

bool SumoCom::isWin() const {
    ::SumoMovingPart* wrestler = SumoMovingPart.get();
    // A missing wrestler counts as decided, which also keeps the tap sound quiet.
    return !wrestler || wrestler->isWin();
}

void SumoCom::PointUp() {
    PlaySound();
    if (::SumoMovingPart* wrestler = SumoMovingPart.get())
        wrestler->MovingPart(isRedPlayer);
}

void SumoCom::PlaySound() {
    if (Brimo::AudioInGame* audio = AudioInGame.get())
        audio->Play(isRedPlayer ? SumoPlayer::kRedSound : SumoPlayer::kBlueSound);
}

void SumoCom::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject()->CompareTag(SumoPlayer::kContactTag))
        return;
    if (engine::ParticleSystem* effect = Effect.get())
        effect->Play();
}
