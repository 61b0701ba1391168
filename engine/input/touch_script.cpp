#include "engine/input/touch_script.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {

TouchScript& TouchScript::Add(double t, int id, PointerEvent::Kind kind, glm::vec2 position) {
    if (!steps_.empty() && t < steps_.back().t)
        sorted_ = false;
    steps_.push_back({t, id, kind, position});
    return *this;
}

TouchScript& TouchScript::Tap(double t, glm::vec2 position, int id) {
    Add(t, id, PointerEvent::Down, position);
    return Add(t + kTapSeconds, id, PointerEvent::Up, position);
}

TouchScript& TouchScript::Drag(double t0, double t1, glm::vec2 from, glm::vec2 to, int steps,
                               int id) {
    steps = std::max(steps, 1);
    Add(t0, id, PointerEvent::Down, from);
    for (int k = 1; k <= steps; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(steps);
        Add(t0 + (t1 - t0) * f, id, PointerEvent::Move, glm::mix(from, to, f));
    }
    return Add(t1, id, PointerEvent::Up, to);
}

int TouchScript::Feed(InputSystem& input, double now) {
    if (!sorted_) {
        // Only the part not yet fed is reordered; stable keeps same-time steps in order.
        std::stable_sort(steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end(),
                         [](const Step& a, const Step& b) { return a.t < b.t; });
        sorted_ = true;
    }
    int fed = 0;
    for (; next_ < steps_.size() && steps_[next_].t <= now; ++next_, ++fed) {
        const Step& s = steps_[next_];
        input.Push({s.id, s.kind, s.position});
    }
    return fed;
}

} // namespace engine
