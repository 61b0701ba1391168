#pragma once
// The timer behind the break interstitials: every INTERSTITIAL_BREAK_INTERVAL
// seconds of scaled time it shows a short notice and then asks the advertising
// facade for a break ad. It stands still at time scale 0 and while a break ad
// is on screen.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

class Jurn_BreakAdsManager : public engine::Component {
public:
    static constexpr float kNoticeSeconds = 1.5f;
    static constexpr int kDefaultInterval = 45;
    static constexpr const char* kNoticeText = "Ad break";

    // The notice; one is built under this object when none is authored.
    engine::Handle<engine::Object> panelBreakAds;
    float interstitialBreakTimer = 0.0f;
    int INTERSTITIAL_BREAK_INTERVAL = kDefaultInterval;
    bool isShowPanelBreakAds = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine BreakRoutine();
};
