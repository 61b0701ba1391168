#pragma once
// The consent gate of the first launch: after 5 s of unscaled time it resets the
// consent platform once per install, updates the consent information, shows the
// form when required, and hands the outcome to the loading scene through three
// callbacks (mediation consent, initialise the consent-dependent ads, tracking
// prompt and go on).
#include "services/common/single_instance.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Prefs;
}
namespace platform {
class ConsentPlatform;
}

class Brax_GGUMP : public services::LatestInstance<Brax_GGUMP> {
public:
    static constexpr const char* TCF_TL_CONSENT = "IABTCF_AddtlConsent";
    static constexpr const char* IS_CONSENT_VALUE = "2878";
    static constexpr int kMediationProviderId = 2878;
    static constexpr const char* RESET_CMP = "f_reset_cmp";
    static constexpr float kWaitSeconds = 5.0f;

    using ConsentCallback = std::function<void(bool)>;
    using Callback = std::function<void()>;

    // Kept after the flow; a later ShowConsentForm replaces them.
    ConsentCallback onSetMediationConsent;
    Callback onInitializeAds;
    Callback onShowTrackingPrompt;

    // The platform must outlive this component. `prefs` null: the shared store.
    void Configure(platform::ConsentPlatform* platform, engine::Prefs* prefs = nullptr);

    void ShowConsentForm(ConsentCallback onSetMediationConsent, Callback onInitializeAds,
                         Callback onShowTrackingPrompt);

    // Through the current instance; false / nothing without one.
    static bool RequirePrivacyOptionsForm();
    static void ShowPrivacyOptionsForm();

    // The consented provider ids of an additional-consent string ("2~1.2878~dv.33":
    // version, "~", ids joined by "."); nullopt when the text is not of that form.
    static std::optional<std::vector<int>> ConsentedProviders(std::string_view addtlConsent);
    // Whether `providerId` is among the consented ids (an exact id, not a substring).
    static bool HasProviderConsent(std::string_view addtlConsent, int providerId);

    // Reads the stored additional-consent string and reports the mediation consent.
    void SetMediationConsent();

private:
    engine::Routine ConsentFlow();
    void OnConsentInfoUpdated(bool failed);
    engine::Prefs& Store() const;

    platform::ConsentPlatform* platform_ = nullptr;
    engine::Prefs* prefs_ = nullptr;
    engine::RoutineId flow_;
};

// The operating system's tracking-transparency prompt; nothing on this platform.
class AppTracking : public services::LatestInstance<AppTracking> {
public:
    void ShowATTPopup() {}
};
