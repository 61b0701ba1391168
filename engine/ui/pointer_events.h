#pragma once
// Pointer events of interface elements. A component implements the handler
// interfaces it cares about; the UiSystem delivers each event to the top-most hit
// element or to its nearest ancestor that handles that kind of event.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <glm/glm.hpp>

namespace engine::ui {

struct PointerEventData {
    int pointerId = -1;             // the touch's fingerId
    glm::vec2 position{0.0f};       // logical screen pixels, bottom-left origin
    glm::vec2 pressPosition{0.0f};  // where the finger went down
    glm::vec2 delta{0.0f};          // movement since the last frame
    Object* pointerEnter = nullptr; // the top-most element under the finger now
    Object* pointerPress = nullptr; // the element that took the press
    Object* pointerDrag = nullptr;  // the element that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0.0f; // unscaled time of the last click

    glm::vec2 dragDelta() const { return position - pressPosition; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
// Sent when the finger lifts over the element it went down on, without a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
// Sent at the press to the element that would take a drag (stop inertia there).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& e) = 0;
};
// A drag begins once the finger moved UiSystem::dragThreshold pixels from the press.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
    // False: the drag starts at the first movement (sliders, joysticks).
    virtual bool UseDragThreshold() const { return true; }
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

// Callbacks for any element. Only the kinds with a subscriber take the event, so
// a trigger listening to presses leaves drags to a scroll view behind it.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    Event<const PointerEventData&> onPointerDown;
    Event<const PointerEventData&> onPointerUp;
    Event<const PointerEventData&> onPointerClick;
    Event<const PointerEventData&> onPointerEnter;
    Event<const PointerEventData&> onPointerExit;
    Event<const PointerEventData&> onBeginDrag;
    Event<const PointerEventData&> onDrag;
    Event<const PointerEventData&> onEndDrag;

    void OnPointerDown(const PointerEventData& e) override { onPointerDown(e); }
    void OnPointerUp(const PointerEventData& e) override { onPointerUp(e); }
    void OnPointerClick(const PointerEventData& e) override { onPointerClick(e); }
    void OnPointerEnter(const PointerEventData& e) override { onPointerEnter(e); }
    void OnPointerExit(const PointerEventData& e) override { onPointerExit(e); }
    void OnBeginDrag(const PointerEventData& e) override { onBeginDrag(e); }
    void OnDrag(const PointerEventData& e) override { onDrag(e); }
    void OnEndDrag(const PointerEventData& e) override { onEndDrag(e); }
};

} // namespace engine::ui
