#pragma once
// A one-line (or multi-line) text entry. A tap focuses it; while focused, text
// pushed by the front-end (InputField::PushText) is inserted, Backspace deletes
// the last character and Return ends the edit; a tap elsewhere ends it too.
#include "engine/ui/selectable.h"

#include <string>
#include <string_view>

namespace engine::ui {

class InputField : public Selectable, public IPointerClickHandler {
public:
    Text* textComponent = nullptr;  // shows the text
    Graphic* placeholder = nullptr; // shown while the text is empty
    int characterLimit = 0;         // in characters (code points); 0 = none
    bool multiLine = false;         // Return inserts a line break instead of ending
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string value); // cut to the limit; notifies on a change
    void SetTextWithoutNotify(std::string value);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField(); // sends onEndEdit when it was focused

    // Typed text for the focused field of the current world (ignored without one).
    static void PushText(std::string_view utf8);
    static InputField* Focused();

    // Applies one typed piece / a Backspace / a Return to this field.
    void Insert(std::string_view utf8);
    void Backspace();
    void Submit();

    void OnPointerClick(const PointerEventData& e) override;
    void LateUpdate() override; // mirrors text into the text component
    void OnDisable() override;

private:
    std::string text_;
};

} // namespace engine::ui
