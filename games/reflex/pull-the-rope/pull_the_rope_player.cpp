/*
 * Turns taps into pulls on the rope, for a person and for the bot. Both play the same sound and
 * effect through Pull and then tell the rope which side pulled. A person's taps are limited by a
 * lock-out, the bot's by the random waits of its endless routine, and both hold back while the
 * controller is not Open().
 */
#include "games/reflex/pull-the-rope/pull_the_rope_player.h"

#include "games/reflex/pull-the-rope/pull_the_rope_controller.h"
#include "games/reflex/pull-the-rope/pull_the_rope_rope.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"

namespace pull_the_rope {

void Pull(engine::ParticleSystem* effect) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(engine::Random::Range(0, 2) == 0 ? "Sumo1" : "Sumo2");
    if (effect)
        effect->Play();
}

} // namespace pull_the_rope

// ---- a person ------------------------------------------------------------------

void PullTheRopePlayer::Awake() {
    // The object's name decides the side: any name but kRedName pulls for blue.
    isRedPlayer = object().name() == pull_the_rope::kRedName;
}

void PullTheRopePlayer::PointDown() {
    const Brimo::PullTheRopeController* game = Brimo::PullTheRopeController::Instance();
    // Without a controller taps still count; with one, they count only while it is open.
    if (!canTouch || !enabled() || (game && !game->Open()))
        return;
    StartRoutine(LockOut());
    pull_the_rope::Pull(Effect.get());
    if (::PullTheRopeMovingPart* rope = PullTheRopeMovingPart.get())
        rope->MovingPart(isRedPlayer);
}

engine::Routine PullTheRopePlayer::LockOut() {
    canTouch = false;
    co_await engine::WaitForSeconds{kLockOut};
    canTouch = true;
}

// ---- the bot -------------------------------------------------------------------

void PullTheRopeCom::Awake() {
    isRedPlayer = object().name() == pull_the_rope::kRedName;
}

void PullTheRopeCom::SetCom(int level) {
    // Levels 0, 1 and 2 give 2.0, 1.75 and 1.5, and any other level counts as 0. ComTap divides
    // this by 5, so its longest waits are 0.4, 0.35 and 0.3 seconds.
    randomTime = 2.0f - 0.25f * static_cast<float>(level >= 0 && level <= 2 ? level : 0);
}

// From the end of the first count the bot taps for as long as the game lives.
void PullTheRopeCom::SetStart() {
    // A second ComTap loop would run beside the first and add its taps.
    if (started_)
        return;
    started_ = true;
    StartRoutine(ComTap());
}

void PullTheRopeCom::PointDown() {
    pull_the_rope::Pull(Effect.get());
    if (::PullTheRopeMovingPart* rope = PullTheRopeMovingPart.get())
        rope->MovingPart(isRedPlayer);
}

engine::Routine PullTheRopeCom::ComTap() {
    for (;;) {
        co_await engine::WaitForSeconds{engine::Random::Range(0.05f, randomTime / 5.0f)};
        const ::PullTheRopeMovingPart* rope = PullTheRopeMovingPart.get();
        // A closed moment skips the tap but keeps the loop alive, so the bot resumes next round
        // without a new start.
        const Brimo::PullTheRopeController* game = Brimo::PullTheRopeController::Instance();
        // It waits while the round is decided, the revive is offered or the match is over.
        if (rope && !rope->isWin && (!game || game->Open()))
            PointDown();
    }
}
