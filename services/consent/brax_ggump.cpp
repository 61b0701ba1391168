#include "services/consent/brax_ggump.h"

#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "platform/consent/consent_platform.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(sep);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

std::optional<int> WholeNumber(std::string_view token) {
    if (token.empty() || !std::all_of(token.begin(), token.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || end != token.data() + token.size())
        return std::nullopt;
    return value;
}

} // namespace

void Brax_GGUMP::Configure(platform::ConsentPlatform* platform, engine::Prefs* prefs) {
    platform_ = platform;
    prefs_ = prefs;
}

engine::Prefs& Brax_GGUMP::Store() const {
    return prefs_ ? *prefs_ : engine::Prefs::Shared();
}

std::optional<std::vector<int>> Brax_GGUMP::ConsentedProviders(std::string_view addtlConsent) {
    const auto parts = Split(addtlConsent, '~');
    if (parts.size() < 2 || !WholeNumber(parts[0]))
        return std::nullopt;
    std::vector<int> ids;
    if (parts[1].empty())
        return ids;
    for (std::string_view token : Split(parts[1], '.')) {
        if (auto id = WholeNumber(token))
            ids.push_back(*id);
        else
            return std::nullopt;
    }
    return ids;
}

bool Brax_GGUMP::HasProviderConsent(std::string_view addtlConsent, int providerId) {
    const auto ids = ConsentedProviders(addtlConsent);
    return ids && std::find(ids->begin(), ids->end(), providerId) != ids->end();
}

void Brax_GGUMP::SetMediationConsent() {
    const std::string addtl = Store().GetString(TCF_TL_CONSENT, "");
    if (!addtl.empty() && !ConsentedProviders(addtl))
        engine::Log::Warning("Brax_GGUMP: malformed additional-consent string \"" + addtl +
                             "\"; no mediation consent");
    const bool consent = HasProviderConsent(addtl, kMediationProviderId);
    engine::Log::Info(std::string("Brax_GGUMP: mediation consent ") + (consent ? "1" : "0"));
    if (onSetMediationConsent)
        onSetMediationConsent(consent);
}

void Brax_GGUMP::ShowConsentForm(ConsentCallback onSetMediationConsent_, Callback onInitializeAds_,
                                 Callback onShowTrackingPrompt_) {
    onSetMediationConsent = std::move(onSetMediationConsent_);
    onInitializeAds = std::move(onInitializeAds_);
    onShowTrackingPrompt = std::move(onShowTrackingPrompt_);
    engine::Log::Info("Brax_GGUMP: consent flow started");
    if (flow_)
        StopRoutine(flow_);
    flow_ = StartRoutine(ConsentFlow());
}

engine::Routine Brax_GGUMP::ConsentFlow() {
    // Unscaled: the loading scene stops time while it asks.
    float remaining = kWaitSeconds;
    while (remaining > 0.0f) {
        co_await engine::NextFrame{};
        remaining -= engine::Time::unscaledDeltaTime();
    }
    if (!platform_) {
        engine::Log::Error("Brax_GGUMP: no consent platform; the launch goes on without consent");
        OnConsentInfoUpdated(true);
        co_return;
    }
    if (!Store().HasKey(RESET_CMP)) {
        Store().SetInt(RESET_CMP, 1);
        engine::Log::Info("Brax_GGUMP: consent state reset (once per install)");
        platform_->Reset();
    }
    engine::Log::Info("Brax_GGUMP: requesting a consent-information update");
    platform_->RequestConsentInfoUpdate(
        {}, [self = handleAs<Brax_GGUMP>()](const std::optional<platform::ConsentError>& error) {
            Brax_GGUMP* me = self.get();
            if (!me)
                return;
            if (error)
                engine::Log::Warning("Brax_GGUMP: consent-information update failed: " +
                                     error->message);
            me->OnConsentInfoUpdated(error.has_value());
        });
}

void Brax_GGUMP::OnConsentInfoUpdated(bool failed) {
    if (failed) {
        SetMediationConsent();
        if (onShowTrackingPrompt)
            onShowTrackingPrompt();
        return;
    }
    engine::Log::Info("Brax_GGUMP: showing the consent form if required");
    platform_->LoadAndShowFormIfRequired(
        [self = handleAs<Brax_GGUMP>()](const std::optional<platform::ConsentError>& error) {
            Brax_GGUMP* me = self.get();
            if (!me)
                return;
            if (error)
                engine::Log::Warning("Brax_GGUMP: consent form error: " + error->message);
            else
                engine::Log::Info("Brax_GGUMP: consent form dismissed");
            me->SetMediationConsent();
            if (me->onShowTrackingPrompt)
                me->onShowTrackingPrompt();
            if (!error && me->platform_ && me->platform_->CanRequestAds() && me->onInitializeAds)
                me->onInitializeAds();
        });
}

bool Brax_GGUMP::RequirePrivacyOptionsForm() {
    const Brax_GGUMP* gate = Instance();
    return gate && gate->platform_ &&
           gate->platform_->PrivacyOptionsRequirementStatus() ==
               platform::PrivacyOptionsRequirement::Required;
}

void Brax_GGUMP::ShowPrivacyOptionsForm() {
    Brax_GGUMP* gate = Instance();
    if (!gate || !gate->platform_) {
        engine::Log::Warning("Brax_GGUMP: no consent platform for the privacy options");
        return;
    }
    engine::Log::Info("Brax_GGUMP: showing the privacy-options form");
    gate->platform_->ShowPrivacyOptionsForm([](const std::optional<platform::ConsentError>&) {});
}
