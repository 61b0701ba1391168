#pragma once
// Test double of the consent platform: every answer comes from the script below,
// every call is recorded as a line, and completions run in a later frame.
#include "platform/consent/consent_platform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Prefs;
}

namespace platform {

class ScriptedConsentPlatform final : public ConsentPlatform {
public:
    // With `prefs`, a dismissed form writes `additional_consent` under
    // "IABTCF_AddtlConsent" as the real platform does.
    explicit ScriptedConsentPlatform(engine::Prefs* prefs = nullptr);
    ~ScriptedConsentPlatform() override;

    std::optional<ConsentError> update_error;
    std::optional<ConsentError> form_error;
    ConsentStatus status_after_update = ConsentStatus::Required;
    bool can_request_ads = true;
    PrivacyOptionsRequirement privacy_options = PrivacyOptionsRequirement::NotRequired;
    std::string additional_consent = "2~2878~dv.";

    // "RequestConsentInfoUpdate", "LoadForm", "ShowForm", "LoadAndShowFormIfRequired",
    // "ShowPrivacyOptionsForm", "Reset".
    const std::vector<std::string>& Calls() const { return calls_; }

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  ConsentCompletion done) override;
    ConsentStatus Status() const override { return status_; }
    bool FormAvailable() const override { return status_ != ConsentStatus::Unknown; }
    void LoadForm(ConsentCompletion done) override;
    void ShowForm(ConsentCompletion dismissed) override;
    void LoadAndShowFormIfRequired(ConsentCompletion dismissed) override;
    bool CanRequestAds() const override { return can_request_ads; }
    PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const override {
        return privacy_options;
    }
    void ShowPrivacyOptionsForm(ConsentCompletion dismissed) override;
    void Reset() override;

private:
    void Finish(ConsentCompletion done, std::optional<ConsentError> error);
    void Dismiss(ConsentCompletion dismissed);

    struct State;
    std::unique_ptr<State> state_;
    engine::Prefs* prefs_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    std::vector<std::string> calls_;
};

} // namespace platform
