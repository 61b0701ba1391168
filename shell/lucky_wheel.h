#pragma once
// The lucky wheel's state: the spin status, the five-minute wait between free
// spins and the time of the last spin, as observable values on one persistent
// manager; the prizes' authored table; one prize on the wheel. The popup that
// turns the wheel is a view (shell/panels/picker_wheel_popup.h).
#include "foundation/quov/quov_live_data.h"
#include "foundation/quov/quov_mono.h"

#include "engine/core/handle.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RecordReader;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace QuovUIManagerV2 {

// One authored prize.
struct QuovPickerWheelItemInfp {
    std::string NameItem;
    // "coin", "gem" or "star": the picture drawn for it.
    std::string Icon = "coin";
    int Amount = 0;
    glm::vec4 Colour{1, 1, 1, 1};
    const std::string& Title() const { return NameItem; }
};

} // namespace QuovUIManagerV2

// The prizes in wheel order, the spin length and the wait, read from
// "rewards/LuckyWheel". A table the wheel cannot use has a refusal and no prizes.
struct LuckyWheelTable {
    static constexpr const char* kRecord = "rewards/LuckyWheel";
    static constexpr int kMaxPrizes = 24;

    std::vector<QuovUIManagerV2::QuovPickerWheelItemInfp> prizes;
    float RotateTime = 4.0f;
    std::int64_t timeIntervalCountDown = 300;
    std::string refusal;

    static LuckyWheelTable Load();
    // The wait alone, read without a line (the popup's load reports the table).
    static std::int64_t WaitSeconds();
    static LuckyWheelTable FromRecord(const engine::RecordReader& r);
};

// True for a settings key the system keeps for itself (gold, consent, rating,
// daily reward, progress...): a prize may not add to one.
bool IsSystemStoredKey(std::string_view key);

// The prize under the pointer for the wheel's angle z (whole degrees, 0 <= z <
// 360) with n prizes: the i with i*s <= z < (i+1)*s for s = 360 div n, or 0 in
// the remainder integer division leaves at the end of the circle.
int PrizeIndexForAngle(int z, int n);

class QuovLuckyWheelManager : public QuovMono {
public:
    enum class SpinStatus { IDLE = 0, SPINGING = 1, DONE = 2 };

    static constexpr const char* kTimeKey = "TimeUseLuckyWheel";
    // What a fresh install reads as its last spin: long ago, so it can spin at once.
    static constexpr std::int64_t kFreshInstallTime = 86400;

    static QuovLuckyWheelManager* Instance();

    std::int64_t timeIntervalCountDown = 300;
    QuovLiveData<std::int64_t> countDown{"CountDown", nullptr, nullptr};
    QuovLiveData<SpinStatus> SpiningStatus{"SpiningStatus", nullptr,
                                           [](auto&) { return SpinStatus::IDLE; }};
    QuovLiveData<std::int64_t> TimeUseLuckyWheel{"TimeUseLuckyWheel", &SaveTime, &LoadTime};
    // Unix seconds; empty: the wall clock. Tests set their own.
    std::function<std::int64_t()> now;
    // Set by a watched ad spin: the next spin may start during the wait.
    bool adSpinGranted = false;

    std::int64_t Now() const;
    void CheckAndCountDown();
    // Why a spin may not start now (spinning, or the wait runs without an ad
    // spin); empty when it may.
    std::string SpinRefusal();
    // Starts a spin when it may: SPINGING, the ad spin used. False (logged) when not.
    bool BeginSpin();
    bool CountdownRunning() const { return static_cast<bool>(routine_); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void SaveTime(QuovLiveData<std::int64_t>& data);
    static std::int64_t LoadTime(QuovLiveData<std::int64_t>& data);
    engine::Routine CountDownRoutine();

    inline static engine::Handle<QuovLuckyWheelManager> instance_;
    engine::RoutineId routine_{};
    QuovLiveData<std::int64_t>::Handle timeBinding_;
    QuovLiveData<SpinStatus>::Handle statusBinding_;
    bool registered_ = false;
    std::optional<std::int64_t> heldNow_;
};

// One prize on the wheel.
class QuovPickerWheelItem : public engine::Component {
public:
    std::string ItemName;
    int Amount = 0;
    engine::Handle<engine::ui::Image> ItemImage;
    engine::Handle<engine::ui::Text> AmountText;

    void SetItem(const std::string& name, const std::string& icon, int amount);
    // Adds Amount to the integer stored under ItemName (absent counts as 0); a
    // system key is refused with a log line. True when stored.
    bool GetReward() const;
};
