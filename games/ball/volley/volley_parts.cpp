/*
 * Gives the ping-pong classes their volleyball behaviour by overriding their virtual hooks. A
 * floor contact of the ball decides the point, freezes the ball, reports to the controller and
 * schedules the next serve; placing the ball again lifts the freeze. The characters walk by moving
 * their physics body, and pick the running or idle clip from how far they really travel. The
 * computer runs a small state machine of wandering and following. Several fields used here, such
 * as MoveStep, isPlayer1Side and hit timings, live in the base classes and are shared with their
 * code.
 */
#include "games/ball/volley/volley_parts.h"

#include "games/ball/crab-volley/crabby_player.h"

#include "shell/framework/match_link.h"

#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/random/random.h"

#include <algorithm>
#include <glm/geometric.hpp>

// ---- types -------------------------------------------------------------------

namespace volley {

int MaxScore(bool reduce) {
    return reduce ? 3 : 5;
}

// A ball down in the court on player 1's half gives player 2 the point. Down outside the court on
// that same half, it gives player 1 the point.
bool Player1Wins(bool inCourt, bool overPlayer1) {
    return inCourt ? !overPlayer1 : overPlayer1;
}

// The lower bound keeps the computer on its own side of the net at z 0: a ball at z -4 gives 1.75,
// and one at z 14 gives 11.
float FollowDepth(float ballZ) {
    return std::clamp(ballZ, 1.75f, 11.0f);
}

} // namespace volley

namespace {
constexpr float kPointPause = 3.0f;
constexpr float kWalkSpeed = 14.0f;
// A speed in units per second, below which a character counts as standing.
constexpr float kStill = 0.01f;
} // namespace

// ---- the match ---------------------------------------------------------------

namespace Brimo {

// Volley leaves the time scale alone.
void VolleyController::SetUpMatch() {
    ownsTimeScale = false;
    maxScore = volley::MaxScore(MatchLink::UseReduceWinPoint());
}

bool VolleyController::Wins(int mine, int) const {
    // The opponent's score is ignored, so with a target of 5 a score of 5 to 4 wins.
    return mine >= maxScore;
}

} // namespace Brimo

// ---- the ball ----------------------------------------------------------------

void BallVolley::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Object* other = collision.gameObject();
    // isSocer latches at the first scoring contact. A ball that touches the court and then the
    // ground scores once, and later contacts count for nothing until OnPlaced clears it.
    if (!other || isSocer)
        return;
    if (other->name() == ping_pong::kTable) {
        PlayBurst();
        if (PingPongSound* s = sound())
            s->PlayTableSound();
        isSocer = true;
        SetScore(volley::Player1Wins(true, isPlayer1Side));
    } else if (other->name() == volley::kOutTable) {
        isSocer = true;
        SetScore(volley::Player1Wins(false, isPlayer1Side));
    }
}

void BallVolley::SetScore(bool isPlayer1) {
    if (engine::Rigidbody* body = rb.get()) {
        // A kinematic body is not moved by gravity or contacts, so the ball hangs where it landed
        // during the pause.
        body->setIsKinematic(true);
        body->setVelocity(glm::vec3(0.0f));
    }
    if (Brimo::PingPongController* controller = Controller.get())
        controller->SetScore(isPlayer1, 1);
    // The winner of the point serves next; this is set before the restart is scheduled.
    isPlayer1Serving = isPlayer1;
    startAgain(kPointPause);
}

void BallVolley::OnPlaced() {
    if (engine::Rigidbody* body = rb.get())
        body->setIsKinematic(false);
    isSocer = false;
}

// ---- a person's character ------------------------------------------------------

// It walks towards the steering point only on frames its finger begins or moves.
void VolleyPlayer::MoveTo(glm::vec3 point) {
    engine::Rigidbody* body = rb.get();
    if (!body)
        return;
    const glm::vec3 at = transform().position();
    const glm::vec3 to = point - at;
    // The dead zone also keeps normalize away from a zero vector when the character already stands
    // on the point.
    if (glm::length(to) > 0.05f) {
        // The step depends on frame time: at 14 units a second, a frame of 0.02 s covers 0.28.
        body->MovePosition(at + glm::normalize(to) * kWalkSpeed * engine::Time::deltaTime());
        crab_volley::PlayCrabClip(animation.get(), true);
    } else {
        crab_volley::PlayCrabClip(animation.get(), false);
    }
}

void VolleyPlayer::AfterTouches() {
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled)
            crab_volley::PlayCrabClip(animation.get(), false);
    const glm::vec3 at = transform().position();
    const float dt = engine::Time::deltaTime();
    // A frame of no length counts as still, which also avoids dividing by zero.
    const bool still = dt <= 0.0f || glm::length(at - last_) / dt < kStill;
    last_ = at;
    stillFrames_ = still ? stillFrames_ + 1 : 0;
    if (stillFrames_ >= 2)
        crab_volley::PlayCrabClip(animation.get(), false);
}

// ---- the computer --------------------------------------------------------------

void VolleyComputer::ScaleLevel(const ping_pong::LevelDraw& draw) {
    // A serve draw of 0.5 becomes 0.2 and a follow draw of 0.1 becomes 0.5, so this computer
    // serves sooner but trails the ball more loosely than the raw draw.
    ServingTime = draw.serve / 2.5f;
    FreeMoveTime = draw.freeMove / 2.5f;
    FollowTime = draw.follow * 5.0f;
}

void VolleyComputer::Clip(bool run) {
    crab_volley::PlayCrabClip(animation.get(), run);
}

// One step runs per call: 0 picks a spot, 1 glides to it, 2 follows the ball. Steps 1 and 2 each
// keep their own smoothing velocity, so one glide does not carry over into the other.
void VolleyComputer::SmartMove() {
    switch (MoveStep) {
    case 0:
        currentPos = {engine::Random::Range(-6.5f, 6.5f), 2.0f, engine::Random::Range(2.0f, 17.0f)};
        MoveStep = 1;
        break;
    case 1: {
        const glm::vec3 to = Damp(currentPos, currentVelocitys[0], FreeMoveTime);
        Clip(glm::length(currentVelocitys[0]) > kStill);
        MoveBody(to);
        // Arriving also leads to step 2, which returns to 0 if the ball is still over player 1's
        // half, so the wandering goes on until the ball comes over.
        if (!BallOverPlayer1() || glm::distance(to, currentPos) < 0.1f)
            MoveStep = 2;
        break;
    }
    case 2: {
        const glm::vec3 at = transform().position();
        // Without a ball its own position stands in, so it holds its x.
        const glm::vec3 ball = BallTranform.get() ? BallTranform->transform().position() : at;
        const glm::vec3 to =
            Damp({ball.x, at.y, volley::FollowDepth(ball.z)}, currentVelocitys[2], FollowTime);
        Clip(glm::length(currentVelocitys[2]) > kStill);
        MoveBody(to);
        // The limit of 7 lies outside the 6.5 of the wander range, so the next spot brings it back
        // in.
        if (to.x > 7.0f || to.x < -7.0f || BallOverPlayer1())
            MoveStep = 0;
        break;
    }
    default:
        break;
    }
}

void VolleyComputer::AfterMoves() {
    const glm::vec3 at = transform().position();
    // The first call has no earlier position. Measured from the zero in last_, a start at z 12
    // would read as a huge speed.
    const float speed = hasLast_ ? glm::length(at - last_) / engine::Time::fixedDeltaTime() : 0.0f;
    last_ = at;
    hasLast_ = true;
    // SmartMove picks its own clip, so the clip is chosen here only for serving and going home.
    // The check below applies in every state and has the last word.
    if (isStart && (isServing || isGoBack))
        Clip(speed > kStill);
    if (speed < kStill)
        Clip(false);
}
