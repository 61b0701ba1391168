/*
 * Reads and filters the wheel's prize table, times the wait between free spins and pays prizes
 * into the settings store. BeginSpin sets SPINGING; when the status becomes DONE, the manager
 * stores the time in TimeUseLuckyWheel, whose binding recomputes the wait and restarts the
 * countdown that SpinRefusal reads. The reserved key list is applied when the table is read and
 * again when a prize is paid, because prizes and system values share one store.
 */
#include "shell/lucky_wheel.h"

#include "shell/panels/panel_look.h"

#include "foundation/quov/quov_date.h"

#include "engine/assets/record_reader.h"
#include "engine/assets/records.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

// Keys the system keeps in the settings store and the typed save store.
constexpr std::array<std::string_view, 24> kSystemKeys{
    "gdpr",
    "npa",
    "f_reset_cmp",
    "IABTCF_AddtlConsent",
    "RatingsSubmit",
    "MyGold",
    "LanguageSpinWheel",
    "instructionPanel",
    "InstallDays",
    "SectionPlayGameTime",
    "DailyReward",
    "OldDayOpenGame",
    "OldDayOpenGameCount",
    "OldDayOpenGameCountDailyClaimed",
    "Reward_Clamp_DateTime",
    "BattleSnane_CurrentLevelIndex",
    "BattleSnake_PartsCount",
    "TimeUseLuckyWheel",
    "score_p1",
    "score_p2",
    "gold",
    "revieww",
    "sfx_settings",
    "vibrate_settings",
};

// Names other than gem and star draw the coin's circle; IconColour falls back the same way, so a
// new icon needs a case in both and in FromRecord's check.
engine::ui::Sprite IconSprite(const std::string& icon) {
    using engine::ui::Sprite;
    if (icon == "gem")
        return Sprite::Polygon(
            {{0.5f, 0.04f}, {0.96f, 0.62f}, {0.78f, 0.9f}, {0.22f, 0.9f}, {0.04f, 0.62f}});
    if (icon == "star")
        return Brimo::look::StarSprite();
    return Sprite::Circle();
}

glm::vec4 IconColour(const std::string& icon) {
    if (icon == "gem")
        return {0.35f, 0.9f, 0.95f, 1};
    if (icon == "star")
        return {1.0f, 0.95f, 0.55f, 1};
    return {1.0f, 0.78f, 0.2f, 1};
}

} // namespace

// ---- table --------------------------------------------------------------------------

bool IsSystemStoredKey(std::string_view key) {
    // A prefix test: rfind from position 0 matches only at the start. The listed keys must match
    // whole and by case, so "gold" is reserved and "Gold" is not.
    if (key.rfind("CHECKSUM_", 0) == 0)
        return true;
    return std::find(kSystemKeys.begin(), kSystemKeys.end(), key) != kSystemKeys.end();
}

LuckyWheelTable LuckyWheelTable::Load() {
    return FromRecord(engine::RecordReader::Load(kRecord));
}

std::int64_t LuckyWheelTable::WaitSeconds() {
    int wait = 300;
    // A world without the table (a test's own asset root) keeps the default quietly.
    if (engine::Assets::LoadText(std::string(kRecord) + ".json"))
        engine::RecordReader::Load(kRecord).Quiet().Int("timeIntervalCountDown", wait, 1, 86400);
    return wait;
}

LuckyWheelTable LuckyWheelTable::FromRecord(const engine::RecordReader& r) {
    LuckyWheelTable t;
    r.Float("RotateTime", t.RotateTime, engine::Bounds::Between(0.5, 30));
    int wait = static_cast<int>(t.timeIntervalCountDown);
    if (r.Int("timeIntervalCountDown", wait, 1, 86400))
        t.timeIntervalCountDown = wait;
    std::vector<engine::RecordReader> rows;
    r.Children("prizes", rows);
    for (size_t i = 0; i < rows.size(); ++i) {
        const engine::RecordReader& row = rows[i];
        QuovUIManagerV2::QuovPickerWheelItemInfp p;
        if (!row.Name("NameItem", p.NameItem)) {
            r.LeaveOut("prizes", i, "has no NameItem");
            continue;
        }
        if (IsSystemStoredKey(p.NameItem)) {
            r.LeaveOut("prizes", i, "names the system's own stored key '" + p.NameItem + "'");
            continue;
        }
        if (!row.Int("Amount", p.Amount, 1, 1000000)) {
            r.LeaveOut("prizes", i, "has no usable Amount (1 to 1000000)");
            continue;
        }
        row.Text("Icon", p.Icon);
        // A wrong icon costs just the picture: the row is kept as a coin, while a bad name or
        // amount drops it.
        if (p.Icon != "coin" && p.Icon != "gem" && p.Icon != "star") {
            row.Refuse("Icon", "is not coin, gem or star");
            p.Icon = "coin";
        }
        row.Colour("Colour", p.Colour);
        t.prizes.push_back(std::move(p));
    }
    // Counted after the filter: 26 rows with three left out give 23 prizes and no refusal, while
    // 25 usable ones lose the last.
    if (t.prizes.size() > static_cast<size_t>(kMaxPrizes)) {
        r.Refuse("prizes", "holds more than " + std::to_string(kMaxPrizes) + " prizes");
        t.prizes.resize(kMaxPrizes);
    }
    // The table therefore leaves here with either no prizes and a refusal, or 2 to 24 prizes.
    if (t.prizes.size() < 2) {
        t.refusal = std::string(kRecord) + ": the wheel needs at least two usable prizes";
        engine::Log::Error(t.refusal);
        t.prizes.clear();
    }
    return t;
}

// With 7 prizes s is 51: z = 100 gives 1, while 357 to 359 lie past 7 * 51 and give 0, so the
// first prize also gets the remainder. With n over 360, s is 0 and the result is 0.
int PrizeIndexForAngle(int z, int n) {
    if (n <= 0)
        return 0;
    const int s = 360 / n;
    for (int i = 0; i < n; ++i)
        if (i * s <= z && z < (i + 1) * s)
            return i;
    return 0;
}

// ---- manager ------------------------------------------------------------------------

QuovLuckyWheelManager* QuovLuckyWheelManager::Instance() {
    return instance_.get();
}

void QuovLuckyWheelManager::SaveTime(QuovLiveData<std::int64_t>& data) {
    engine::Prefs::Shared().SetString(data.name, std::to_string(data.Get()));
}

// The text must be a whole non-negative number: "12x", "-5" and an empty text are refused. The
// fallback lies one day after the Unix epoch, so by the wall clock its wait ended long ago.
std::int64_t QuovLuckyWheelManager::LoadTime(QuovLiveData<std::int64_t>& data) {
    engine::Prefs& prefs = engine::Prefs::Shared();
    if (!prefs.HasKey(data.name))
        return kFreshInstallTime;
    const std::string text = prefs.GetString(data.name, "");
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
        engine::Log::Warning("QuovLuckyWheelManager: the stored \"" + data.name + "\" '" + text +
                             "' is not a time in seconds; the wheel may spin at once");
        return kFreshInstallTime;
    }
    return value;
}

std::int64_t QuovLuckyWheelManager::Now() const {
    if (heldNow_)
        return *heldNow_;
    return now ? now() : QuovDate::NowTimeInterval();
}

void QuovLuckyWheelManager::Awake() {
    // A second manager destroys its own object and leaves instance_ alone; Start and OnDestroy
    // test for this too, so it binds nothing and does not clear the live one's handle.
    if (QuovLuckyWheelManager* live = instance_.get(); live && live != this) {
        world().Destroy(&object());
        return;
    }
    instance_ = handleAs<QuovLuckyWheelManager>();
    timeIntervalCountDown = LuckyWheelTable::WaitSeconds();
    if (!object().parent())
        world().DontDestroyOnLoad(&object());
}

void QuovLuckyWheelManager::Start() {
    if (instance_.get() != this)
        return;
    registered_ = true;
    timeBinding_ = TimeUseLuckyWheel.Binding([this](const std::int64_t&) { CheckAndCountDown(); });
    statusBinding_ = SpiningStatus.Binding([this](const SpinStatus& s) {
        if (s != SpinStatus::DONE)
            return;
        // One reading of the clock for the stored time and the wait it starts.
        heldNow_ = Now();
        // Set reaches CheckAndCountDown through the binding above, which calls Now() again; with
        // the reading held, the wait is exactly 300 + T - T, where a clock that ticked in between
        // would give 299.
        TimeUseLuckyWheel.Set(*heldNow_, true);
        heldNow_.reset();
    });
}

void QuovLuckyWheelManager::OnDestroy() {
    if (registered_) {
        TimeUseLuckyWheel.UnBinding(timeBinding_);
        SpiningStatus.UnBinding(statusBinding_);
    }
    if (instance_.get() == this)
        instance_.reset();
    QuovMono::OnDestroy();
}

// The wait left is interval + last spin - now. With 300 and a spin at 1000, now 1100 leaves 200,
// now 900 would leave 400 and is cut to 300, and now 1301 returns with countDown untouched.
void QuovLuckyWheelManager::CheckAndCountDown() {
    std::int64_t remaining = timeIntervalCountDown + TimeUseLuckyWheel.Get() - Now();
    if (remaining < 0)
        return;
    // A clock set back never makes the wait longer than one interval.
    remaining = std::min(remaining, timeIntervalCountDown);
    countDown.Set(remaining, true);
    if (routine_)
        StopRoutine(routine_);
    routine_ = StartRoutine(CountDownRoutine());
}

// Each pass takes one off before it waits: from 3 the values are 2, 1 and 0 a second apart, then a
// fourth pass finds 0 and clears routine_, which turns CountdownRunning false.
engine::Routine QuovLuckyWheelManager::CountDownRoutine() {
    for (;;) {
        const std::int64_t left = countDown.Get();
        if (left <= 0) {
            countDown.Set(0, true);
            break;
        }
        countDown.Set(left - 1, true);
        co_await engine::WaitForSeconds{1.0f};
    }
    routine_ = {};
}

std::string QuovLuckyWheelManager::SpinRefusal() {
    // Tested first, so an ad spin lifts the wait but not a turn in progress.
    if (SpiningStatus.Get() == SpinStatus::SPINGING)
        return "the wheel is spinning";
    if (countDown.Get() > 0 && !adSpinGranted)
        return "the next free spin is in " + std::to_string(countDown.Get()) + " s";
    return {};
}

bool QuovLuckyWheelManager::BeginSpin() {
    if (std::string why = SpinRefusal(); !why.empty()) {
        engine::Log::Info("QuovLuckyWheelManager: spin refused: " + why);
        return false;
    }
    // An accepted spin uses up the ad grant even if the wait was already over; a refused spin
    // keeps it.
    adSpinGranted = false;
    SpiningStatus.Set(SpinStatus::SPINGING, true);
    return true;
}

// ---- prize --------------------------------------------------------------------------

void QuovPickerWheelItem::SetItem(const std::string& name, const std::string& icon, int amount) {
    ItemName = name;
    Amount = amount;
    if (engine::ui::Image* i = ItemImage.get()) {
        i->sprite = IconSprite(icon);
        i->color = IconColour(icon);
    }
    if (engine::ui::Text* t = AmountText.get())
        t->text = std::to_string(amount);
}

bool QuovPickerWheelItem::GetReward() const {
    // Checked again because ItemName is public and SetItem takes any name.
    if (ItemName.empty() || IsSystemStoredKey(ItemName)) {
        engine::Log::Warning("QuovPickerWheelItem: the prize '" + ItemName +
                             "' names one of the system's own stored keys; nothing is added");
        return false;
    }
    engine::Prefs& prefs = engine::Prefs::Shared();
    // Added in long long and clamped before storing: 2147483000 + 1000 would overflow an int, and
    // is stored as 2147483647.
    const long long sum = static_cast<long long>(prefs.GetInt(ItemName, 0)) + Amount;
    prefs.SetInt(ItemName, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
    return true;
}
