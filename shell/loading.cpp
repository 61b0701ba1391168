/*
 * Drives start-up as a chain of routines: the remote configuration's report starts Launch, Launch
 * starts Consent, and Consent leads to OnStartingGame, whose handler StartGame runs LastStep and
 * loads the home scene. Consent takes one of three ways: a stored choice goes straight on, a
 * missing gate goes on without a choice, and otherwise the form's callbacks finish the step. The
 * stored consent key, the global time scale and launched_ are the state these steps share.
 */
#include "shell/loading.h"

#include "engine/app/app_info.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "services/ads/ad_assignment.h"
#include "services/analytics/fb_day.h"
#include "services/analytics/quov_firebase_log.h"
#include "services/consent/brax_ggump.h"
#include "services/remote/firebase_init.h"

namespace {

engine::Handle<Loading>& TheInstance() {
    static engine::Handle<Loading> instance;
    return instance;
}

// The key's presence counts, not its value: a refusal, stored as 1, is a choice too, so the form
// stays away on later launches.
bool ConsentStored() {
    return engine::Prefs::Shared().HasKey(Loading::kConsentKey);
}

} // namespace

Loading* Loading::Instance() {
    return TheInstance().get();
}

void Loading::Awake() {
    TheInstance() = handleAs<Loading>();
}

void Loading::Start() {
    OnStartingGame.Add(this, &Loading::StartGame);
    FirebaseInit* remote = FirebaseInit::Instance();
    if (!remote) {
        // Nothing would ever report: go on with the defaults rather than hang.
        engine::Log::Error("Loading: no remote configuration in this run; going on");
        OnFetchComplete();
        return;
    }
    // Subscribes before asking whether the report was already raised, so neither order is missed;
    // should both reach OnFetchComplete, launched_ lets just the first through.
    remote->OnFetchComplete.Add(this, &Loading::OnFetchComplete);
    fetchSubscribed_ = true;
    // The report comes once per run: a second visit of this scene finds it done.
    if (remote->FetchCompleteRaised())
        OnFetchComplete();
}

void Loading::OnDestroy() {
    OnStartingGame.RemoveAll(this);
    // fetchSubscribed_ stays false when Start found no remote configuration; the instance is
    // looked up again because it may have gone since.
    if (fetchSubscribed_)
        if (FirebaseInit* remote = FirebaseInit::Instance())
            remote->OnFetchComplete.RemoveAll(this);
}

void Loading::OnFetchComplete() {
    if (launched_)
        return;
    launched_ = true;
    StartRoutine(Launch());
}

engine::Routine Loading::Launch() {
    co_await engine::WaitForSeconds{0.2f};
    if (FBDay* day = FBDay::Instance())
        day->SetSectionPlayGameTime(day->SectionPlayGameTime() + 1);
    engine::Log::Info("Loading > Start");
    engine::Application::SetTargetFrameRate(60);
    StartRoutine(Consent());
}

engine::Routine Loading::Consent() {
    co_await engine::WaitForSeconds{0.5f};
    if (!ConsentStored())
        if (FBDay* day = FBDay::Instance())
            day->SetInstallDays(static_cast<int>(CurrentTime::Seconds()));
    if (auto* log = QuovFirebaseLog::Instance())
        log->LogLAUNCHGAME();
    co_await engine::WaitForSeconds{0.5f};
    if (ConsentStored()) {
        engine::Time::setTimeScale(1);
        OnStartingGame.Invoke();
        InitializeAds();
        if (auto* ads = AdAssignment::Instance())
            ads->InitAdMod();
        co_return;
    }
    Brax_GGUMP* gate = Brax_GGUMP::Instance();
    if (!gate) {
        // Without the gate no choice is stored, so the next launch asks again.
        engine::Log::Error("Loading: no consent gate; going on without a consent choice");
        OnStartingGame.Invoke();
        co_return;
    }
    // The world stands still while the consent form is up.
    engine::Time::setTimeScale(0);
    // The form's callbacks may run after this component is gone, so they hold a handle and test it
    // instead of capturing this.
    auto self = handleAs<Loading>();
    gate->ShowConsentForm(
        [self](bool consent) {
            if (Loading* l = self.get()) {
                // 0 stands for yes and 1 for no, the same values the two click handlers store.
                l->StoreChoice(consent ? 0 : 1);
                l->InitializeAds();
            }
        },
        [] {
            if (auto* ads = AdAssignment::Instance())
                ads->InitAdMod();
        },
        [self] {
            if (auto* tracking = AppTracking::Instance())
                tracking->ShowATTPopup();
            // Outside the check on the component: the time scale is global and would stay at 0 if
            // the scene had gone meanwhile.
            engine::Time::setTimeScale(1);
            if (Loading* l = self.get())
                l->OnStartingGame.Invoke();
        });
}

void Loading::InitializeAds() {
    if (auto* ads = AdAssignment::Instance())
        ads->Init();
}

void Loading::StoreChoice(int value) {
    engine::Prefs::Shared().SetInt(kConsentKey, value);
}

void Loading::StartGame() {
    StartRoutine(LastStep());
}

engine::Routine Loading::LastStep() {
    // Single-precision steps, as authored: 26 waits of 0.2 s for the default 5.
    float t = 0;
    // With a maximum of 0 or less the loop is skipped and the home scene loads at once; 0.5 gives
    // three waits, 0.6 s.
    while (t < maxTimeDelayForOpenAds) {
        t += 0.2f;
        co_await engine::WaitForSeconds{0.2f};
    }
    if (engine::Object* popup = GDPR_Popup.get())
        popup->SetActive(false);
    world().LoadScene(kHomeScene);
    if (auto* log = QuovFirebaseLog::Instance())
        log->LogLAUNCHHOME();
}

void Loading::OnUserClickAccept() {
    StoreChoice(0);
    if (engine::Object* popup = GDPR_Popup.get())
        popup->SetActive(false);
    engine::Time::setTimeScale(1);
    OnStartingGame.Invoke();
}

void Loading::OnUserClickCancel() {
    StoreChoice(1);
    if (engine::Object* popup = GDPR_Popup.get())
        popup->SetActive(false);
    engine::Time::setTimeScale(1);
    OnStartingGame.Invoke();
}

void Loading::OnUserClickPrivacyPolicy() {
    if (!privacyPolicyUrl.empty())
        engine::Application::OpenURL(privacyPolicyUrl);
}

// Falls back to the game's own popup where the gate requires no options form; either click handler
// then stores the choice and hides it.
void Loading::ShowPrivacyOptionsForm() {
    if (Brax_GGUMP::RequirePrivacyOptionsForm())
        Brax_GGUMP::ShowPrivacyOptionsForm();
    else
        ShowGDPRPopup();
}

void Loading::ShowGDPRPopup() {
    if (engine::Object* popup = GDPR_Popup.get())
        popup->SetActive(true);
}
