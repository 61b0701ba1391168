#pragma once
// Seeded random touches over a decider tool, as `--monkey` plays one: fingers go
// down anywhere but on the buttons that leave the tool (tagged to be kept off).
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tool_test {

// The screen middle of an interface element, where a player taps it.
inline glm::vec2 MiddleOf(const engine::Component* c) {
    const auto k = c->object().GetComponent<engine::ui::RectTransform>()->GetScreenCorners();
    return (k[0] + k[2]) * 0.5f;
}

inline bool KeptOff(glm::vec2 at) {
    engine::ui::UiSystem* ui = engine::ui::UiSystem::Current();
    for (engine::Object* hit : ui ? ui->RaycastAll(at) : std::vector<engine::Object*>{})
        for (engine::Object* o = hit; o; o = o->parent())
            if (o->CompareTag(engine::Monkey::kKeepOffTag))
                return true;
    return false;
}

// Runs `seconds` of frames with the monkey's touches; `each` runs after every frame.
inline void MonkeyRun(engine::World& world, std::uint64_t seed, float seconds,
                      const std::function<void()>& each = {}) {
    constexpr float kFrame = 1.0f / 60.0f;
    engine::Monkey monkey(seed, {{{0, 0}, {1080, 1920}}});
    monkey.SetDownFilter([](glm::vec2 at) { return !KeptOff(at); });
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

// The space key pressed for a frame and let go the next.
inline void PressSpace(engine::World& world) {
    constexpr float kFrame = 1.0f / 60.0f;
    world.input().PushKey(static_cast<int>(engine::KeyCode::Space), true);
    world.Frame(kFrame);
    world.input().PushKey(static_cast<int>(engine::KeyCode::Space), false);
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
