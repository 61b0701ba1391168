/*
 * Runs the panel's buttons and its entrance and exit animations. Init wires the buttons and starts
 * FadeIn, which slides the background up and then grows the button groups. A click on Reset or
 * Next records the choice in isClickReset and starts FadeOut, which shrinks the groups and slides
 * the background away. The last step of the exit reads that flag and either raises Callback_Reset
 * or asks MatchLink for the next tool.
 */
#include "games/party/spin-wheel/spw_reset_panel.h"

#include "games/party/spin-wheel/spw_sounds.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/ui/make.h"
#include "engine/ui/ui_tweens.h"

void SPW_ResetSpinWheelPanel::OnEnable() {
    WireButtons();
}

// Runs from both OnEnable and Init, so this object's handlers are removed before being added;
// otherwise one click would act twice.
void SPW_ResetSpinWheelPanel::WireButtons() {
    if (backButton) {
        backButton->onClick.RemoveAll(this);
        backButton->onClick.Add(this, [] {
            spw::PlaySound("btn");
            Brimo::MatchLink::LeaveTool();
        });
    }
    if (settingButton) {
        settingButton->onClick.RemoveAll(this);
        settingButton->onClick.Add(this, [] {
            spw::PlaySound("btn");
            Brimo::MatchLink::OpenSettings();
        });
    }
    if (resetButton) {
        resetButton->onClick.RemoveAll(this);
        resetButton->onClick.Add(this, [this] { ResetButton(); });
    }
    if (nextButton) {
        nextButton->onClick.RemoveAll(this);
        nextButton->onClick.Add(this, [this] { NextButton(); });
    }
}

void SPW_ResetSpinWheelPanel::Init() {
    WireButtons();
    FadeIn();
}

void SPW_ResetSpinWheelPanel::ResetButton() {
    // Must be set before FadeOut: without nextButtons and bg the exit finishes inside that call
    // and reads the flag at once.
    isClickReset = true;
    FadeOut();
}

void SPW_ResetSpinWheelPanel::NextButton() {
    isClickReset = false;
    FadeOut();
}

void SPW_ResetSpinWheelPanel::FadeIn() {
    using engine::Ease;
    if (canvasGroup) {
        // Stays off until the last tween ends, so a click cannot start FadeOut while the panel is
        // still coming in.
        canvasGroup->interactable = false;
        canvasGroup->alpha = 0;
        engine::ui::DOFade(*canvasGroup, 1.0f, 0.2f);
    }
    for (auto* b : {resetButtons.get(), nextButtons.get()})
        if (b)
            b->object().transform().setLocalScale(glm::vec3(0.0f));
    auto done = [this] {
        if (canvasGroup)
            canvasGroup->interactable = true;
    };
    if (!bg) {
        done();
        return;
    }
    bg->anchoredPosition.y = kHiddenY;
    engine::ui::DOAnchorPosY(*bg, kShownY, 0.5f).SetEase(Ease::InOutSine).OnComplete([this, done] {
        if (resetButtons)
            engine::ui::DOScale(*resetButtons, 1.0f, 0.3f).SetEase(Ease::OutBack);
        // Both groups take 0.3 s, so the completion of this one stands for both; with the 0.5 s
        // slide before it the panel is usable after about 0.8 s.
        if (nextButtons)
            engine::ui::DOScale(*nextButtons, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete(done);
        else
            done();
    });
}

void SPW_ResetSpinWheelPanel::FadeOut() {
    using engine::Ease;
    if (canvasGroup)
        canvasGroup->interactable = false;
    auto finish = [this] {
        if (canvasGroup) {
            canvasGroup->alpha = 0;
            canvasGroup->interactable = false;
        }
        if (isClickReset)
            Callback_Reset.Invoke();
        else
            Brimo::MatchLink::NextTool();
    };
    auto slide = [this, finish] {
        if (bg)
            engine::ui::DOAnchorPosY(*bg, kHiddenY, 0.5f)
                .SetEase(Ease::InOutSine)
                .OnComplete(finish);
        else
            finish();
    };
    if (resetButtons)
        engine::ui::DOScale(*resetButtons, 0.0f, 0.3f).SetEase(Ease::OutBack);
    if (nextButtons)
        engine::ui::DOScale(*nextButtons, 0.0f, 0.3f).SetEase(Ease::OutBack).OnComplete(slide);
    else
        slide();
}
