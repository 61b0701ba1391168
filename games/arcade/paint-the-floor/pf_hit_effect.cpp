/*
 * Plays a one-shot flash: Play rewinds the clock and shows the first frame, and Update then scales
 * the object linearly while fading the sprite until the duration is used up.
 */
#include "games/arcade/paint-the-floor/pf_hit_effect.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <string>

void PFHitEffect::Play(std::string_view state) {
    if (state != kStateHit) {
        engine::Log::Warning("PFHitEffect: no state " + std::string(state));
        return;
    }
    time_ = 0.0f;
    playing_ = true;
    Apply(0.0f);
}

void PFHitEffect::Update() {
    if (!playing_)
        return;
    time_ += engine::Time::deltaTime();
    // With the default 0.4 s, 0.1 s in gives t = 0.25, so scale 1.0 and alpha 0.75. A duration of
    // zero or less jumps straight to the end.
    const float t = duration > 0 ? std::min(1.0f, time_ / duration) : 1.0f;
    Apply(t);
    if (t >= 1.0f)
        playing_ = false;
}

void PFHitEffect::Apply(float t) {
    const float s = startScale + (endScale - startScale) * t;
    transform().setLocalScale({s, s, 1.0f});
    if (engine::SpriteRenderer* r = flash.get())
        r->color.a = 1.0f - t;
}
