#pragma once
// A small authored set of tweens on the object itself, played when the component
// becomes enabled and rewound (values put back, tweens killed) when it is disabled.
#include "engine/core/component.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Move and Rotate use world space, the Local ones local space. Rotations run on
// Euler angles, so a relative 360 turns a full circle. Property tweens an
// AnimBindings property (its channels taken from endValue).
enum class TweenAnimationType { Move, LocalMove, Rotate, LocalRotate, Scale, Property };

struct TweenAnimationEntry {
    TweenAnimationType type = TweenAnimationType::LocalMove;
    // For Property: an AnimBindings name ("SpriteRenderer.color").
    std::string property;
    // x, y, z for transforms; up to 4 channels for properties.
    glm::vec4 endValue{0.0f};
    float duration = 1;
    float delay = 0;
    Ease ease = kDefaultEase;
    // -1: endless.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // endValue is an offset from the value at the start.
    bool relative = false;
    // Runs on unscaled time.
    bool unscaled = false;
    std::string id;
};

class TweenAnimation : public Component {
public:
    TweenAnimation() = default;
    explicit TweenAnimation(std::vector<TweenAnimationEntry> entries)
        : tweens(std::move(entries)) {}

    std::vector<TweenAnimationEntry> tweens;
    // Play on enable.
    bool autoPlay = true;

    // Starts the set from the values at hand, or resumes it when paused.
    void Play();
    void Pause();
    // Puts back the values the set started from and drops its tweens.
    void Rewind();
    void Restart();
    // Drops the tweens where they are; nothing will be put back.
    void Kill();
    bool isPlaying() const;
    // Some tween of the set is still alive (playing or paused).
    bool isActive() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Capture();
    void Restore();
    Tween Make(std::size_t index);

    std::vector<Tween> live_;
    std::vector<glm::vec4> starts_;
    bool captured_ = false;
};

} // namespace engine
