#pragma once
// A handle to one running tween (or sequence). Handles are cheap to copy and stay
// safe after the tween finished or was killed: every call then does nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/easing.h"

namespace engine {

namespace detail {
class TweenState;
}

// Restart: every loop plays start -> end. Yoyo: forward, then backward, ...
// Incremental: every loop continues from where the previous one ended.
enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
public:
    // An empty handle: all calls are no-ops, IsActive() is false.
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    // Settings (chainable). Delay and loops must be set before the tween is put in a
    // sequence; after that they are ignored with a warning.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count: number of cycles, -1 for endless (an endless tween never completes).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: advance on real (unscaled) time instead of the scaled game clock.
    Tween& SetUpdate(bool unscaled);
    // The end value is taken as an offset from the start value read at start-up.
    Tween& SetRelative(bool relative = true);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);
    // The target identifies the tween for TweenEngine::Kill(target). When `alive` is
    // given and answers false, the tween stops quietly: no setter call, no callback.
    Tween& SetTarget(const void* target, std::function<bool()> alive = {});
    Tween& SetId(int id);
    Tween& SetId(std::string id);

    // Stops the tween. complete: first jump to the end values and call OnComplete
    // (not possible for endless loops, which are just killed). OnKill follows.
    void Kill(bool complete = false);
    // Jumps to the end, calls OnComplete and OnKill. No effect on endless loops.
    void Complete();
    void Pause();
    void Play();

    // Not yet killed or finished (a tween inside a live sequence stays active).
    bool IsActive() const;
    bool IsPlaying() const;
    // Time played since the delay ended; includeLoops false: within the current cycle.
    float Elapsed(bool includeLoops = true) const;
    // Length without the delay; includeLoops false: one cycle. Endless gives infinity.
    float Duration(bool includeLoops = true) const;
    const void* Target() const;

protected:
    friend class Sequence;
    friend class TweenEngine;
    std::shared_ptr<detail::TweenState> state_;
};

} // namespace engine
