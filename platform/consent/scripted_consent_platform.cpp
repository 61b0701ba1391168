/*
 * Plays a consent flow from the script fields: a request records its name, moves `status_` as the
 * script says and posts its completion through Finish. The calls that show a form share Dismiss,
 * which treats the form as answered on the spot. The ad permission and the privacy requirement are
 * read straight from the script and do not follow `status_`.
 */
#include "platform/consent/scripted_consent_platform.h"

#include "engine/storage/prefs.h"
#include "platform/common/completions.h"
#include "platform/consent/additional_consent.h"

namespace platform {

struct ScriptedConsentPlatform::State {
    Completions completions;
};

ScriptedConsentPlatform::ScriptedConsentPlatform(engine::Prefs* prefs)
    : state_(std::make_unique<State>()), prefs_(prefs) {}
ScriptedConsentPlatform::~ScriptedConsentPlatform() = default;

void ScriptedConsentPlatform::Finish(ConsentCompletion done, std::optional<ConsentError> error) {
    state_->completions.Post([done = std::move(done), error] {
        if (done)
            done(error);
    });
}

// The status and the stored string change during the call, before the completion runs. With
// `form_error` set neither changes and the completion gets the error.
void ScriptedConsentPlatform::Dismiss(ConsentCompletion dismissed) {
    if (!form_error) {
        if (prefs_)
            prefs_->SetString(kAdditionalConsentKey, additional_consent);
        status_ = ConsentStatus::Obtained;
    }
    Finish(std::move(dismissed), form_error);
}

void ScriptedConsentPlatform::RequestConsentInfoUpdate(const ConsentRequestParameters&,
                                                       ConsentCompletion done) {
    calls_.push_back("RequestConsentInfoUpdate");
    // A failed update leaves the earlier status in place.
    if (!update_error)
        status_ = status_after_update;
    Finish(std::move(done), update_error);
}

void ScriptedConsentPlatform::LoadForm(ConsentCompletion done) {
    calls_.push_back("LoadForm");
    Finish(std::move(done), form_error);
}

void ScriptedConsentPlatform::ShowForm(ConsentCompletion dismissed) {
    calls_.push_back("ShowForm");
    Dismiss(std::move(dismissed));
}

void ScriptedConsentPlatform::LoadAndShowFormIfRequired(ConsentCompletion dismissed) {
    calls_.push_back("LoadAndShowFormIfRequired");
    // Unknown also ends here, so without a prior update this reports success and ignores
    // `form_error`.
    if (status_ != ConsentStatus::Required)
        return Finish(std::move(dismissed), std::nullopt);
    Dismiss(std::move(dismissed));
}

void ScriptedConsentPlatform::ShowPrivacyOptionsForm(ConsentCompletion dismissed) {
    calls_.push_back("ShowPrivacyOptionsForm");
    Dismiss(std::move(dismissed));
}

void ScriptedConsentPlatform::Reset() {
    calls_.push_back("Reset");
    // The script fields and the recorded calls survive a reset.
    status_ = ConsentStatus::Unknown;
    if (prefs_)
        prefs_->DeleteKey(kAdditionalConsentKey);
}

} // namespace platform
