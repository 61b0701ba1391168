#pragma once
// A scroll view: a content rect dragged inside a viewport, with inertia, elastic
// or clamped edges and a normalised position. A drag that runs mostly across
// this view's only axis goes to the nearest scroll view above that can take it.
// Mask clips the children of its rect (axis-aligned, on screen) for drawing and
// for touches.
#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class Mask : public Component {
public:
    bool showMaskGraphic = true; // false: the mask's own graphic is not drawn
};
using RectMask2D = Mask;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr; // null: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds to spring back (smooth damp time)
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    Event<glm::vec2> onValueChanged;  // the normalised position, when it moves
    float scrollSensitivity = 160.0f; // reference pixels per wheel notch

    // Wheel notches (positive: away from the user, towards the start of the
    // list) move the content at once, kept within its range unless unrestricted.
    void Scroll(float notches);

    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool isDragging() const { return dragging_; }
    // True while the content moves by itself (inertia or springing back).
    bool isMoving() const;

    // 0..1 per axis; (0, 0) = content's bottom-left corner at the viewport's.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    RectTransform& viewRect() const;
    // Content bounds in the viewport's local units.
    Rect ContentBounds() const;
    // How far the content sits beyond the allowed range (zero inside it).
    glm::vec2 OutOfBounds(glm::vec2 delta = glm::vec2(0.0f)) const;

    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void LateUpdate() override; // inertia and elasticity on unscaled time

private:
    ScrollRect* Forward() const; // the parent view a handed-over drag goes to
    void MoveContent(glm::vec2 delta);
    float Rubber(float overStretch, float viewSize) const;

    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 prevContentPos_{0.0f};
    bool dragging_ = false;
    Handle<ScrollRect> handedTo_;
};

} // namespace engine::ui
