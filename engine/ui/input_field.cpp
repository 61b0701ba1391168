/*
 * Keeps the text as UTF-8 but edits it in whole code points, and only at its end. Insert and
 * Backspace build a new string and hand it to SetText, which cuts it to the limit and notifies on
 * a real change. Focus is held by the UiSystem, not by the field, so one field at a time can have
 * it.
 */
#include "engine/ui/input_field.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/text_layout.h"
#include "engine/ui/ui_system.h"

#include <cmath>

namespace engine::ui {

namespace {

// The text cut to `limit` code points (0 = no limit), malformed bytes replaced.
std::string Limit(std::string_view text, int limit) {
    std::u32string cps = gfx::DecodeUtf8(text);
    if (limit > 0 && static_cast<int>(cps.size()) > limit)
        cps.resize(static_cast<std::size_t>(limit));
    std::string out;
    for (char32_t c : cps)
        gfx::AppendUtf8(out, c);
    return out;
}

} // namespace

void InputField::SetTextWithoutNotify(std::string value) {
    text_ = Limit(value, characterLimit);
}

void InputField::SetText(std::string value) {
    std::string v = Limit(value, characterLimit);
    // Compared after the cut, so typing into a full field notifies nobody: with a limit of 3,
    // "abc" plus "d" is cut back to "abc" and returns here.
    if (v == text_)
        return;
    text_ = std::move(v);
    onValueChanged.Invoke(text_);
}

bool InputField::isFocused() const {
    UiSystem* s = world().GetSystem<UiSystem>();
    return s && s->focusedField() == this;
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled())
        return;
    UiSystem& s = UiSystem::Ensure(world());
    // The old field ends its edit first, so its onEndEdit is sent before this field takes the
    // focus.
    if (InputField* other = s.focusedField(); other && other != this)
        other->DeactivateInputField();
    s.SetFocusedField(this);
}

void InputField::DeactivateInputField() {
    UiSystem* s = world().GetSystem<UiSystem>();
    if (!s || s->focusedField() != this)
        return;
    // Focus is cleared before the event, so a listener that deactivates the field again stops at
    // the check above and onEndEdit is not sent twice.
    s->SetFocusedField(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::PushText(std::string_view utf8) {
    if (UiSystem* s = UiSystem::Current())
        if (InputField* f = s->focusedField())
            f->Insert(utf8);
}

InputField* InputField::Focused() {
    UiSystem* s = UiSystem::Current();
    return s ? s->focusedField() : nullptr;
}

void InputField::Insert(std::string_view utf8) {
    std::string add;
    for (char32_t c : gfx::DecodeUtf8(utf8)) {
        // Control characters never enter the text; a line break only when multi-line.
        if (c == U'\n' || c == U'\r') {
            if (multiLine)
                gfx::AppendUtf8(add, U'\n');
            continue;
        }
        if (c < 0x20 || c == 0x7f)
            continue;
        gfx::AppendUtf8(add, c);
    }
    if (add.empty())
        return;
    SetText(text_ + add);
}

void InputField::Backspace() {
    std::u32string cps = gfx::DecodeUtf8(text_);
    if (cps.empty())
        return;
    // Removes one code point, so a character built from several loses only its last part.
    cps.pop_back();
    std::string out;
    for (char32_t c : cps)
        gfx::AppendUtf8(out, c);
    SetText(std::move(out));
}

void InputField::Submit() {
    if (multiLine) {
        Insert("\n");
        return;
    }
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    bool focused = isFocused();
    if (textComponent) {
        // A caret blinking twice a second while focused.
        bool caret = focused && std::fmod(Time::unscaledTime(), 1.0f) < 0.5f;
        // The caret goes into the displayed copy only; text_ never contains it.
        textComponent->text = text_ + (caret ? "|" : "");
    }
    if (placeholder)
        placeholder->setEnabled(text_.empty() && !focused);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

} // namespace engine::ui
