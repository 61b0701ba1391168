#pragma once
// Seeded random touches over a decider tool, as `--monkey` plays one: fingers go
// down anywhere but on the buttons that leave the tool (named in `keepOff`).
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tool_test {

inline bool Inside(const engine::ui::Button* b, glm::vec2 at) {
    if (!b)
        return false;
    const auto c = b->object().GetComponent<engine::ui::RectTransform>()->GetScreenCorners();
    return at.x >= c[0].x && at.x <= c[2].x && at.y >= c[0].y && at.y <= c[2].y;
}

// Runs `seconds` of frames with the monkey's touches; `each` runs after every frame.
inline void MonkeyRun(engine::World& world, std::uint64_t seed, float seconds,
                      std::vector<const engine::ui::Button*> keepOff,
                      const std::function<void()>& each = {}) {
    constexpr float kFrame = 1.0f / 60.0f;
    engine::Monkey monkey(seed, {{{0, 0}, {1080, 1920}}});
    monkey.SetDownFilter([keepOff](glm::vec2 at) {
        for (const engine::ui::Button* b : keepOff)
            if (Inside(b, at))
                return false;
        return true;
    });
    const long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i) {
        monkey.Step(world.input(), kFrame);
        world.Frame(kFrame);
        if (each)
            each();
    }
    monkey.ReleaseAll(world.input());
    world.Frame(kFrame);
}

// The error lines of a capture, one a line (empty: none).
inline std::string Errors(const engine::LogCapture& log) {
    std::string out;
    for (const engine::LogLine& l : log.lines())
        if (l.level == engine::LogLevel::Error)
            out += l.text + "\n";
    return out;
}

} // namespace tool_test
