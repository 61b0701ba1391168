/*
 * Shows the revive offer in near-frozen time and ends it in one of two ways. The hub's event calls
 * ShowPopupRevivalBotMode, which slows time, hides Close and starts the pulse and the delayed
 * Close. OnClickRevival leads through a rewarded video to OnRevivalSuccess, while OnClickClose
 * reports the end of the match; both hide the popup, stop the pulse and set the time scale to 1.
 * The hub's events are held as raw pointers, so they are used only while hubAlive_ still resolves.
 */
#include "services/revive/revival_bot_mode.h"

#include "services/ads/ad_assignment.h"
#include "services/analytics/quov_firebase_log.h"
#include "services/common/ui_look.h"
#include "services/notices/noti_for_inter_ads.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"

// Popup is set to the dialog's root, so switching that one object shows or hides the whole offer.
void RevivalBotMode::Build() {
    using namespace engine::ui;
    RectOf(object()).Stretch();
    services::look::Dialog d = services::look::MakeDialog(object(), "Popup", {900, 760});
    Text* text = MakeText(d.box, "TextPopup", "", 54.0f);
    services::look::Place(text, {0, 200}, {800, 260});
    Button* revive =
        MakeButton(d.box, "ButtonRevival", "Revive", {520, 160}, services::look::kGreen);
    services::look::Place(revive, {0, -40}, {520, 160});
    Button* close = MakeButton(d.box, "ButtonClose", "Close", {360, 120}, services::look::kGrey);
    services::look::Place(close, {0, -250}, {360, 120});
    Popup = d.root->handle();
    TextPopup = text->handleAs<Text>();
    ButtonRevival = revive->handleAs<Button>();
    ButtonClose = close->handleAs<Button>();
}

void RevivalBotMode::Awake() {
    // An authored Popup suppresses Build entirely, which is why each button and the text is
    // checked for null wherever it is used.
    if (!Popup)
        Build();
    if (ButtonRevival)
        ButtonRevival->onClick.Add(this, &RevivalBotMode::OnClickRevival);
    if (ButtonClose)
        ButtonClose->onClick.Add(this, &RevivalBotMode::OnClickClose);
    if (!notiForInterAds)
        if (auto* noti = world().FindObjectOfType<NotiForInterAds>(true))
            notiForInterAds = noti->handleAs<NotiForInterAds>();
}

void RevivalBotMode::Connect(RevivalShowPopupEvent& showPopup, RevivalCompletedEvent& completed,
                             engine::Handle<engine::Component> hubAlive) {
    // Must come before the new pointers are stored, because it unsubscribes through the old ones.
    // Connecting twice therefore leaves a single subscription.
    Disconnect();
    showPopup_ = &showPopup;
    completed_ = &completed;
    hubAlive_ = hubAlive;
    showPopup.Add(this, &RevivalBotMode::ShowPopupRevivalBotMode);
}

// Only our own handler goes: the games' revive handlers are theirs to remove.
void RevivalBotMode::Disconnect() {
    // The event lives in the hub, so the handle is tested before the pointer is followed.
    if (showPopup_ && hubAlive_)
        showPopup_->Remove(this, &RevivalBotMode::ShowPopupRevivalBotMode);
    showPopup_ = nullptr;
    completed_ = nullptr;
}

void RevivalBotMode::OnDestroy() {
    Disconnect();
    StopPulse();
    if (ButtonRevival)
        ButtonRevival->onClick.RemoveAll(this);
    if (ButtonClose)
        ButtonClose->onClick.RemoveAll(this);
}

bool RevivalBotMode::IsShowing() const {
    return Popup && Popup->activeSelf();
}

bool RevivalBotMode::CloseShown() const {
    return IsShowing() && ButtonClose && ButtonClose->object().activeSelf();
}

std::string RevivalBotMode::OfferText() const {
    return TextPopup ? TextPopup->text : std::string();
}

// The pulse loops without end and can be cut off at any size, so the scale is put back to 1 after
// the tween is killed.
void RevivalBotMode::StopPulse() {
    if (ButtonRevival) {
        engine::KillTweens(ButtonRevival->object());
        ButtonRevival->transform().setLocalScale(glm::vec3(1.0f));
    }
}

// The wait counts scaled time: with a time scale of 0.01, the 0.04 passed in lasts about 4 real
// seconds.
engine::Routine RevivalBotMode::ShowCloseLater(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (ButtonClose)
        ButtonClose->object().SetActive(true);
}

void RevivalBotMode::ShowPopupRevivalBotMode(const std::string& text) {
    // Games raise the offer on every frame their losing condition holds.
    if (IsShowing()) {
        engine::Log::Info("RevivalBotMode: the offer is already up; request ignored");
        return;
    }
    // Looked up again because the object may not have existed yet when Awake ran.
    if (!notiForInterAds)
        if (auto* noti = world().FindObjectOfType<NotiForInterAds>(true))
            notiForInterAds = noti->handleAs<NotiForInterAds>();
    if (notiForInterAds)
        notiForInterAds->DisableAllNoti();

    engine::Time::setTimeScale(timeScaleWhenShowingPopup);
    if (TextPopup)
        TextPopup->text = text;
    // Close may still be active from the previous offer, so it is hidden before the popup appears.
    if (ButtonClose)
        ButtonClose->object().SetActive(false);
    if (Popup)
        Popup->SetActive(true);

    // Both timings scale with the slow motion: 4 s and 1 s of real time at 0.01.
    if (closeRoutine_)
        StopRoutine(closeRoutine_);
    // The previous wait is stopped first: a quick revive can leave it pending, and it would then
    // show Close too early in this offer.
    closeRoutine_ = StartRoutine(ShowCloseLater(timeScaleWhenShowingPopup * 4.0f));
    StopPulse();
    if (ButtonRevival) {
        engine::Tween pulse =
            engine::DOScale(ButtonRevival->transform(), 1.2f, timeScaleWhenShowingPopup);
        // -1 repeats without limit, and Yoyo runs from 1 to 1.2 and back. BindTo ties the tween to
        // the button's object.
        pulse.SetLoops(-1, engine::LoopType::Yoyo);
        engine::BindTo(pulse, ButtonRevival->object());
    }
}

void RevivalBotMode::OnClickRevival() {
    AdAssignment* ads = AdAssignment::Instance();
    if (!ads) {
        engine::Log::Warning("RevivalBotMode: no advertising facade; revive unavailable");
        return;
    }
    // The popup and the slow motion stay until the reward callback runs. It goes through a handle
    // because this component may be destroyed during the video.
    ads->ShowRewardedVideo(
        [self = handleAs<RevivalBotMode>()] {
            if (RevivalBotMode* me = self.get())
                me->OnRevivalSuccess();
        },
        nullptr, "home", 0);
}

void RevivalBotMode::OnRevivalSuccess() {
    if (QuovFirebaseLog* log = QuovFirebaseLog::Instance()) {
        // The revive event is logged only when a provider is wired and returns a game; the revive
        // itself goes on regardless.
        if (auto game = currentGame ? currentGame() : std::nullopt)
            log->LogREVIVE(game->name, game->pvsP, game->botState, !game->hasBot);
    }
    // Raised while the popup is still active, so an offer requested from inside the revive handler
    // is ignored by the IsShowing check.
    if (completed_ && hubAlive_)
        completed_->Invoke();
    if (Popup)
        Popup->SetActive(false);
    StopPulse();
    engine::Time::setTimeScale(1.0f);
}

void RevivalBotMode::OnClickClose() {
    if (Popup)
        Popup->SetActive(false);
    StopPulse();
    if (endModeGame)
        endModeGame(GamePlayer::P2);
    else
        engine::Log::Warning("RevivalBotMode: no end-of-match hook wired");
    // Restored after the hook, which therefore still runs in slow motion.
    engine::Time::setTimeScale(1.0f);
}
