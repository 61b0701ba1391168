#pragma once
// A timeline of tweens, intervals and callbacks, played as one tween. Tweens put in
// a sequence are driven by it: their own clock, pause and kill controls no longer
// apply. A sequence can be changed only before it starts and while it is not nested.
// Its timeline runs linearly (SetEase does not warp it); Incremental loops play as
// Restart. Callbacks fire each time the play head crosses them, also going backward
// in a Yoyo loop; nested tweens complete only going forward.
#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenState> state) : Tween(std::move(state)) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start time of the last item added (tween, interval or callback).
    Sequence& Join(const Tween& tween);
    // At a given time from the start of the timeline (extends it when needed).
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything already added later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);
};

} // namespace engine
