#pragma once
// Keeps a collapsible banner at the bottom of the screen by requesting a fresh one
// every `timeDelay` seconds of scaled time while the advertising facade wants it.
#include "foundation/utils/mono_singleton.h"
#include "services/ads/configure_ads.h"

#include "engine/core/event.h"

#include <string>
#include <vector>

namespace platform {
class AdsSdk;
}

class CollapsibleBannerAds : public MonoSingleton<CollapsibleBannerAds> {
public:
    std::string AndroidKey; // from the ads record
    std::string adUnitId;
    float timeDelay = 15.0f;

    // The SDK must outlive this component.
    void Configure(platform::AdsSdk* sdk, const Tools::ConfigureAds& config);

    void Init();
    // Starts the reload loop unless it runs already (the first request goes out at once).
    void TryToShowNewCollapsibleBannerAds();
    void HideBannerAds();
    void CreateBannerView();
    void DestroyBannerView();
    // Debug lines for this banner's events (loaded, paid, impression, closed).
    void ListenToAdEvents();
    bool IsReloading() const;

    void OnDestroy() override;

private:
    platform::AdsSdk* sdk_ = nullptr;
    std::string viewUnit_; // unit id of the view on screen, empty when none
    std::vector<engine::Connection> events_;
};
