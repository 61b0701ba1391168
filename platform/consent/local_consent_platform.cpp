/*
 * Runs the consent flow on top of the settings store: an update unlocks the forms, a form parks
 * its completion in `pending` as the open question, and Answer stores the choice and hands that
 * completion back. Status is not kept but worked out from the stored choice and the `updated`
 * flag, so a choice already in the store counts even before an update. Results go out through
 * Complete, which posts them, so a caller's completion does not run inside the call that caused
 * it.
 */
#include "platform/consent/local_consent_platform.h"

#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "platform/common/completions.h"
#include "platform/consent/additional_consent.h"

#include <utility>

namespace platform {
namespace {
const char* const kChoiceKey = "cmp_consent";

// kNotUpdated also covers ShowForm without a loaded form.
enum ErrorCode { kNotUpdated = 1, kFormShowing = 2, kNotRequired = 3, kResetWhileShowing = 4 };
} // namespace

struct LocalConsentPlatform::Impl {
    Impl(engine::Prefs& p, LocalConsentOptions o) : prefs(p), options(std::move(o)) {}

    engine::Prefs& prefs;
    LocalConsentOptions options;
    bool updated = false;
    bool form_loaded = false;
    ConsentCompletion pending; // set while the question waits
    // Goes away with Impl and drops what is still queued, which is what lets the function posted
    // by Ask hold a plain reference to the platform.
    Completions completions;

    bool ChoiceStored() const { return prefs.HasKey(kChoiceKey); }

    // The error is logged at once, even when `done` is empty and nobody will receive it.
    void Complete(ConsentCompletion done, std::optional<ConsentError> error) {
        if (error)
            engine::Log::Warning("consent: " + error->message);
        completions.Post([done = std::move(done), error] {
            if (done)
                done(error);
        });
    }

    // Makes `dismissed` the one open question. A second form asked for meanwhile gets error 2 and
    // leaves the first question waiting.
    void Ask(ConsentCompletion dismissed, LocalConsentPlatform& self) {
        if (pending) {
            Complete(std::move(dismissed),
                     ConsentError{kFormShowing, "a consent form is already up"});
            return;
        }
        // `pending` doubles as the flag that a question waits, so an empty completion is replaced
        // by one that does nothing. Left empty, QuestionPending would be false and Answer would
        // refuse the player's choice.
        pending = dismissed ? std::move(dismissed) : ConsentCompletion([](const auto&) {});
        engine::Log::Info("consent: asking the player");
        if (options.auto_accept)
            completions.Post([&self] {
                // The question may have been answered or reset between the post and this frame.
                if (self.QuestionPending())
                    self.Answer(true);
            });
    }
};

LocalConsentPlatform::LocalConsentPlatform(engine::Prefs& prefs, LocalConsentOptions options)
    : impl_(std::make_unique<Impl>(prefs, std::move(options))) {}
LocalConsentPlatform::~LocalConsentPlatform() = default;

void LocalConsentPlatform::RequestConsentInfoUpdate(const ConsentRequestParameters&,
                                                    ConsentCompletion done) {
    impl_->updated = true;
    impl_->Complete(std::move(done), std::nullopt);
}

ConsentStatus LocalConsentPlatform::Status() const {
    // Only the key's presence counts, not its value, so a player who declined (0) is Obtained just
    // like one who accepted (1).
    if (impl_->ChoiceStored())
        return ConsentStatus::Obtained;
    return impl_->updated ? ConsentStatus::Required : ConsentStatus::Unknown;
}

bool LocalConsentPlatform::FormAvailable() const {
    return impl_->updated;
}

void LocalConsentPlatform::LoadForm(ConsentCompletion done) {
    if (!impl_->updated) {
        impl_->Complete(std::move(done),
                        ConsentError{kNotUpdated, "consent information not updated"});
        return;
    }
    impl_->form_loaded = true;
    impl_->Complete(std::move(done), std::nullopt);
}

void LocalConsentPlatform::ShowForm(ConsentCompletion dismissed) {
    if (!impl_->form_loaded) {
        impl_->Complete(std::move(dismissed), ConsentError{kNotUpdated, "consent form not loaded"});
        return;
    }
    impl_->Ask(std::move(dismissed), *this);
}

void LocalConsentPlatform::LoadAndShowFormIfRequired(ConsentCompletion dismissed) {
    if (!impl_->updated) {
        impl_->Complete(std::move(dismissed),
                        ConsentError{kNotUpdated, "consent information not updated"});
        return;
    }
    // With a choice stored the player is not asked again; the completion still runs, without an
    // error.
    if (Status() != ConsentStatus::Required) {
        impl_->Complete(std::move(dismissed), std::nullopt);
        return;
    }
    impl_->form_loaded = true;
    impl_->Ask(std::move(dismissed), *this);
}

bool LocalConsentPlatform::CanRequestAds() const {
    const auto s = Status();
    return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

PrivacyOptionsRequirement LocalConsentPlatform::PrivacyOptionsRequirementStatus() const {
    // Stays Required after a choice is stored, so that the player can open the form again and
    // change the answer.
    return impl_->updated ? PrivacyOptionsRequirement::Required
                          : PrivacyOptionsRequirement::Unknown;
}

void LocalConsentPlatform::ShowPrivacyOptionsForm(ConsentCompletion dismissed) {
    if (PrivacyOptionsRequirementStatus() != PrivacyOptionsRequirement::Required) {
        impl_->Complete(std::move(dismissed),
                        ConsentError{kNotRequired, "privacy options are not required"});
        return;
    }
    // Needs no loaded form, and the new answer overwrites the earlier one.
    impl_->Ask(std::move(dismissed), *this);
}

void LocalConsentPlatform::Reset() {
    impl_->prefs.DeleteKey(kChoiceKey);
    impl_->prefs.DeleteKey(kAdditionalConsentKey);
    impl_->updated = false;
    impl_->form_loaded = false;
    // `pending` is emptied before its completion is posted, so a caller told of error 4 can ask a
    // new question straight away once it has updated again.
    if (impl_->pending)
        impl_->Complete(std::exchange(impl_->pending, nullptr),
                        ConsentError{kResetWhileShowing, "consent reset while the form was up"});
    engine::Log::Info("consent: stored state reset");
}

bool LocalConsentPlatform::QuestionPending() const {
    return static_cast<bool>(impl_->pending);
}

bool LocalConsentPlatform::Answer(bool accept) {
    if (!impl_->pending) {
        engine::Log::Warning("consent: answer without a question ignored");
        return false;
    }
    const auto& ids = impl_->options.providers;
    // With providers {2878, 1301}, accepting stores "2~2878.1301~dv." and declining stores
    // "2~~dv.2878.1301".
    impl_->prefs.SetString(kAdditionalConsentKey, accept ? BuildAdditionalConsent(ids, {})
                                                         : BuildAdditionalConsent({}, ids));
    // This key is what turns Status to Obtained. Both values are written before the completion is
    // posted, so the callback can already read them.
    impl_->prefs.SetInt(kChoiceKey, accept ? 1 : 0);
    engine::Log::Info(std::string("consent: player ") + (accept ? "accepted" : "declined"));
    impl_->Complete(std::exchange(impl_->pending, nullptr), std::nullopt);
    return true;
}

} // namespace platform
