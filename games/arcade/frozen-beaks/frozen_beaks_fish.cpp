/*
 * Moves a fish through its life with one clock, t_, that restarts as a phase begins. Showing picks
 * a landing spot and starts the arc; Update flies and settles the fish, then StepIdle makes it hop
 * until Hide takes over from whatever phase it is in. Hiding ends with the object destroyed and
 * the eater's callback run. The shadow is a separate object, optional in each step, moved and
 * scaled alongside.
 */
#include "games/arcade/frozen-beaks/frozen_beaks_fish.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/random/random.h"

#include <cmath>
#include <glm/common.hpp>

namespace {

constexpr float kArcHeight = 1.0f;
constexpr float kStartScale = 0.2f;
constexpr float kShowScale = 1.5f;
constexpr float kHopScale = 1.1f;
constexpr float kFirstHopDelay = 0.5f;
constexpr int kLandingTries = 64;
const glm::vec3 kHop{-0.5f, 0.5f, 0.0f};
const glm::vec3 kShadowOffset{0.39f, 0.0f, 0.0f};

void PlaySound(const char* name) {
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play(name);
}

// A frame rarely falls exactly on the end of a motion; clamping makes a late one stop at the end
// value instead of running past it.
float Clamp01(float t) {
    return glm::clamp(t, 0.0f, 1.0f);
}

} // namespace

// The square is centred on the world origin, not on the fish's start, and its edge counts as
// inside: x = 2.5, y = 0 gives false.
bool FrozenBeaksPoolPesci::IsOutAround2Dot5FromZero(glm::vec3 p) {
    return p.x < -2.5f || p.x > 2.5f || p.y > 2.5f || p.y < -2.5f;
}

void FrozenBeaksPoolPesci::Awake() {
    transform().setLocalScale(glm::vec3(kStartScale));
    // Kept before a hop or Hide changes it, since both scale the shadow from this size.
    if (const engine::Object* s = ShadowTransform.get())
        defaultScaleShadow = s->transform().localScale();
}

void FrozenBeaksPoolPesci::Showing() {
    object().SetActive(true);
    canCollected = false;
    PlaySound("FishInit");
    PickLanding();
    angleFrom_ = 0.0f;
    angleTo_ = engine::Random::Range(0.0f, 360.0f);
    phase_ = Phase::Arc;
    t_ = 0.0f;
}

void FrozenBeaksPoolPesci::PickLanding() {
    const glm::vec3 d = engine::Random::Value() < 0.5f ? glm::vec3(0, 1, 0) : glm::vec3(0, -1, 0);
    float distance = engine::Random::Range(0.0f, 10.0f);
    float side = engine::Random::Range(-3.0f, 7.0f);
    finalPos = startingPos + d * distance + glm::vec3(side, 0.0f, 0.0f);
    // Drawn again while it lands in the centre square; a bounded number of tries,
    // then pushed just out of the square along its own direction.
    for (int i = 0; i < kLandingTries && !IsOutAround2Dot5FromZero(finalPos); ++i) {
        distance = engine::Random::Range(0.0f, 10.0f);
        side = engine::Random::Range(-5.0f, 7.0f);
        finalPos = startingPos + d * distance + glm::vec3(side, 0.0f, 0.0f);
    }
    if (!IsOutAround2Dot5FromZero(finalPos))
        finalPos.y = d.y * 2.6f;
}

void FrozenBeaksPoolPesci::Hide(glm::vec3 posGoTo, std::function<void()> callback, const void* by) {
    // Repeated touches by one eater must not restart the shrink, or the fish would never finish
    // vanishing. A null by matches nobody, so such a call does restart it.
    if (phase_ == Phase::Hiding && by && by == eater_)
        return;
    // A takeover by another eater restarts the motion from the current position without a second
    // sound.
    if (phase_ != Phase::Hiding)
        PlaySound("FishEaten");
    eater_ = by;
    phase_ = Phase::Hiding;
    t_ = 0.0f;
    hideFrom_ = transform().position();
    hideTo_ = posGoTo;
    callback_ = std::move(callback);
}

void FrozenBeaksPoolPesci::Update() {
    const float dt = engine::Time::deltaTime();
    t_ += dt;
    engine::Transform& tr = transform();
    switch (phase_) {
    case Phase::Waiting:
        return;
    case Phase::Arc:
    case Phase::Settle: {
        // With timeShowing at 0.5 the flight lasts 0.75 seconds. Meanwhile the scale goes from 0.2
        // to 1.5 by 0.5 seconds and is back to 1 at 1.0, so the fish lands before it has settled.
        const float flight = timeShowing * 1.5f;
        const float a = Clamp01(t_ / flight);
        const glm::vec3 ground = startingPos + (finalPos - startingPos) * a;
        // The half sine is 0 at both ends and 1 in the middle, so the fish rises one unit above
        // its straight ground path and comes down on finalPos.
        tr.setPosition(ground + glm::vec3(0.0f, kArcHeight * std::sin(3.14159265f * a), 0.0f));
        if (engine::Object* s = ShadowTransform.get())
            s->transform().setPosition(ground + kShadowOffset * a);
        const float grow = Clamp01(t_ / timeShowing);
        const float settle = Clamp01((t_ - timeShowing) / timeShowing);
        const float scale = t_ < timeShowing ? kStartScale + (kShowScale - kStartScale) * grow
                                             : kShowScale + (1.0f - kShowScale) * settle;
        tr.setLocalScale(glm::vec3(scale));
        tr.setEulerAngles({0.0f, 0.0f, angleFrom_ + (angleTo_ - angleFrom_) * grow});
        if (t_ >= 2.0f * timeShowing && t_ >= flight) {
            // The fish becomes collectable here, after landing and settling; Showing cleared the
            // flag.
            canCollected = true;
            tr.setPosition(finalPos);
            if (engine::Object* s = ShadowTransform.get())
                s->transform().setPosition(finalPos + kShadowOffset);
            phase_ = Phase::Idle;
            t_ = 0.0f;
            // Measured on the clock just reset: with timeIdle at 0.25 the first hop comes 0.625 to
            // 1.25 seconds after settling.
            hopAt_ = kFirstHopDelay + engine::Random::Range(timeIdle * 0.5f, timeIdle * 3.0f);
        }
        return;
    }
    case Phase::Idle:
        StepIdle();
        return;
    case Phase::Hiding: {
        const float k = Clamp01(t_ / timeHide);
        tr.setPosition(hideFrom_ + (hideTo_ - hideFrom_) * k);
        tr.setLocalScale(glm::vec3(1.0f - k) * kHopScale);
        if (engine::Object* s = ShadowTransform.get())
            s->transform().setLocalScale(defaultScaleShadow * (1.0f - k));
        if (t_ >= timeHide) {
            // The callback is moved to a local and the phase set to Waiting before the object is
            // destroyed, so it runs once and does not depend on the member. An empty callback is
            // allowed.
            auto done = std::move(callback_);
            callback_ = nullptr;
            phase_ = Phase::Waiting;
            world().Destroy(&object());
            if (done)
                done();
        }
        return;
    }
    }
}

// One hop up and back down at `hopAt_`, then a random rest before the next.
void FrozenBeaksPoolPesci::StepIdle() {
    engine::Transform& tr = transform();
    // Time since the hop was due; negative means the fish still rests.
    const float h = t_ - hopAt_;
    if (h < 0.0f)
        return;
    if (!hopStarted_) {
        // The flag keeps the start and target angles fixed through the hop; without it each frame
        // would draw a new target.
        hopStarted_ = true;
        angleFrom_ = tr.eulerAngles().z;
        angleTo_ = engine::Random::Range(0.0f, 360.0f);
    }
    engine::Object* shadow = ShadowTransform.get();
    if (h < timeIdle) {
        const float k = h / timeIdle;
        tr.setPosition(finalPos + kHop * k);
        // Plain interpolation, not the shortest way round: from 350 to 10 degrees the fish turns
        // back through 340.
        tr.setEulerAngles({0.0f, 0.0f, angleFrom_ + (angleTo_ - angleFrom_) * k});
        tr.setLocalScale(glm::vec3(1.0f + (kHopScale - 1.0f) * k));
        if (shadow)
            shadow->transform().setLocalScale(defaultScaleShadow * (1.0f - 0.3f * k));
    } else if (h < 2.0f * timeIdle) {
        // Runs from 0 to 1 on the way down, so the shadow grows from 0.7 back to its full size as
        // the fish lands.
        const float k = (h - timeIdle) / timeIdle;
        tr.setPosition(finalPos + kHop * (1.0f - k));
        if (shadow)
            shadow->transform().setLocalScale(defaultScaleShadow * (0.7f + 0.3f * k));
    } else if (h >= 2.5f * timeIdle) {
        // With timeIdle at 0.25 the hop ends at 0.5 seconds and this follows at 0.625. The clock
        // keeps running while idle, so the next hop is set relative to t_.
        tr.setPosition(finalPos);
        hopStarted_ = false;
        hopAt_ = t_ + engine::Random::Range(timeIdle * 0.5f, timeIdle * 3.0f);
    }
}
