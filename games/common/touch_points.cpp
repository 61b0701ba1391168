/*
 * Turns touches into world points and objects into screen points through a camera, and builds the
 * button that covers one half of a canvas.
 */
#include "games/common/touch_points.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/make.h"

namespace games {

std::vector<glm::vec2> BegunTouches(const engine::Camera& camera) {
    std::vector<glm::vec2> out;
    // A scale of exactly 0.15 still reads taps.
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

engine::ui::Button* HalfPress(engine::Object& canvas, std::string name, bool top) {
    engine::ui::Button* press =
        engine::ui::MakeButton(canvas, std::move(name), "", {1080.0f, 960.0f}, glm::vec4(0.0f));
    auto& rect = engine::ui::RectOf(press->object());
    rect.anchorMin = {0.0f, top ? 0.5f : 0.0f};
    rect.anchorMax = {1.0f, top ? 1.0f : 0.5f};
    // With the anchors spanning half the canvas, a zero sizeDelta makes the button exactly that
    // half at any canvas size; the 1080 by 960 passed to MakeButton no longer counts.
    rect.sizeDelta = {0.0f, 0.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    if (top)
        press->object().transform().setLocalEulerAngles({0, 0, 180});
    return press;
}

} // namespace games
