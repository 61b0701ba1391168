/*
 * Runs a repeating countdown to a break ad. Update adds up frame time and starts BreakRoutine when
 * the interval is reached; the routine shows the notice, waits, hides it and calls
 * AdAssignment::ShowInterstitialBreak. isShowPanelBreakAds links the two: while it is set, Update
 * does not count.
 */
#include "services/ads/break_ads_manager.h"

#include "services/ads/ad_assignment.h"
#include "services/remote/firebase_init.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"

void Jurn_BreakAdsManager::Awake() {
    if (panelBreakAds)
        return;
    using namespace engine::ui;
    Image* panel = MakePanel(object(), "PanelBreakAds");
    panel->rectTransform().sizeDelta = {760, 220};
    Text* text = MakeText(panel->object(), "Text", kNoticeText, 56.0f);
    text->rectTransform().Stretch(20.0f);
    panel->object().SetActive(false);
    panelBreakAds = panel->object().handle();
}

void Jurn_BreakAdsManager::Start() {
    // Read once here, so a remote value that arrives later does not change the running interval.
    if (const FirebaseInit* remote = FirebaseInit::Instance())
        INTERSTITIAL_BREAK_INTERVAL = remote->interstitial_break_interval;
    // A zero or negative period would ask for an ad every frame.
    if (INTERSTITIAL_BREAK_INTERVAL <= 0) {
        engine::Log::Warning("Jurn_BreakAdsManager: break interval " +
                             std::to_string(INTERSTITIAL_BREAK_INTERVAL) + " s is not positive; " +
                             std::to_string(kDefaultInterval) + " s used");
        INTERSTITIAL_BREAK_INTERVAL = kDefaultInterval;
    }
}

void Jurn_BreakAdsManager::Update() {
    const AdAssignment* ads = AdAssignment::Instance();
    // These conditions pause the countdown without resetting it: 30 s already counted are still
    // there when it resumes.
    if (isShowPanelBreakAds || !ads || !ads->UseBreakAds || !ads->canShowBreakAd)
        return;
    interstitialBreakTimer += engine::Time::deltaTime();
    if (interstitialBreakTimer >= static_cast<float>(INTERSTITIAL_BREAK_INTERVAL)) {
        // Starts again from zero, dropping any overshoot. With an interval of 45 and a 1.5 s
        // notice, the next notice comes about 46.5 s after this one, since the notice time is not
        // counted.
        interstitialBreakTimer = 0.0f;
        StartRoutine(BreakRoutine());
    }
}

// A notice cut off by deactivation must not leave the timer waiting for it.
void Jurn_BreakAdsManager::OnDisable() {
    // A stopped routine never reaches its last line, so the panel and the flag are reset here by
    // hand.
    StopAllRoutines();
    if (panelBreakAds)
        panelBreakAds->SetActive(false);
    isShowPanelBreakAds = false;
}

engine::Routine Jurn_BreakAdsManager::BreakRoutine() {
    if (isShowPanelBreakAds)
        co_return;
    isShowPanelBreakAds = true;
    if (panelBreakAds)
        panelBreakAds->SetActive(true);
    co_await engine::WaitForSeconds{kNoticeSeconds};
    if (panelBreakAds)
        panelBreakAds->SetActive(false);
    if (AdAssignment* ads = AdAssignment::Instance())
        ads->ShowInterstitialBreak();
    // Cleared whether or not an ad was requested, otherwise the countdown would never resume.
    isShowPanelBreakAds = false;
}
