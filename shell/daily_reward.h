#pragma once
// The daily reward's state: a manager that counts the calendar days the game was
// opened on, the claimed days, and the authored reward table with its own
// once-per-day claim. Everything is kept in the settings store under the keys
// below; the popup that shows it lives in shell/panels/daily_reward_popup.h.
#include "foundation/quov/quov_mono.h"

#include "engine/core/handle.h"

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

using DailyClock = std::function<std::chrono::system_clock::time_point()>;

// One reward day of the authored table.
struct DailyRewardItemData {
    int Day = 0;
    std::string RewardName;
    std::string Icon; // "coin", "gems" or "chest"
    int Amount = 0;
};

class QuovDailyRewardDataSystem {
public:
    static constexpr const char* kRecord = "shell/DailyReward";
    static constexpr const char* kDailyRewardKey = "DailyReward";
    static constexpr const char* kClaimTimeKey = "Reward_Clamp_DateTime";

    std::vector<DailyRewardItemData> DailyRewardsDatas;
    int dayTime = 86400;
    std::unordered_map<int, DailyRewardItemData> hashtable;
    // Why the table cannot be used (empty list, repeated days); empty when it can.
    std::string refusal;
    DailyClock clock = [] { return std::chrono::system_clock::now(); };

    // The authored table; a missing or broken one is logged and refused.
    static QuovDailyRewardDataSystem Load(std::string_view record = kRecord);

    // The entry of reward day `day`; null (logged) for a day the table lacks.
    const DailyRewardItemData* GetRewardItem(int day);
    // At least dayTime seconds since the stored claim time.
    bool CheckReward() const;
    // The next day of the table's own claim, or -1 while it waits or is done.
    int DayReward();
    void SetRewardClampDateTime();

    // ISO 8601 in UTC ("2026-03-07T14:05:00Z").
    static std::string FormatClaimTime(std::chrono::system_clock::time_point t);
    // ISO 8601 (with Z, an offset, or none for local time), whole Unix seconds,
    // and the older "3/7/2026 2:05:00 PM" form; nullopt for anything else.
    static std::optional<std::chrono::system_clock::time_point>
    ParseClaimTime(std::string_view text);
    // The stored claim time; absent counts as now, and so does a text that does
    // not parse (with a log line).
    std::chrono::system_clock::time_point ClaimTime() const;
};

class QuovDailyRewardManager : public QuovMono {
public:
    static constexpr const char* kOpenDayKey = "OldDayOpenGame";
    static constexpr const char* kOpenCountKey = "OldDayOpenGameCount";
    static constexpr const char* kClaimedKey = "OldDayOpenGameCountDailyClaimed";

    static QuovDailyRewardManager* Instance() { return instance_.get(); }

    DailyClock clock = [] { return std::chrono::system_clock::now(); };

    // "2026-03-07 14:05", local time.
    std::string TodayString() const;
    std::string OldDayOpenGame() const;
    void SaveDayOpenGame(const std::string& dayStr);
    // Counted opening days minus one (-1: none yet).
    int OpenGameCount() const;
    void SaveDayOpenGameCount(int count);
    // The highest claimed day (-1: none).
    int OpenGameCountDailyClaimed() const;
    void SaveDayOpenGameCountDailyClaimed(int count);
    // Counts this moment as an opening when its calendar date differs from the
    // stored one's.
    void CountOpening();
    // Forgets the daily reward's own keys (and nothing else of the store).
    void ResetData();

    // Raised after every claim and counted opening.
    engine::Event<> changed;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    inline static engine::Handle<QuovDailyRewardManager> instance_;
};

// How one reward day shows.
enum class DailyState { NotAvailable, Available, Claimed };

// The rule of the popup: with the table's days in order, `claimed` the highest
// claimed day and `openings` the opening count, `index` is claimed when its day
// is at most `claimed`; available when it is the first day above `claimed` and
// fewer days are claimed than were opened; otherwise not yet available.
DailyState DailyStateOf(const std::vector<DailyRewardItemData>& days, std::size_t index,
                        int claimed, int openings);
// Whether any day of `days` can be claimed now.
bool AnyDailyRewardAvailable(const std::vector<DailyRewardItemData>& days, int claimed,
                             int openings);
