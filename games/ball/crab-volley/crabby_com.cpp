/*
 * Steers the bot's crab afresh in every frame from the ball's height alone, with no memory of the
 * last choice. Both branches cover a share of the remaining distance, so the crab slows as it
 * nears its goal. Without a ball it neither moves nor changes its clip.
 */
#include "games/ball/crab-volley/crabby_com.h"

#include "games/ball/crab-volley/crabby_player.h"

#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"

// ---- set-up ------------------------------------------------------------------

void CrabbyCom::Awake() {
    startPos = glm::vec2(transform().position());
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        thisRigidbody = rb->handleAs<engine::Rigidbody2D>();
    if (auto* anim = GetComponent<engine::Animation>())
        thisAnimation = anim->handleAs<engine::Animation>();
}

void CrabbyCom::SetDifficulty(int level) {
    speed = levelSpeeds[static_cast<std::size_t>(level >= 0 && level <= 2 ? level : 0)];
}

// ---- update ------------------------------------------------------------------

void CrabbyCom::SetIsAnimation(bool run) {
    isAnimation_ = run;
    crab_volley::PlayCrabClip(thisAnimation.get(), run);
}

void CrabbyCom::Update() {
    MoveCrabbyCom();
}

void CrabbyCom::MoveCrabbyCom() {
    const engine::Rigidbody2D* ball = Ball.get();
    if (!ball)
        return;
    const glm::vec2 at = ball->position();
    const float dt = engine::Time::deltaTime();
    if (at.y > kChaseAbove) {
        SetIsAnimation(true);
        // The rate times the frame time is the share covered: at 1.5 and a 0.02 s frame the crab
        // closes 3% of the gap.
        crab_volley::MoveBodyToward(thisRigidbody.get(), at, speed * dt);
    } else {
        crab_volley::MoveBodyToward(thisRigidbody.get(), startPos, kReturnRate * dt);
        SetIsAnimation(false);
    }
}
