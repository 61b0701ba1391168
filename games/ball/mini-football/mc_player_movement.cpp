/*
 * Moves the footballers once per physics step, and only while MCSystem says play is on. The human
 * and bot FixedUpdate each work out a velocity, from the stick or from the ball's place, and hand
 * it to the shared Run, which keeps the body in its box and picks the clip. After a goal
 * ResetPlayer sets the pose and IsCanTouchBall, and both updates hold back a footballer whose flag
 * is down until MCBall::isTouchPlayer rises.
 */
#include "games/ball/mini-football/mc_player_movement.h"

#include "games/arcade/shared/up_axis.h"
#include "games/ball/mini-football/mc_ball.h"
#include "games/ball/mini-football/mc_system.h"

#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/ui/joystick.h"

#include <algorithm>

namespace mini_football {

namespace {
bool Playing() {
    const MCSystem* sys = MCSystem::Instance();
    return sys && sys->isGamePlaying;
}
bool BallTouched() {
    const MCSystem* sys = MCSystem::Instance();
    const MCBall* ball = sys ? sys->ball.get() : nullptr;
    return ball && ball->isTouchPlayer;
}
void Play(engine::Animation* animation, const char* clip) {
    if (animation && !animation->IsPlaying(clip))
        animation->Play(clip);
}
} // namespace

// ---- set-up ------------------------------------------------------------------

void Footballer::Awake() {
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        rb = body->handleAs<engine::Rigidbody2D>();
    if (auto* anim = GetComponent<engine::Animation>())
        Animation = anim->handleAs<engine::Animation>();
}

void Footballer::Start() {
    defaultPos = glm::vec2(transform().position());
    const glm::vec3 e = transform().eulerAngles();
    defaultRotation = {e.x, e.y};
    // Adding range halves the distance to the centre: a start of (-4, -7) gives (2, 3.5), so after
    // conceding the footballer restarts at (-2, -3.5).
    range = -defaultPos / 2.0f; // the pitch centre is the origin
}

void Footballer::ResetPlayer(GamePlayer scorer) {
    const bool conceded = Conceded(scorer);
    transform().setPosition({conceded ? defaultPos + range : defaultPos, 0.0f});
    transform().setEulerAngles({defaultRotation.x, defaultRotation.y, 0.0f});
    IsCanTouchBall = conceded;
    if (engine::Rigidbody2D* body = rb.get())
        body->setVelocity({0.0f, 0.0f});
    Play(Animation.get(), kIdleClip);
}

// ---- update ------------------------------------------------------------------

void Footballer::Run(glm::vec2 velocity) {
    engine::Rigidbody2D* body = rb.get();
    if (!body)
        return;
    if (velocity == glm::vec2(0.0f)) {
        Play(Animation.get(), kIdleClip);
        body->setVelocity({0.0f, 0.0f});
        return;
    }
    Play(Animation.get(), kRunClip);
    const glm::vec2 at = body->position();
    const bool inside = at.x >= startX && at.x <= endX && at.y >= startY && at.y <= endY;
    if (!isAllowedToMoveFromVector || inside) {
        body->setVelocity(velocity);
    } else {
        body->setVelocity({0.0f, 0.0f});
        // Only a body that is already outside gets here. It spends this step stopped and is put
        // back on the nearest edge, which counts as inside, so the next step can move it again.
        body->setPosition({std::clamp(at.x, startX, endX), std::clamp(at.y, startY, endY)});
    }
    arcade::SetUpAxis(transform(), velocity);
}

} // namespace mini_football

void MCPlayerMovement::FixedUpdate() {
    if (!mini_football::Playing())
        return;
    const engine::ui::Joystick* stick = joystick.get();
    const glm::vec2 push = stick ? stick->direction() : glm::vec2(0.0f);
    if (!IsCanTouchBall) {
        if (mini_football::BallTouched())
            IsCanTouchBall = true;
        const float y = transform().position().y;
        // Forward is up for P1 and down for P2. Only a forward push past the line is stopped;
        // pulling back or sideways still reaches Run.
        const bool beyond = player == GamePlayer::P1 ? y > defaultPos.y && push.y > 0.0f
                                                     : y < defaultPos.y && push.y < 0.0f;
        // Held at the line: keeping the forward speed would carry it on past.
        if (beyond) {
            if (engine::Rigidbody2D* body = rb.get())
                body->setVelocity({body->velocity().x, 0.0f});
            return;
        }
    }
    Run(push * speed);
}

glm::vec2 MCBotMovement::Heading(glm::vec2 b, glm::vec2 at) const {
    const bool level = b.y >= at.y;
    // With the default reach, a bot at (0, 7) and a ball at (3, 0) give x = 8.4 - 3 = 5.4 and y =
    // -18 + 0 = -18; at difficulty 1 and speed 0.5 the bot runs at (2.7, -9).
    const float x =
        b.x < at.x ? left + b.x - (level ? at.x : 0.0f) : right - b.x + (level ? at.x : 0.0f);
    const float y = b.y < at.y ? down + b.y : up - b.y + at.y;
    return {x, y};
}

void MCBotMovement::FixedUpdate() {
    if (!mini_football::Playing())
        return;
    if (!IsCanTouchBall) {
        if (mini_football::BallTouched())
            IsCanTouchBall = true;
        if (transform().position().y < defaultPos.y) {
            if (engine::Rigidbody2D* body = rb.get())
                body->setVelocity({body->velocity().x, 0.0f});
            return;
        }
    }
    // Any other draw keeps the old direction, so the bot reacts late to the ball. The direction
    // starts at zero, so it stands until the first 9.
    if (engine::Random::Range(0, 10) == 9)
        if (const MCBall* b = ball.get())
            direction =
                Heading(glm::vec2(b->transform().position()), glm::vec2(transform().position()));
    Run(difficulty * speed * direction);
}
