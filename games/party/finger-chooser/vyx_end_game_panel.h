#pragma once
// The end panel of the Chooser, Homograft and Ranking modes: it fades in, its
// background slides up, then the replay and next groups pop in; back leaves the
// tool, settings opens the settings panel.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine::ui

class VYX_EndGamePanel : public engine::Component {
public:
    static constexpr float kBgStartY = -1578.0f;
    static constexpr float kBgEndY = -60.0f;

    engine::Handle<engine::ui::Button> backButton, settingButton;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::RectTransform> bg, resetButtons, nextButtons;

    void Init();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBack();
    void OnSettings();
};
