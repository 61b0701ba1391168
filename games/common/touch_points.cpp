#include "games/common/touch_points.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace games {

std::vector<glm::vec2> BegunTouches(const engine::Camera& camera) {
    std::vector<glm::vec2> out;
    if (engine::Time::timeScale() < kMinTapTimeScale)
        return out;
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began)
            out.emplace_back(camera.ScreenToWorldPoint({touch.position, 0.0f}));
    return out;
}

glm::vec2 ScreenOf(const engine::Camera* camera, const engine::Object* object) {
    if (!camera || !object)
        return glm::vec2(-1.0f);
    return glm::vec2(camera->WorldToScreenPoint(object->transform().position()));
}

} // namespace games
