#pragma once
// After a result: Reset goes back to the editor with the same labels, Next moves
// on to the next decider tool.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine::ui

class SPW_ResetSpinWheelPanel : public engine::Component {
public:
    static constexpr float kHiddenY = -1578.0f;
    static constexpr float kShownY = -120.0f;

    engine::Handle<engine::ui::Button> resetButton, nextButton, backButton, settingButton;
    bool isClickReset = false;
    engine::Event<> Callback_Reset;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::RectTransform> bg, resetButtons, nextButtons;

    void Init();
    void ResetButton();
    void NextButton();

protected:
    void OnEnable() override;

private:
    void WireButtons();
    void FadeIn();
    void FadeOut();
};
