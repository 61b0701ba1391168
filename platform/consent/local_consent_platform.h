#pragma once
// The offline consent platform: asks once with a simple in-game dialog (accept or
// decline) and keeps the answer in the settings store, with the additional-consent
// string under "IABTCF_AddtlConsent" and the choice under "cmp_consent" (1 accepted,
// 0 declined). The dialog is plain state: QuestionPending() while it waits,
// Answer() when the player taps.
#include "platform/consent/consent_platform.h"

#include <memory>
#include <vector>

namespace engine {
class Prefs;
}

namespace platform {

struct LocalConsentOptions {
    // Additional-consent provider ids the dialog asks about (the ads record's
    // consent providers).
    std::vector<int> providers;
    // Answers every question "accept" in the next frame (the headless runner).
    bool auto_accept = false;
};

class LocalConsentPlatform final : public ConsentPlatform {
public:
    LocalConsentPlatform(engine::Prefs& prefs, LocalConsentOptions options);
    ~LocalConsentPlatform() override;
    LocalConsentPlatform(const LocalConsentPlatform&) = delete;
    LocalConsentPlatform& operator=(const LocalConsentPlatform&) = delete;

    // Error 1 for a form asked before an update, 2 for a form asked while one is
    // up, 3 for privacy options that are not required, 4 for a form cut off by Reset.
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  ConsentCompletion done) override;
    ConsentStatus Status() const override;
    bool FormAvailable() const override;
    void LoadForm(ConsentCompletion done) override;
    void ShowForm(ConsentCompletion dismissed) override;
    void LoadAndShowFormIfRequired(ConsentCompletion dismissed) override;
    bool CanRequestAds() const override;
    PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const override;
    void ShowPrivacyOptionsForm(ConsentCompletion dismissed) override;
    void Reset() override;

    // The dialog.
    bool QuestionPending() const;
    // Stores the answer and dismisses the form; false when no question waits.
    bool Answer(bool accept);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
