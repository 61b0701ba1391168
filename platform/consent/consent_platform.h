#pragma once
// The advertising SDK's consent platform: consent-information update, consent
// form and privacy-options form. Completions run on the main thread in a later
// frame, once each.
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
enum class PrivacyOptionsRequirement { Unknown, Required, NotRequired };

struct ConsentError {
    int code = 0;
    std::string message;
};

// No error: std::nullopt.
using ConsentCompletion = std::function<void(const std::optional<ConsentError>&)>;

struct ConsentRequestParameters {
    bool tag_for_under_age_of_consent = false;
};

class ConsentPlatform {
public:
    virtual ~ConsentPlatform() = default;

    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          ConsentCompletion done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool FormAvailable() const = 0;

    virtual void LoadForm(ConsentCompletion done) = 0;
    // Shows the loaded form; `dismissed` runs when the player has answered.
    virtual void ShowForm(ConsentCompletion dismissed) = 0;
    // Loads and shows the form when consent is required; otherwise `dismissed`
    // runs without error and without a form.
    virtual void LoadAndShowFormIfRequired(ConsentCompletion dismissed) = 0;

    // Ads may be requested (consent obtained, either answer, or not required).
    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const = 0;
    virtual void ShowPrivacyOptionsForm(ConsentCompletion dismissed) = 0;

    // Forgets the stored consent state.
    virtual void Reset() = 0;
};

} // namespace platform
