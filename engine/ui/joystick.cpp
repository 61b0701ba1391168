/*
 * Turns the position of one pointer into a direction of length 0 to 1. A press claims a pointer
 * id, and drags or releases from other ids are ignored until Release gives it up. Follow sets the
 * value and the handle together.
 */
#include "engine/ui/joystick.h"

#include "engine/core/object.h"

#include <cmath>

namespace engine::ui {

void Joystick::OnPointerDown(const PointerEventData& e) {
    if (held_ && e.pointerId != pointer_)
        return; // one finger steers
    held_ = true;
    pointer_ = e.pointerId;
    Follow(e.position);
}

void Joystick::OnBeginDrag(const PointerEventData&) {}

void Joystick::OnDrag(const PointerEventData& e) {
    if (held_ && e.pointerId == pointer_)
        Follow(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId == pointer_)
        Release();
}

void Joystick::OnDisable() {
    Release();
}

void Joystick::Follow(glm::vec2 screen) {
    RectTransform& bg = background ? *background : RectOf(object());
    Rect r = bg.rect();
    glm::vec2 local = bg.ScreenToLocal(screen);
    glm::vec2 radius = glm::vec2(r.w, r.h) * 0.5f;
    if (radius.x <= 0 || radius.y <= 0)
        return;
    // Scaled by half the size: 50 units right of the centre of a 200 wide background gives x =
    // 0.5.
    glm::vec2 v = (local - r.Center()) / radius;
    if (axisOptions == AxisOptions::Horizontal)
        v.y = 0;
    if (axisOptions == AxisOptions::Vertical)
        v.x = 0;
    float mag = glm::length(v);
    // Values past the dead zone are not rescaled: with 0.2, a push of 0.3 stays 0.3.
    if (!std::isfinite(mag) || mag <= deadZone || mag == 0.0f)
        v = glm::vec2(0.0f);
    else if (mag > 1.0f)
        v /= mag;
    input_ = v;
    if (handle)
        handle->anchoredPosition = v * radius * handleRange;
}

void Joystick::Release() {
    held_ = false;
    pointer_ = -1;
    input_ = glm::vec2(0.0f);
    if (handle)
        handle->anchoredPosition = glm::vec2(0.0f);
}

} // namespace engine::ui
