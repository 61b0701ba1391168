#pragma once
// Selecting scene objects with a finger. A FingerSelectable object is hit when
// the finger's world point (through the main camera, at the depth of each of its
// sprites) lies inside the bounds of a SpriteRenderer on it or its children; of
// several, the one drawn on top wins. The world's FingerSelector (added by the
// first FingerSelectable) reads the touches in the input phase: a finger going
// down selects what it hits, the lift of that finger sends OnSelectUp. Fingers
// over the interface are skipped through `overUi`, which the interface sets.
// Objects still held by another finger stay selected, so two players can each
// hold their own piece.
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/input/gestures.h"

#include <functional>

namespace engine {

using Finger = Gestures::Finger;

class FingerSelectable : public Component {
public:
    Event<const Finger&> OnSelect;   // a finger selected it
    Event<const Finger&> OnSelectUp; // the finger that selected it lifted
    Event<> OnDeselect;
    bool deselectOnUp = false;

    bool isSelected() const { return selected_; }
    int selectingFinger() const { return selected_ ? finger_ : -1; }
    // Selects it with a finger (again, when already selected).
    void Select(const Finger& finger);
    void Deselect();

    void Awake() override;
    void OnDisable() override;

private:
    friend class FingerSelector;
    bool selected_ = false;
    bool held_ = false; // the selecting finger is still down
    int finger_ = -1;
};

class FingerSelector : public System {
public:
    FingerSelector();
    static FingerSelector& Ensure(World& world);

    // True when a screen point is over the interface (empty: never).
    std::function<bool(glm::vec2)> overUi;
    // Off: nothing is selected by itself; forward fingers (taps) to SelectAt.
    bool selectOnFingerDown = true;

    // The world's finger events (down, update, up, tap, swipe) as this system reads them.
    Gestures& gestures() { return gestures_; }

    // Top-most selectable under a screen point; null when none (or no camera).
    FingerSelectable* FindAt(const World& world, glm::vec2 screen) const;
    // Selects what the finger hits; selections not held by a finger are dropped
    // first. Returns the selected object's component, or null.
    FingerSelectable* SelectAt(World& world, const Finger& finger);
    void DeselectAll(World& world);

    void OnInput(World& world) override;

private:
    Gestures gestures_;
    World* world_ = nullptr;
};

} // namespace engine
