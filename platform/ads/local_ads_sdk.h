#pragma once
// The offline advertising SDK: every request fills after a short simulated delay
// and shows a labelled placeholder ("Advertisement") that the render layer draws
// from Showing(). A settings file in the data folder can turn fill off or make
// shows fail, e.g. ads_local.json: {"fill": true, "fail_show": false, "fill_delay": 1.0}.
#include "platform/ads/ads_sdk.h"

#include <filesystem>
#include <memory>

namespace platform {

struct LocalAdsSettings {
    bool fill = true;          // false: every load ends in NoFill
    bool fail_show = false;    // true: every show ends in ShowFailed
    double fill_delay = 1.0;   // seconds from load to loaded / no fill
    double close_after = 3.0;  // seconds before a full-screen ad offers its close button
    double reward_after = 5.0; // seconds of a rewarded ad before the reward is earned
};

// Reads the settings file. Missing: defaults. Malformed, or a field of the wrong
// type or out of range: logged, and the default for what it concerns.
LocalAdsSettings LoadLocalAdsSettings(const std::filesystem::path& file);

class LocalAdsSdk final : public AdsSdk {
public:
    // Reads ads_local.json from `data_folder` (empty: the application's data folder).
    explicit LocalAdsSdk(std::filesystem::path data_folder = {});
    ~LocalAdsSdk() override;
    LocalAdsSdk(const LocalAdsSdk&) = delete;
    LocalAdsSdk& operator=(const LocalAdsSdk&) = delete;

    void Initialize(const AdsInitOptions& options,
                    std::function<void(const AdsInitResult&)> done) override;
    bool Initialized() const override;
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
    void Update(double dt) override;
    bool Close() override;

    // Scripting for tests and tools, replacing the file's settings; delays are
    // clamped to 0..3600 s. Applies from the next request or update on.
    void ApplySettings(const LocalAdsSettings& settings);
    const LocalAdsSettings& Settings() const;
    bool Consent() const;
    bool TestMode() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
