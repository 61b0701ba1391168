/*
 * Steps are collected in any order, by calls or from text, and Feed pushes those that are due into
 * an InputSystem. Sorting is put off until Feed, which then orders only the steps not yet fed, so
 * a script can still grow while it plays. Steps with equal times keep the order in which they were
 * added, and Tap and Drag rely on that.
 */
#include "engine/input/touch_script.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <istream>
#include <sstream>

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
    // At least one move keeps the division below from dividing by zero. Four steps from t0 = 1 to
    // t1 = 2 move at 1.25, 1.5, 1.75 and 2.
    steps = std::max(steps, 1);
    Add(t0, id, PointerEvent::Down, from);
    for (int k = 1; k <= steps; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(steps);
        Add(t0 + (t1 - t0) * f, id, PointerEvent::Move, glm::mix(from, to, f));
    }
    // The last Move has this same time, so the finger reaches the end point before it lifts.
    return Add(t1, id, PointerEvent::Up, to);
}

std::optional<TouchScript> TouchScript::Read(std::istream& in, std::string& error) {
    TouchScript script;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::istringstream words(line);
        double t = 0, x = 0, y = 0;
        int id = 0;
        std::string kind, rest;
        // A sixth word makes the line bad, so reading into rest has to fail.
        const bool read = static_cast<bool>(words >> t >> id >> kind >> x >> y) && !(words >> rest);
        const auto k = kind == "down"   ? std::optional(PointerEvent::Down)
                       : kind == "move" ? std::optional(PointerEvent::Move)
                       : kind == "up"   ? std::optional(PointerEvent::Up)
                                        : std::nullopt;
        if (!read || !k || !std::isfinite(t) || t < 0 || !std::isfinite(x) || !std::isfinite(y)) {
            error =
                "line " + std::to_string(number) + " is not 'T FINGER down|move|up X Y': " + line;
            return std::nullopt;
        }
        script.Add(t, id, *k, {static_cast<float>(x), static_cast<float>(y)});
    }
    return script;
}

int TouchScript::Feed(InputSystem& input, double now) {
    if (!sorted_) {
        // Only the part not yet fed is reordered; stable keeps same-time steps in order.
        std::stable_sort(steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end(),
                         [](const Step& a, const Step& b) { return a.t < b.t; });
        sorted_ = true;
    }
    int fed = 0;
    // A step added with a time already past goes out on the next call.
    for (; next_ < steps_.size() && steps_[next_].t <= now; ++next_, ++fed) {
        const Step& s = steps_[next_];
        input.Push({s.id, s.kind, s.position});
    }
    return fed;
}

} // namespace engine
