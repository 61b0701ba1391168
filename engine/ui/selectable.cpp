/*
 * Turns pointer events into control state, and that state into tints, clicks and switches. The
 * handlers only record whether a finger is down and inside; LateUpdate derives the tint from that
 * each time it runs. A toggle and its group hold plain pointers to each other, so each one's
 * OnDestroy must clear the other's side. Switching a toggle on goes through the group, which then
 * switches the others off.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine::ui {

// ---- Selectable --------------------------------------------------------------

bool Selectable::IsInteractable() const {
    return interactable && GroupStateOf(object()).interactable;
}

Graphic* Selectable::target() const {
    return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = 1;
    inside_ = true;
}
void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = 0;
}
void Selectable::OnPointerEnter(const PointerEventData&) {
    inside_ = true;
}
void Selectable::OnPointerExit(const PointerEventData&) {
    inside_ = false;
}

void Selectable::LateUpdate() {
    Graphic* g = target();
    if (!g || transition != Transition::ColorTint)
        return;
    // Disabled wins over pressed, and a press shows only while the finger is inside: sliding off a
    // held button restores its normal tint, sliding back shows the pressed one again.
    glm::vec4 c = !IsInteractable()       ? colors.disabledColor
                  : (pressed_ && inside_) ? colors.pressedColor
                                          : colors.normalColor;
    g->SetTint(glm::clamp(c * colors.colorMultiplier, glm::vec4(0.0f), glm::vec4(1.0f)));
}

void Selectable::OnDisable() {
    // State is dropped here so that a control disabled in mid-press does not come back looking
    // pressed.
    pressed_ = 0;
    inside_ = false;
    if (Graphic* g = target(); g && transition == Transition::ColorTint)
        g->SetTint(glm::vec4(1.0f));
}

// ---- Button ------------------------------------------------------------------

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        onClick.Invoke();
}

// ---- Toggle ------------------------------------------------------------------

void Toggle::Join() {
    if (group)
        group->Register(this);
}

// Silent only for this toggle: the others that the group switches off still fire their
// onValueChanged.
void Toggle::SetIsOnWithoutNotify(bool on) {
    Join();
    bool was = isOn_;
    isOn_ = on;
    if (on && !was && group)
        group->NotifyOn(this);
}

void Toggle::SetIsOn(bool on) {
    Join();
    if (on == isOn_)
        return;
    if (!on && group && !group->allowSwitchOff) {
        // A group without switch-off keeps one toggle on.
        bool other = false;
        for (Toggle* t : group->toggles_)
            if (t != this && t->isOn_)
                other = true;
        if (!other)
            return;
    }
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group)
        group->Unregister(this);
    group = g;
    if (group) {
        group->Register(this);
        if (isOn_)
            group->NotifyOn(this);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        SetIsOn(!isOn_);
}

void Toggle::Start() {
    Join();
    // Toggles start out on, so in a group of A, B and C starting in that order, B switches A off,
    // then C switches B off, and C stays on.
    if (isOn_ && group)
        group->NotifyOn(this);
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    if (graphic)
        graphic->setEnabled(isOn_);
}

void Toggle::OnDestroy() {
    if (group)
        group->Unregister(this);
    group = nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn())
            return t;
    return nullptr;
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Raised for the loop, since SetIsOn would otherwise refuse to switch off the last toggle that
    // is on.
    bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end())
        toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase(toggles_, t);
}

void ToggleGroup::NotifyOn(Toggle* on) {
    // Iterates over a copy because a callback may register or unregister toggles.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t == on || !t->isOn_)
            continue;
        t->isOn_ = false;
        t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles_)
        t->group = nullptr;
    toggles_.clear();
}

} // namespace engine::ui
