#pragma once
// A button showing the chosen option; a tap opens a list of the options over
// everything (with a screen-wide blocker that closes it); choosing one sets value.
#include "engine/ui/selectable.h"

#include <string>
#include <vector>

namespace engine::ui {

class Dropdown : public Button {
public:
    struct OptionData {
        std::string text;
        Sprite image;
    };

    std::vector<OptionData> options;
    Text* captionText = nullptr;
    Image* captionImage = nullptr;
    float itemHeight = 90.0f; // canvas units per list row
    int maxVisibleItems = 6;  // the list scrolls beyond this
    glm::vec4 listColor{0.16f, 0.17f, 0.22f, 0.98f};
    glm::vec4 itemTextColor{1.0f};
    float itemFontSize = 40.0f;
    Event<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v); // clamped to the options; notifies on a change
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    Object* listObject() const { return list_.get(); } // while expanded
    Object* blockerObject() const { return blocker_.get(); }

    void OnPointerClick(const PointerEventData& e) override; // opens or closes the list
    void OnDisable() override;
    void OnDestroy() override;

private:
    int value_ = 0;
    Handle<Object> list_;
    Handle<Object> blocker_;
};

} // namespace engine::ui
