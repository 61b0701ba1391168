#pragma once
// The advertising SDK with its mediation, as the services see it. Every callback
// and completion runs on the main thread in a later frame; none runs twice.
#include "platform/ads/ad_types.h"

#include <array>
#include <functional>
#include <string>

namespace platform {

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    // Starts the SDK; `done` runs once per call. Loads before the first successful
    // completion fail with NotInitialized.
    virtual void Initialize(const AdsInitOptions& options,
                            std::function<void(const AdsInitResult&)> done) = 0;
    virtual bool Initialized() const = 0;
    // Passed through to ad requests made from now on.
    virtual void SetConsent(bool consent) = 0;
    virtual void SetTestMode(bool test_mode) = 0;

    // Full-screen formats: one ad per format. A load while one is pending is
    // ignored (the pending one reports); a load while one is ready reports loaded.
    virtual void Load(AdFormat format, const std::string& unit_id) = 0;
    virtual bool IsLoaded(AdFormat format) const = 0;
    // Shows the loaded ad. A loaded ad is used up by the show, also when it then
    // fails to present; NotReady and AlreadyShowing leave a loaded ad in place.
    virtual void Show(AdFormat format, const std::string& placement) = 0;

    // Banner and native views, one per unit id. A loaded view is visible unless
    // hidden; ShowInline/HideInline switch it, DestroyInline drops it silently.
    virtual void LoadInline(const InlineAdRequest& request) = 0;
    virtual void ShowInline(const std::string& unit_id) = 0;
    virtual void HideInline(const std::string& unit_id) = 0;
    virtual void DestroyInline(const std::string& unit_id) = 0;

    // What is on screen now, for the render layer.
    virtual AdScreen Showing() const = 0;
    // Advances the SDK's own clock (ad fill, close button, reward): the app calls
    // it once a frame with unscaled seconds.
    virtual void Update(double dt) = 0;
    // The player's tap on the full-screen ad's close button. False (and nothing
    // happens) while no close button is offered.
    virtual bool Close() = 0;

    AdCallbacks& Events(AdFormat format) { return events_[static_cast<int>(format)]; }
    // Rewarded format: the player has earned the reward.
    engine::Event<const AdInfo&, const AdReward&> reward_earned;
    // False when a full-screen ad takes the screen, true when it gives it back; the
    // app forwards these as application focus loss and regain.
    engine::Event<bool> focus_changed;

protected:
    std::array<AdCallbacks, kAdFormatCount> events_;
};

} // namespace platform
