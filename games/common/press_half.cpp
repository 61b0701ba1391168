/*
 * Lays a fully transparent image over half the canvas and runs the caller's function on pointer
 * down, without waiting for the release.
 */
#include "games/common/press_half.h"

#include "engine/core/object.h"
#include "engine/ui/make.h"
#include "engine/ui/pointer_events.h"

namespace games {

void PressHalf(engine::Object& canvas, bool top, const std::string& name,
               std::function<void()> onDown) {
    engine::ui::Image* area = engine::ui::MakeImage(canvas, name, {}, glm::vec4(0.0f));
    auto& rect = engine::ui::RectOf(area->object());
    // The anchors span the half and the zero sizeDelta adds nothing to it, so the area follows the
    // canvas at any size.
    rect.anchorMin = {0.0f, top ? 0.5f : 0.0f};
    rect.anchorMax = {1.0f, top ? 1.0f : 0.5f};
    rect.sizeDelta = {0.0f, 0.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    auto* trigger = area->object().AddComponent<engine::ui::EventTrigger>();
    trigger->onPointerDown.Add(
        [down = std::move(onDown)](const engine::ui::PointerEventData&) { down(); });
}

} // namespace games
