#pragma once
// Timed raw pointer events for tests and scripted runs.
#include "engine/input/input.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class TouchScript {
public:
    struct Step {
        double t;
        int id;
        PointerEvent::Kind kind;
        glm::vec2 position;
    };
    static constexpr double kTapSeconds = 0.05; // how long a scripted tap holds

    TouchScript& Add(double t, int id, PointerEvent::Kind kind, glm::vec2 position);
    // Down at `t`, up kTapSeconds later, same place.
    TouchScript& Tap(double t, glm::vec2 position, int id = 0);
    // Down at `from` at t0, `steps` evenly spaced moves reaching `to` at t1, up there.
    TouchScript& Drag(double t0, double t1, glm::vec2 from, glm::vec2 to, int steps, int id = 0);

    // Reads lines "T FINGER down|move|up X Y" (seconds, a whole finger id, screen
    // pixels from the bottom left); blank lines and lines from '#' are skipped. A bad
    // line gives nullopt and `error` names it.
    static std::optional<TouchScript> Read(std::istream& in, std::string& error);

    // Pushes every event due by `now` (time order, then order added); returns how many.
    int Feed(InputSystem& input, double now);
    bool Done() const { return next_ >= steps_.size(); }
    std::size_t size() const { return steps_.size(); }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0; // steps_[0, next_) are fed
    bool sorted_ = true;
};

} // namespace engine
