/*
 * Shows the result text and plays the panel's entrance and exit. Init sets the text, wires the
 * buttons and starts FadeIn; the close button starts FadeOut, which ends by raising
 * Callback_Close. The object is not deactivated here, which leaves that to the listener of the
 * event.
 */
#include "games/party/spin-wheel/spw_result_panel.h"

#include "games/party/spin-wheel/spw_sounds.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/ui/make.h"
#include "engine/ui/ui_tweens.h"

void SPW_ResultSpinWheelPanel::OnEnable() {
    WireButtons();
}

void SPW_ResultSpinWheelPanel::WireButtons() {
    // Clearing this object's handlers first keeps repeated wiring, from OnEnable and then Init,
    // from stacking up duplicates.
    if (backButton) {
        backButton->onClick.RemoveAll(this);
        backButton->onClick.Add(this, [] {
            Brimo::MatchLink::LeaveTool();
            spw::PlayShellButton();
        });
    }
    if (settingButton) {
        settingButton->onClick.RemoveAll(this);
        settingButton->onClick.Add(this, [] {
            spw::PlayShellButton();
            Brimo::MatchLink::OpenSettings();
        });
    }
}

void SPW_ResultSpinWheelPanel::Init(const std::string& result) {
    WireButtons();
    if (resultText)
        resultText->text = result;
    if (closeButton) {
        closeButton->onClick.RemoveAll(this);
        closeButton->onClick.Add(this, [this] { FadeOut(); });
    }
    FadeIn();
}

void SPW_ResultSpinWheelPanel::FadeIn() {
    using engine::Ease;
    if (canvasGroup) {
        canvasGroup->interactable = false;
        canvasGroup->alpha = 0;
        engine::ui::DOFade(*canvasGroup, 1.0f, 0.2f);
    }
    if (backButtonObj)
        backButtonObj->object().transform().setLocalScale(glm::vec3(0.0f));
    auto done = [this] {
        if (canvasGroup)
            canvasGroup->interactable = true;
    };
    // With no background there is no slide to wait for, so input opens at once.
    if (!bg) {
        done();
        return;
    }
    bg->anchoredPosition.y = kHiddenY;
    engine::ui::DOAnchorPosY(*bg, kShownY, 0.5f).SetEase(Ease::InOutSine).OnComplete([this, done] {
        if (backButtonObj)
            engine::ui::DOScale(*backButtonObj, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete(done);
        else
            done();
    });
}

void SPW_ResultSpinWheelPanel::FadeOut() {
    using engine::Ease;
    if (canvasGroup)
        canvasGroup->interactable = false;
    // Runs after the 0.3 s shrink, or at once without backButtonObj. Both branches raise
    // Callback_Close, since a listener that did not hear it could not move on from this panel.
    auto slide = [this] {
        if (bg)
            engine::ui::DOAnchorPosY(*bg, kHiddenY, 0.5f)
                .SetEase(Ease::InOutSine)
                .OnComplete([this] { Callback_Close.Invoke(); });
        else
            Callback_Close.Invoke();
    };
    if (backButtonObj)
        engine::ui::DOScale(*backButtonObj, 0.0f, 0.3f).SetEase(Ease::OutBack).OnComplete(slide);
    else
        slide();
}
