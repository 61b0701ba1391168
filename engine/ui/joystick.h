#pragma once
// A fixed on-screen joystick: press or drag inside the background circle, the
// handle follows the finger (up to the rim) and springs back to the centre on
// release. Values run -1..1 per axis.
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler,
                 public IBeginDragHandler {
public:
    enum class AxisOptions { Both, Horizontal, Vertical };

    RectTransform* background = nullptr; // null: this object's rect
    // A handle, not a pointer: the knob is a child and may be destroyed first.
    engine::Handle<RectTransform> handle;
    float handleRange = 1.0f; // handle travel as a fraction of the background radius
    float deadZone = 0.0f;    // magnitudes below this read as 0
    AxisOptions axisOptions = AxisOptions::Both;

    float horizontal() const { return input_.x; }
    float vertical() const { return input_.y; }
    glm::vec2 direction() const { return input_; }
    bool isHeld() const { return held_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool UseDragThreshold() const override { return false; }
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

private:
    void Follow(glm::vec2 screen);
    void Release();
    glm::vec2 input_{0.0f};
    bool held_ = false;
    int pointer_ = -1;
};

} // namespace engine::ui
