#pragma once
// A value between minValue and maxValue set by pressing or dragging along the
// slider; a fill rect grows to the value and a handle rect sits on it.
#include "engine/ui/selectable.h"

namespace engine::ui {

class Slider : public Selectable,
               public IInitializePotentialDragHandler,
               public IDragHandler,
               public IBeginDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* fillRect = nullptr;   // anchored 0..value along the axis
    RectTransform* handleRect = nullptr; // anchored at the value
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v); // clamped (and rounded); notifies on a change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& e) override;
    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool UseDragThreshold() const override { return false; }
    void LateUpdate() override; // re-clamps after range edits and places fill and handle

    void UpdateVisuals();

private:
    void SetFromScreen(glm::vec2 screen, bool notify);
    float Clamp(float v) const;
    float value_ = 0.0f;
    glm::vec2 grabOffset_{0.0f}; // finger to handle centre, when the press was on the handle
};

} // namespace engine::ui
