#pragma once
// The flash where a pick-up was taken: its one state "EffectHit" grows a ring and
// fades it out, then leaves it invisible.
#include "engine/core/component.h"

#include <string_view>

namespace engine {
class SpriteRenderer;
}

class PFHitEffect : public engine::Component {
public:
    static constexpr const char* kStateHit = "EffectHit";
    float duration = 0.4f;
    float startScale = 0.6f;
    float endScale = 2.2f;
    engine::Handle<engine::SpriteRenderer> flash;

    // An unknown state is logged and plays nothing.
    void Play(std::string_view state);
    bool isPlaying() const { return playing_; }

    void Update() override;

private:
    void Apply(float t01);
    float time_ = 0.0f;
    bool playing_ = false;
};
