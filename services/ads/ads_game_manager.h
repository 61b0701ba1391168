#pragma once
// Interstitials kept sparing before a switch-over moment (one call in three) and
// served on every call after it. The moment (UTC) comes from the ads record's
// "SwitchOverDay", "SwitchOverMonth", "SwitchOverYear" and "SwitchOverHour".
#include "foundation/utils/mono_singleton.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

class AdsGameManager : public MonoSingleton<AdsGameManager> {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    int dateInput = 1, monthInput = 1, yearInput = 2026, hourInput = 0;
    std::chrono::system_clock::time_point currentDate{};
    // Calls of ShowAdsInterGame in this run.
    int countAds = 0;
    WallClock clock = [] { return std::chrono::system_clock::now(); };
    // What a request asks of the advertising facade (an empty placement, level 10).
    std::function<void()> requestInterstitial;

    // Reads the switch-over moment; a missing or bad value keeps the one above.
    void LoadSwitchOver(std::string_view record = "config/ads");
    // Whole Unix seconds, in 64 bits (32 would end in 2038).
    std::int64_t CurrentTime() const;
    std::int64_t InputTime() const;
    bool CheckDayToUnlockModes() const;
    void ShowAdsInterGame();

protected:
    void Awake() override;
    void Start() override;
};
