/*
 * Plays the end panel's entrance as a chain of tweens and keeps its two buttons wired while the
 * component is enabled. Init sets the hidden start state, then starts the fade and the slide
 * together. The slide's end starts the two pops, and the end of the next group's pop turns
 * interaction on.
 */
#include "games/party/finger-chooser/vyx_end_game_panel.h"

#include "shell/framework/match_link.h"
#include "shell/sound_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"

void VYX_EndGamePanel::Init() {
    if (!canvasGroup || !bg)
        return;
    canvasGroup->alpha = 0.0f;
    // Input stays off until the next group has popped in, about 0.5 + 0.3 = 0.8 s after the start,
    // so the panel takes no taps while it is still moving.
    canvasGroup->interactable = false;
    bg->anchoredPosition = {0.0f, kBgStartY};
    for (auto* group : {resetButtons.get(), nextButtons.get()})
        if (group)
            group->transform().setLocalScale({0.0f, 0.0f, 1.0f});

    engine::ui::DOFade(*canvasGroup, 1.0f, 0.2f);
    engine::ui::DOAnchorPosY(*bg, kBgEndY, 0.5f)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([this] {
            if (resetButtons)
                engine::ui::DOScale(*resetButtons, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
            if (!nextButtons)
                return;
            engine::ui::DOScale(*nextButtons, 1.0f, 0.3f)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([this] {
                    if (canvasGroup)
                        canvasGroup->interactable = true;
                });
        });
}

void VYX_EndGamePanel::OnEnable() {
    if (backButton) {
        // Removing before adding keeps a single registration, so one click can't run the handler
        // twice.
        backButton->onClick.Remove(this, &VYX_EndGamePanel::OnBack);
        backButton->onClick.Add(this, &VYX_EndGamePanel::OnBack);
    }
    if (settingButton) {
        settingButton->onClick.Remove(this, &VYX_EndGamePanel::OnSettings);
        settingButton->onClick.Add(this, &VYX_EndGamePanel::OnSettings);
    }
}

void VYX_EndGamePanel::OnDisable() {
    if (backButton)
        backButton->onClick.Remove(this, &VYX_EndGamePanel::OnBack);
    if (settingButton)
        settingButton->onClick.Remove(this, &VYX_EndGamePanel::OnSettings);
}

void VYX_EndGamePanel::OnBack() {
    Brimo::MatchLink::LeaveTool();
    if (auto* s = Brimo::SoundManager::Instance())
        s->Play(SFX::Button);
}

void VYX_EndGamePanel::OnSettings() {
    if (auto* s = Brimo::SoundManager::Instance())
        s->Play(SFX::Button);
    Brimo::MatchLink::OpenSettings();
}
