/*
 * Maps a pointer position to a value in the slider's range, and the value back to the anchors of
 * the fill and handle rects. Input runs from OnPointerDown and OnDrag through SetFromScreen to
 * SetValue, which clamps, places the visuals and then notifies. LateUpdate repeats the clamp and
 * the placement, so edits to the public fields take effect without a call.
 */
#include "engine/ui/slider.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
int AxisOf(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
} // namespace

float Slider::Clamp(float v) const {
    // The ends are sorted because std::clamp needs low before high, while minValue may be the
    // larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) {
        Log::Warning("Slider: value is not a number, using the minimum");
        v = lo;
    }
    v = std::clamp(v, lo, hi);
    if (wholeNumbers)
        v = std::round(v);
    return v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float nv = Clamp(v);
    if (nv == value_) {
        UpdateVisuals();
        return;
    }
    value_ = nv;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero below. A descending range works: from 10 to 0, the value 7.5
    // gives -2.5 / -10 = 0.25.
    if (minValue == maxValue)
        return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    if (!std::isfinite(t))
        t = 0;
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = AxisOf(direction);
    bool rev = Reversed(direction);
    if (fillRect) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        if (rev)
            lo[axis] = 1.0f - t;
        else
            hi[axis] = t;
        fillRect->anchorMin = lo;
        fillRect->anchorMax = hi;
    }
    if (handleRect) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        lo[axis] = hi[axis] = rev ? 1.0f - t : t;
        handleRect->anchorMin = lo;
        handleRect->anchorMax = hi;
    }
}

void Slider::SetFromScreen(glm::vec2 screen, bool notify) {
    RectTransform* area = nullptr;
    if (handleRect)
        area = handleRect->parentRect();
    if (!area && fillRect)
        area = fillRect->parentRect();
    if (!area)
        area = &RectOf(object());
    Rect r = area->rect();
    glm::vec2 local = area->ScreenToLocal(screen - grabOffset_);
    int axis = AxisOf(direction);
    float len = axis == 0 ? r.w : r.h;
    if (len <= 0)
        return;
    // With an area from x = -100 and 200 wide, local x = 50 gives 150 / 200 = 0.75, which right to
    // left becomes 0.25.
    float t = ((axis == 0 ? local.x - r.x : local.y - r.y)) / len;
    t = std::clamp(t, 0.0f, 1.0f);
    if (Reversed(direction))
        t = 1.0f - t;
    float v = minValue + (maxValue - minValue) * t;
    if (notify)
        SetValue(v);
    else
        SetValueWithoutNotify(v);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable())
        return;
    grabOffset_ = glm::vec2(0.0f);
    if (handleRect && handleRect->ContainsScreenPoint(e.position)) {
        // Grabbing the handle keeps it under the finger instead of jumping.
        Rect hr = handleRect->rect();
        // Pressing at x = 308 on a handle centred at 300 stores an offset of 8, so a drag to 358
        // is read as 350. The press itself leaves the value alone.
        glm::vec2 centre = glm::vec2(handleRect->LocalToScreen() * glm::vec3(hr.Center(), 1.0f));
        grabOffset_ = e.position - centre;
        return;
    }
    SetFromScreen(e.position, true);
}

void Slider::OnInitializePotentialDrag(const PointerEventData&) {}
void Slider::OnBeginDrag(const PointerEventData&) {}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable())
        SetFromScreen(e.position, true);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // A value pushed inside an edited range changes silently; onValueChanged does not fire here.
    float c = Clamp(value_);
    if (c != value_)
        value_ = c;
    UpdateVisuals();
}

} // namespace engine::ui
