#pragma once
// A small native-ad panel (icon, headline, body), requested at start and every
// 20 s; the placeholder shows until an ad arrives and again after a failure. The
// unit id comes from the ads record. No screen of the game places one.
#include "services/ads/configure_ads.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <string>
#include <vector>

namespace platform {
class AdsSdk;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class NativeAds : public engine::Component {
public:
    static constexpr float kRequestEvery = 20.0f;

    struct Ad {
        std::string headline, body;
        bool hasIcon = false;
    };

    std::string unitID;
    engine::Handle<engine::Object> container, nativeAdLoading, nativeAdContainer;
    engine::Handle<engine::ui::Image> adIcon;
    engine::Handle<engine::ui::Text> adHeadline, adBody;
    bool nativeAdLoaded = false;
    Ad nativeAd;

    // The SDK must outlive this component.
    void Configure(platform::AdsSdk* sdk, const Tools::ConfigureAds& config);
    void EnabledNativeAds(bool state);
    void RequestNativeAd();

protected:
    void Start() override;
    void Update() override;

private:
    platform::AdsSdk* sdk_ = nullptr;
    std::vector<engine::Connection> events_;
};
