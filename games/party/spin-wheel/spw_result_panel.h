/*
 * Declares the result panel: a caller sets the text and starts the entrance through Init, then
 * learns from Callback_Close that the exit has finished.
 */
#pragma once
// Shows the chosen label; its close button slides it away and raises Callback_Close.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <string>

namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine::ui

class SPW_ResultSpinWheelPanel : public engine::Component {
public:
    // Both are values of bg's anchoredPosition.y: the slide covers 1528 units between them in 0.5
    // s.
    static constexpr float kHiddenY = -1578.0f;
    static constexpr float kShownY = -50.0f;

    engine::Handle<engine::ui::Text> resultText;
    engine::Handle<engine::ui::Button> closeButton, backButton, settingButton;
    engine::Event<> Callback_Close;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::RectTransform> bg, backButtonObj;

    void Init(const std::string& result);

protected:
    void OnEnable() override;

private:
    void WireButtons();
    void FadeIn();
    void FadeOut();
};
