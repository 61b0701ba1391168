#include "services/ads/native_ads.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/ui/graphic.h"
#include "platform/ads/ads_sdk.h"

namespace {

void SetShown(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.get(); obj && obj->activeSelf() != on)
        obj->SetActive(on);
}

} // namespace

void NativeAds::Configure(platform::AdsSdk* sdk, const Tools::ConfigureAds& config) {
    sdk_ = sdk;
    unitID = config.native_unit;
    events_.clear();
    if (!sdk_)
        return;
    platform::AdCallbacks& ev = sdk_->Events(platform::AdFormat::Native);
    events_.push_back(ev.loaded.Connect([this](const platform::AdInfo& info) {
        if (info.unit_id != unitID || !sdk_)
            return;
        for (const platform::InlineAdView& v : sdk_->Showing().inline_ads)
            if (v.info.unit_id == unitID) {
                nativeAd = {v.headline, v.body, false};
                nativeAdLoaded = true;
            }
    }));
    events_.push_back(ev.failed_to_load.Connect(
        [this](const platform::AdInfo& info, const platform::AdError& error) {
            if (info.unit_id != unitID)
                return;
            engine::Log::Error("Native ad failed to load: " + error.message);
            SetShown(nativeAdLoading, true);
            SetShown(nativeAdContainer, false);
        }));
}

void NativeAds::EnabledNativeAds(bool state) {
    SetShown(container, state);
}

void NativeAds::Start() {
    SetShown(container, true);
    InvokeRepeating("RequestNativeAd", 0.0f, kRequestEvery, [this] { RequestNativeAd(); });
}

void NativeAds::RequestNativeAd() {
    if (!sdk_ || unitID.empty()) {
        engine::Log::Warning("NativeAds: no SDK or no native unit id; no request");
        return;
    }
    platform::InlineAdRequest request;
    request.format = platform::AdFormat::Native;
    request.unit_id = unitID;
    sdk_->LoadInline(request);
}

void NativeAds::Update() {
    SetShown(container, true);
    if (!nativeAdLoaded)
        return;
    nativeAdLoaded = false;
    if (engine::ui::Image* icon = adIcon.get(); icon && nativeAd.hasIcon)
        icon->object().SetActive(true);
    if (engine::ui::Text* t = adHeadline.get())
        t->text = nativeAd.headline;
    if (engine::ui::Text* t = adBody.get())
        t->text = nativeAd.body;
    SetShown(nativeAdLoading, false);
    SetShown(nativeAdContainer, true);
}
