#pragma once
// Test double of the advertising SDK: records every call as a line and completes
// what the script says, each completion in a later frame like the real thing.
// Loads complete at the next drain (or wait for FinishLoads while held); a shown
// full-screen ad stays until FinishShow.
#include "platform/ads/ads_sdk.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ScriptedAdsSdk final : public AdsSdk {
public:
    // The script, read when a request is made (or finished, for held loads).
    bool fill = true;
    bool fail_show = false;
    bool hold_loads = false;
    AdsInitResult init_result{true, "scripted"};

    // "Initialize", "SetConsent 1", "Load rewarded <unit>", "Show interstitial <placement>",
    // "LoadInline banner <unit>", "ShowInline <unit>", "HideInline <unit>", "DestroyInline <unit>".
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    // Completes every held load with `fill`.
    void FinishLoads();
    // Makes a format available (or not) without any callback.
    void SetLoaded(AdFormat format, bool loaded);
    // Ends the full-screen ad on screen: for a rewarded ad the reward first when
    // `earn_reward`, then closed. False when nothing is showing.
    bool FinishShow(bool earn_reward);

    ScriptedAdsSdk();
    ~ScriptedAdsSdk() override;

    void Initialize(const AdsInitOptions& options,
                    std::function<void(const AdsInitResult&)> done) override;
    bool Initialized() const override { return initialized_; }
    void SetConsent(bool consent) override;
    void SetTestMode(bool test_mode) override;
    void Load(AdFormat format, const std::string& unit_id) override;
    bool IsLoaded(AdFormat format) const override;
    void Show(AdFormat format, const std::string& placement) override;
    void LoadInline(const InlineAdRequest& request) override;
    void ShowInline(const std::string& unit_id) override;
    void HideInline(const std::string& unit_id) override;
    void DestroyInline(const std::string& unit_id) override;
    AdScreen Showing() const override;
    void Update(double) override {}
    bool Close() override { return FinishShow(false); }

private:
    void Complete(AdInfo info);
    void Post(std::function<void()> fn);

    struct State;
    std::unique_ptr<State> state_;
    std::vector<std::string> calls_;
    bool initialized_ = false;
};

} // namespace platform
