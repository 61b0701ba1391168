/*
 * Puts up a modal notice that freezes the game until OK is pressed. Awake builds a panel when the
 * object has no children, and EnsurePopup later finds the panel and its button and wires the
 * click. ShowPopup and OnOkButtonClicked work as a pair through showing_ and replacedTimeScale_:
 * the first saves the time scale and sets it to zero, the second puts it back.
 */
#include "services/ads/ads_error_popup.h"

#include "services/common/ui_look.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"

#include <limits>

void AdsErrorPopup::Awake() {
    KeptComponent::Awake();
    // A duplicate builds nothing, and an existing child is taken as the authored panel.
    if (Instance() != this || object().childCount() > 0)
        return;
    using namespace engine::ui;
    RectOf(object()).Stretch();
    services::look::Dialog d = services::look::MakeDialog(object(), "Popup", {860, 560});
    Text* text = MakeText(d.box, "Message", kNoAdMessage, 50.0f);
    services::look::Place(text, {0, 80}, {760, 300});
    messageText = text->handleAs<Text>();
    Button* ok = MakeButton(d.box, "OkButton", "OK", {360, 140});
    services::look::Place(ok, {0, -170}, {360, 140});
    okButton = ok->handleAs<Button>();
}

void AdsErrorPopup::Start() {
    EnsurePopup();
    // ShowPopup may have run before Start; the panel then has to stay visible.
    if (!showing_ && popup)
        popup->SetActive(false);
}

void AdsErrorPopup::OnDestroy() {
    if (okButton)
        okButton->onClick.RemoveAll(this);
}

void AdsErrorPopup::EnsurePopup() {
    if (popupTaken_)
        return;
    // Set before the lookup, so a missing panel is searched for and warned about only once.
    popupTaken_ = true;
    if (!popup && object().childCount() > 0)
        popup = object().child(0)->handle();
    if (!popup) {
        engine::Log::Warning("AdsErrorPopup: no popup panel");
        return;
    }
    if (!okButton)
        if (auto* b = popup->GetComponentInChildren<engine::ui::Button>(true))
            okButton = b->handleAs<engine::ui::Button>();
    if (okButton) {
        // Earlier handlers are dropped so that one press runs OnOkButtonClicked once.
        okButton->onClick.Clear();
        okButton->onClick.Add(this, &AdsErrorPopup::OnOkButtonClicked);
    }
}

void AdsErrorPopup::ShowPopup() {
    EnsurePopup();
    // Only the first of several calls saves the scale. With slow motion at 0.3, a second call
    // would otherwise save 0, and OK would leave time stopped.
    if (!showing_) {
        replacedTimeScale_ = engine::Time::timeScale();
        showing_ = true;
    }
    if (popup)
        popup->SetActive(true);
    engine::Time::setTimeScale(0.0f);
    // Drawn over its siblings (the in-game bar's exit confirmation among them).
    object().SetSiblingIndex(std::numeric_limits<int>::max());
    if (setTouchGesturesEnabled)
        setTouchGesturesEnabled(false);
}

void AdsErrorPopup::OnOkButtonClicked() {
    if (popup)
        popup->SetActive(false);
    if (setTouchGesturesEnabled)
        setTouchGesturesEnabled(true);
    // A press while nothing is showing must not overwrite the current time scale with an old saved
    // one.
    if (showing_) {
        showing_ = false;
        engine::Time::setTimeScale(replacedTimeScale_);
    }
}

void AdsErrorPopup::ShowLoading(bool isShow) {
    if (LoadingCanvas)
        LoadingCanvas->SetActive(isShow);
}
