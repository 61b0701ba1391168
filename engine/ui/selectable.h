#pragma once
// Touchable controls: the Selectable base (interactable flag, colour tint of a
// target graphic by state), Button, Toggle and ToggleGroup.
#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

#include <vector>

namespace engine::ui {

// Multipliers applied to the target graphic's colour in each state.
struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Graphic* targetGraphic = nullptr; // set by the helpers; null: a Graphic on the same object

    // interactable, and no CanvasGroup above turns it off.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_ > 0; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void LateUpdate() override; // applies the state tint
    void OnDisable() override;

protected:
    Graphic* target() const;

private:
    int pressed_ = 0;
    bool inside_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(const PointerEventData& e) override;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Graphic* graphic = nullptr; // the check mark, shown while on
    ToggleGroup* group = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on); // notifies on a change
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(const PointerEventData& e) override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Join(); // registers with `group` when it was assigned directly
    bool isOn_ = true;
};

// At most one toggle of the group is on; with allowSwitchOff false one always is.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyOn(Toggle* t);
    std::vector<Toggle*> toggles_;
};

} // namespace engine::ui
