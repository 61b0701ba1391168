/*
 * Holds what the finger-driven and the bot-driven crab share, namely the clips and the step
 * towards a point, and the crab component itself. An input calls that component once per touch, or
 * once with the start position when there is none, and the step goes through the physics body.
 * Contact with the ball arrives separately through the trigger callbacks, so the push needs no
 * input.
 */
#include "games/ball/crab-volley/crabby_player.h"

#include "games/ball/crab-volley/ball_crabby.h"

#include "engine/anim/anim_clip.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

#include <algorithm>
#include <memory>
#include <string>

namespace crab_volley {

namespace {

engine::AnimTrack Track(std::string path, std::string property,
                        std::initializer_list<std::pair<float, engine::AnimValue>> keys) {
    engine::AnimTrack t{std::move(path), std::move(property), {}};
    for (const auto& [time, value] : keys)
        t.curve.AddKey(time, value);
    return t;
}

} // namespace

// The run clip waddles the body and snaps the claws; the idle clip breathes.
std::shared_ptr<const engine::AnimClipSet> CrabClips() {
    // Built on the first call and then shared: both crabs hold the same const set, so a change to
    // a key here shows on both.
    static const std::shared_ptr<const engine::AnimClipSet> clips = [] {
        auto set = std::make_shared<engine::AnimClipSet>();
        engine::AnimClip run{crab_volley::kRunClip, true, 0.32f, {}, {}};
        // The last key repeats the first in both clips, so the pose does not jump when a clip
        // starts over. The path "Body" must match the name of the crab's child.
        run.tracks.push_back(Track("Body", "localEulerAngles",
                                   {{0.0f, {0, 0, 0, 0}},
                                    {0.08f, {0, 0, 7, 0}},
                                    {0.24f, {0, 0, -7, 0}},
                                    {0.32f, {0, 0, 0, 0}}}));
        engine::AnimClip idle{crab_volley::kIdleClip, true, 1.2f, {}, {}};
        idle.tracks.push_back(
            Track("Body", "localScale",
                  {{0.0f, {1, 1, 1, 0}}, {0.6f, {1.04f, 0.97f, 1, 0}}, {1.2f, {1, 1, 1, 0}}}));
        set->Add(std::move(run));
        set->Add(std::move(idle));
        return set;
    }();
    return clips;
}

void PlayCrabClip(engine::Animation* animation, bool run) {
    if (!animation)
        return;
    const char* clip = run ? kRunClip : kIdleClip;
    // Callers ask in every frame; the check leaves a clip that is already running alone.
    if (!animation->IsPlaying(clip))
        animation->Play(clip);
}

void MoveBodyToward(engine::Rigidbody2D* body, glm::vec2 point, float factor) {
    if (!body)
        return;
    const glm::vec2 at = body->position();
    // The step is a share of what remains, not a fixed speed. With a rate of 20 and a 0.016 s
    // frame the factor is 0.32, so a body 1 unit away moves 0.32. A 0.1 s frame would give 2 and
    // throw the body past the point; the clamp makes it land there instead.
    body->MovePosition(at + (point - at) * std::clamp(factor, 0.0f, 1.0f));
}

} // namespace crab_volley

// ---- set-up ------------------------------------------------------------------

void CrabbyPlayer::Awake() {
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        thisRigidbody = rb->handleAs<engine::Rigidbody2D>();
    if (auto* anim = GetComponent<engine::Animation>())
        thisAnimation = anim->handleAs<engine::Animation>();
    lastPosition = glm::vec2(transform().position());
}

// ---- update ------------------------------------------------------------------

void CrabbyPlayer::SetIsAnimation(bool run) {
    isAnimation_ = run;
    crab_volley::PlayCrabClip(thisAnimation.get(), run);
}

void CrabbyPlayer::MovementCrabby(glm::vec2 point) {
    lerp += engine::Time::deltaTime();
    // Keeps the position from before this step, not the one it leads to.
    lastPosition = glm::vec2(transform().position());
    crab_volley::MoveBodyToward(thisRigidbody.get(), point, duration * engine::Time::deltaTime());
}

// The push leads towards the middle line: the court's centre is the origin, and the
// ball is pushed against its own position.
void CrabbyPlayer::OnTriggerStay2D(engine::Collider2D& other) {
    BallCrabby* ball = other.GetComponent<BallCrabby>();
    engine::Rigidbody2D* rb = ball ? ball->thisRigidbody.get() : nullptr;
    if (!rb)
        return;
    // The point on the ball's collider nearest to the crab's centre stands in for the ball's
    // position. At (1, -5) and a strength of 5 the force is (-5, 25): up and towards the centre.
    // It grows with the distance from the origin, so a ball near the middle is hardly pushed.
    const glm::vec2 p = other.ClosestPoint(glm::vec2(transform().position()));
    rb->AddForce(-speedBall * p);
}

void CrabbyPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetComponent<BallCrabby>())
        return;
    const float s = transform().position().y < 1.5f ? 1.0f : 0.9f;
    transform().setLocalScale({s, s, 1.0f});
}

void CrabbyPlayer::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetComponent<BallCrabby>())
        return;
    if (other.transform().position().y == 0.0f)
        other.transform().setLocalScale({1.0f, 1.0f, 1.0f});
}

// ---- the spare mover -----------------------------------------------------------

void CrabbyMovement::Awake() {
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        thisRigidbody = rb->handleAs<engine::Rigidbody2D>();
}

void CrabbyMovement::Movement(glm::vec2 point) {
    crab_volley::MoveBodyToward(thisRigidbody.get(), point, duration * engine::Time::deltaTime());
}
