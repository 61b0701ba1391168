#include "services/ads/test_canvas.h"

#include "services/ads/ad_assignment.h"

#include "engine/log/log.h"
#include "engine/ui/selectable.h"

namespace {
AdAssignment* Ads() {
    AdAssignment* ads = AdAssignment::Instance();
    if (!ads)
        engine::Log::Error("TestCanvas: no AdAssignment in the scene");
    return ads;
}
} // namespace

void TestCanvas::Start() {
    if (buttonShowInter)
        buttonShowInter->onClick.Add([] {
            if (AdAssignment* ads = Ads())
                ads->ShowInterstitial("", 10);
        });
    if (buttonShowRewarded)
        buttonShowRewarded->onClick.Add([] {
            if (AdAssignment* ads = Ads())
                ads->ShowRewardedVideo(nullptr, nullptr, "home", 0);
        });
}
