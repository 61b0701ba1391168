#pragma once
// The settings window: the sound and vibration switches (the shown half of each
// pair is the state, tapping it switches to the other), rate us (the store page
// of the ratings record), the privacy options of the consent platform, and Back.
// Opened by the hub's OpenSettings from home and from the decider tools.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <string>

namespace engine::ui {
class Button;
}
class RatingsInfo;

namespace Brimo {

class UIManagerBrimo;

class SettingsPanel : public engine::Component {
public:
    engine::Handle<engine::Object> audioOn, audioOff, vibrateOn, vibrateOff;
    engine::Handle<engine::ui::Button> rateUsBtn, backBtn, PrivacyPolicyBtn;
    // The store and mail addresses of the rating prompts: where rate us leads.
    engine::Handle<::RatingsInfo> ratingsInfo;

    // Shows the panel (the hub's OpenSettings).
    void Open();
    void SetAudio(bool enable);
    void SetVibrate(bool enable);
    void OnClick_RateUs_Btn();
    void OnClick_Back_Btn();
    // The consent platform's privacy options through the persistent consent
    // gate: the loading scene is long gone once home shows.
    void OnClick_PrivacyPolicy_Btn();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Build();
    void ShowPairs();

    engine::Handle<UIManagerBrimo> hub_;
};

} // namespace Brimo
