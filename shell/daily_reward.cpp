/*
 * Hands out daily rewards and counts the days on which the game is opened, keeping both in the
 * shared preferences. The data system loads the reward table, measures the wait since the last
 * claim and advances the stored day. The manager counts an opening at start and on focus changes.
 * The functions at the end work out a day's state from the table, the claimed day and the opening
 * count alone, without reading the store. Claim times are written in UTC, while opening days
 * follow the local calendar.
 */
#include "shell/daily_reward.h"

#include "foundation/oxbe/date_time.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/storage/prefs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <set>

namespace {

using SysClock = std::chrono::system_clock;

engine::Prefs& Store() {
    return engine::Prefs::Shared();
}

std::tm LocalOf(SysClock::time_point t) {
    const std::time_t s = SysClock::to_time_t(t);
    std::tm out{};
    localtime_r(&s, &out);
    return out;
}

// "2026-03-07" of a stamp "2026-03-07 14:05" (or of any text: its first ten characters).
std::string_view DatePart(std::string_view stamp) {
    return stamp.substr(0, std::min<std::size_t>(stamp.size(), 10));
}

// A whole number at the front of `s`, which is advanced past it.
bool ReadInt(std::string_view& s, int& out, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t n = 0;
    // Stopping at maxDigits lets fixed-width fields be read one after another. The callers ask for
    // at most nine digits, so the value fits an int.
    while (n < s.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(s[n])))
        ++n;
    // On failure neither the text nor `out` has been changed.
    if (n < minDigits)
        return false;
    std::from_chars(s.data(), s.data() + n, out);
    s.remove_prefix(n);
    return true;
}

// Consumes the character only when it matches, so callers can use it both for required separators
// and for optional ones.
bool Eat(std::string_view& s, char c) {
    if (s.empty() || s.front() != c)
        return false;
    s.remove_prefix(1);
    return true;
}

// Guards the conversions below, which would otherwise roll a field such as hour 25 over into the
// next day. Second 60 is let through as a leap second, and the year must lie between 1 and 9999.
bool ValidFields(const std::tm& t) {
    return t.tm_mon >= 0 && t.tm_mon < 12 && t.tm_mday >= 1 && t.tm_mday <= 31 && t.tm_hour >= 0 &&
           t.tm_hour < 24 && t.tm_min >= 0 && t.tm_min < 60 && t.tm_sec >= 0 && t.tm_sec <= 60 &&
           t.tm_year > -1900 && t.tm_year < 8100;
}

std::optional<SysClock::time_point> FromLocal(std::tm t) {
    if (!ValidFields(t))
        return std::nullopt;
    // A negative value makes mktime work out for itself whether daylight saving applies on that
    // date.
    t.tm_isdst = -1;
    const std::time_t s = std::mktime(&t);
    // mktime reports failure as -1, which is also the second just before the epoch, so that one
    // instant reads as no date.
    if (s == static_cast<std::time_t>(-1))
        return std::nullopt;
    return SysClock::from_time_t(s);
}

std::optional<SysClock::time_point> FromUtc(std::tm t, long offsetSeconds) {
    if (!ValidFields(t))
        return std::nullopt;
    const std::time_t s = timegm(&t);
    // The offset is how far the written time runs ahead of UTC, so it is subtracted: 14:05 at
    // +02:30 has an offset of 9000 seconds and becomes 11:35 UTC.
    return SysClock::from_time_t(s - offsetSeconds);
}

// "2026-03-07T14:05:00", a fraction, then "Z", "+hh:mm", "-hhmm" or nothing (local).
std::optional<SysClock::time_point> ParseIso(std::string_view s) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    if (!ReadInt(s, y, 4, 4) || !Eat(s, '-') || !ReadInt(s, mo, 2, 2) || !Eat(s, '-') ||
        !ReadInt(s, d, 2, 2))
        return std::nullopt;
    if (!Eat(s, 'T') && !Eat(s, ' '))
        return std::nullopt;
    if (!ReadInt(s, h, 2, 2) || !Eat(s, ':') || !ReadInt(s, mi, 2, 2))
        return std::nullopt;
    if (Eat(s, ':') && !ReadInt(s, se, 2, 2))
        return std::nullopt;
    // The fraction must be well formed, but its value is dropped because times are kept to the
    // second.
    if (Eat(s, '.') || Eat(s, ',')) {
        int fraction = 0;
        if (!ReadInt(s, fraction, 1, 9))
            return std::nullopt;
    }
    const std::tm t = Oxbe::CalendarTime(y, mo, d, h, mi, se);
    if (s.empty())
        return FromLocal(t);
    // Nothing may follow the zone letter; trailing text makes the whole stamp unreadable.
    if (Eat(s, 'Z') || Eat(s, 'z'))
        return s.empty() ? FromUtc(t, 0) : std::nullopt;
    // The text cannot be empty here, as that case returned above as local time.
    const char sign = s.front();
    if (sign != '+' && sign != '-')
        return std::nullopt;
    s.remove_prefix(1);
    int oh = 0, om = 0;
    if (!ReadInt(s, oh, 2, 2))
        return std::nullopt;
    // The colon and the minutes are both optional, so "+02", "+0230" and "+02:30" are all
    // accepted.
    Eat(s, ':');
    if (!s.empty() && !ReadInt(s, om, 2, 2))
        return std::nullopt;
    if (!s.empty() || oh > 23 || om > 59)
        return std::nullopt;
    const long offset = (oh * 3600L + om * 60L) * (sign == '-' ? -1 : 1);
    return FromUtc(t, offset);
}

// The older general form: "3/7/2026 2:05:00 PM" or "3/7/2026 14:05:00", local time.
std::optional<SysClock::time_point> ParseGeneral(std::string_view s) {
    int mo = 0, d = 0, y = 0, h = 0, mi = 0, se = 0;
    if (!ReadInt(s, mo, 1, 2) || !Eat(s, '/') || !ReadInt(s, d, 1, 2) || !Eat(s, '/') ||
        !ReadInt(s, y, 4, 4) || !Eat(s, ' ') || !ReadInt(s, h, 1, 2) || !Eat(s, ':') ||
        !ReadInt(s, mi, 2, 2))
        return std::nullopt;
    if (Eat(s, ':') && !ReadInt(s, se, 2, 2))
        return std::nullopt;
    if (Eat(s, ' ')) {
        std::string half(s);
        for (char& c : half)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if ((half != "AM" && half != "PM") || h < 1 || h > 12)
            return std::nullopt;
        // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives
        // 12 and 2 PM gives 14.
        h = h % 12 + (half == "PM" ? 12 : 0);
        s = {};
    }
    if (!s.empty())
        return std::nullopt;
    return FromLocal(Oxbe::CalendarTime(y, mo, d, h, mi, se));
}

} // namespace

// ---- the reward table -------------------------------------------------------------

QuovDailyRewardDataSystem QuovDailyRewardDataSystem::Load(std::string_view record) {
    // Rows that cannot be used are left out one by one and the rest still load. The days kept are
    // unique and ascending, which DailyStateOf relies on to find the next one. A table with no
    // usable day comes back with `refusal` set.
    QuovDailyRewardDataSystem out;
    engine::RecordReader r = engine::RecordReader::Load(record);
    r.Int("dayTime", out.dayTime, 0, 100000000);
    std::vector<engine::RecordReader> rows;
    r.Children("DailyRewardsDatas", rows);
    std::set<int> days;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const engine::RecordReader& row = rows[i];
        DailyRewardItemData d;
        if (!row.valid() || !row.Int("Day", d.Day, 0, 100000)) {
            r.LeaveOut("DailyRewardsDatas", i, "has no whole-number Day");
            continue;
        }
        if (!days.insert(d.Day).second) {
            r.LeaveOut("DailyRewardsDatas", i, "repeats day " + std::to_string(d.Day));
            continue;
        }
        // The day is already in the set, so the last element is the largest day seen including
        // this one. With days 1, 3, 2 the row for 2 meets 3 and is left out, and its day is taken
        // back out of the set.
        if (!days.empty() && d.Day < *days.rbegin()) {
            r.LeaveOut("DailyRewardsDatas", i, "is out of day order");
            days.erase(d.Day);
            continue;
        }
        row.Text("RewardName", d.RewardName);
        row.Text("Icon", d.Icon);
        row.Int("Amount", d.Amount, 0, 1000000);
        out.DailyRewardsDatas.push_back(std::move(d));
    }
    if (out.DailyRewardsDatas.empty()) {
        out.refusal = "the daily reward table " + std::string(record) + " has no reward days";
        engine::Log::Warning(out.refusal);
    }
    return out;
}

const DailyRewardItemData* QuovDailyRewardDataSystem::GetRewardItem(int day) {
    // The lookup is filled on first use. Changes made to DailyRewardsDatas after that are not seen
    // here.
    if (hashtable.empty())
        for (const DailyRewardItemData& d : DailyRewardsDatas)
            hashtable.emplace(d.Day, d);
    // By the day itself: a position would run past the list's end on its last day.
    auto it = hashtable.find(day);
    if (it == hashtable.end()) {
        engine::Log::Warning("QuovDailyRewardDataSystem: no reward for day " + std::to_string(day));
        return nullptr;
    }
    // The pointer leads into this object's own lookup, so it must not be kept longer than the
    // object.
    return &it->second;
}

// Written in UTC with a trailing Z, so a stored claim reads back as the same instant even if the
// device changes its time zone.
std::string QuovDailyRewardDataSystem::FormatClaimTime(SysClock::time_point t) {
    const std::time_t s = SysClock::to_time_t(t);
    std::tm u{};
    gmtime_r(&s, &u);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", u.tm_year + 1900, u.tm_mon + 1,
                  u.tm_mday, u.tm_hour, u.tm_min, u.tm_sec);
    return buf;
}

std::optional<SysClock::time_point>
QuovDailyRewardDataSystem::ParseClaimTime(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    // Text made only of digits is taken as seconds since the epoch, before the date forms are
    // tried. A number too large for the type or above the limit is refused.
    if (std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c) != 0; })) {
        long long seconds = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (ec != std::errc() || p != text.data() + text.size() || seconds > 253402300799LL)
            return std::nullopt;
        return SysClock::from_time_t(static_cast<std::time_t>(seconds));
    }
    // Each parser gets its own copy of the view, so the second starts at the beginning even when
    // the first consumed part of the text.
    if (auto iso = ParseIso(text))
        return iso;
    return ParseGeneral(text);
}

// A missing or unreadable claim time yields the present moment, which makes the wait seen by
// CheckReward about zero.
SysClock::time_point QuovDailyRewardDataSystem::ClaimTime() const {
    const SysClock::time_point now = clock();
    if (!Store().HasKey(kClaimTimeKey))
        return now;
    const std::string text = Store().GetString(kClaimTimeKey);
    if (auto t = ParseClaimTime(text))
        return *t;
    engine::Log::Warning("QuovDailyRewardDataSystem: the claim time \"" + text +
                         "\" does not read as a date; it counts as now");
    return now;
}

bool QuovDailyRewardDataSystem::CheckReward() const {
    const auto waited = std::chrono::duration_cast<std::chrono::seconds>(clock() - ClaimTime());
    // dayTime is in seconds. If the clock was set back to before the claim, the difference is
    // negative and the reward is not yet due.
    return waited.count() >= dayTime;
}

// The stored number is the next day to hand out, and a successful call both returns it and
// advances it. -1 means that the wait is not over or that the table is used up.
int QuovDailyRewardDataSystem::DayReward() {
    int n = Store().GetInt(kDailyRewardKey, 1);
    if (n < 1) {
        // Days count from 1: a lower stored day would be handed out as a day the table lacks.
        engine::Log::Warning("QuovDailyRewardDataSystem: the stored reward day " +
                             std::to_string(n) + " is below the first; day 1 is next");
        n = 1;
    }
    // Day 1 needs no wait because nothing was claimed before it. With seven rows, handing out day
    // 7 stores 8, and 8 <= 7 then fails on later calls.
    if ((n == 1 || CheckReward()) && n <= static_cast<int>(DailyRewardsDatas.size())) {
        SetRewardClampDateTime();
        Store().SetInt(kDailyRewardKey, n + 1);
        return n;
    }
    return -1;
}

void QuovDailyRewardDataSystem::SetRewardClampDateTime() {
    Store().SetString(kClaimTimeKey, FormatClaimTime(clock()));
}

// ---- the opening count -------------------------------------------------------------

void QuovDailyRewardManager::Awake() {
    // A second manager destroys its own object and leaves instance_ with the first. The later
    // callbacks compare against instance_, so a duplicate does not count openings.
    if (QuovDailyRewardManager* first = instance_.get(); first && first != this) {
        world().Destroy(&object());
        return;
    }
    instance_ = handleAs<QuovDailyRewardManager>();
}

void QuovDailyRewardManager::Start() {
    // Starting the game is an opening too; focus changes alone miss a first run
    // that never loses focus.
    if (instance_.get() == this)
        CountOpening();
}

// Gaining and losing focus are treated alike; repeats on the same day are filtered out in
// CountOpening.
void QuovDailyRewardManager::OnApplicationFocus(bool) {
    if (instance_.get() == this)
        CountOpening();
}

void QuovDailyRewardManager::OnDestroy() {
    QuovMono::OnDestroy();
}

std::string QuovDailyRewardManager::TodayString() const {
    const std::tm t = LocalOf(clock());
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min);
    return buf;
}

std::string QuovDailyRewardManager::OldDayOpenGame() const {
    return Store().GetString(kOpenDayKey, "");
}
void QuovDailyRewardManager::SaveDayOpenGame(const std::string& dayStr) {
    Store().SetString(kOpenDayKey, dayStr);
}
int QuovDailyRewardManager::OpenGameCount() const {
    // -1 stands for no opening recorded yet, so the first counted day stores 0.
    return Store().GetInt(kOpenCountKey, -1);
}
void QuovDailyRewardManager::SaveDayOpenGameCount(int count) {
    Store().SetInt(kOpenCountKey, count);
}
int QuovDailyRewardManager::OpenGameCountDailyClaimed() const {
    return Store().GetInt(kClaimedKey, -1);
}
void QuovDailyRewardManager::SaveDayOpenGameCountDailyClaimed(int count) {
    Store().SetInt(kClaimedKey, count);
    changed.Invoke();
}

// Only a difference between the dates matters, not which is later, so a clock moved back to
// another day counts as an opening too.
void QuovDailyRewardManager::CountOpening() {
    const std::string today = TodayString();
    // Once per calendar day: the minute in the stamp is not compared.
    if (DatePart(OldDayOpenGame()) == DatePart(today))
        return;
    SaveDayOpenGame(today);
    // A stored count at the top of its range stays there instead of wrapping negative.
    const int count = std::max(OpenGameCount(), -1);
    SaveDayOpenGameCount(count < std::numeric_limits<int>::max() ? count + 1 : count);
    changed.Invoke();
}

// Today's stamp goes as well, so the next start or focus change counts today again, from 0.
void QuovDailyRewardManager::ResetData() {
    for (const char* key :
         {kOpenDayKey, kOpenCountKey, kClaimedKey, QuovDailyRewardDataSystem::kDailyRewardKey,
          QuovDailyRewardDataSystem::kClaimTimeKey})
        Store().DeleteKey(key);
    changed.Invoke();
}

// ---- the popup's rule ---------------------------------------------------------------

DailyState DailyStateOf(const std::vector<DailyRewardItemData>& days, std::size_t index,
                        int claimed, int openings) {
    // Only the first day after `claimed` can be available, and only while fewer days are claimed
    // than the game was opened on. For days 1 to 7 with 2 claimed, day 3 is available at openings
    // 2, since 2 < 3, but not at openings 1, since 2 < 2 fails.
    if (index >= days.size())
        return DailyState::NotAvailable;
    if (days[index].Day <= claimed)
        return DailyState::Claimed;
    const auto next =
        std::find_if(days.begin(), days.end(),
                     [claimed](const DailyRewardItemData& d) { return d.Day > claimed; });
    const long claimedDays = std::count_if(days.begin(), days.end(),
                                           [claimed](const auto& d) { return d.Day <= claimed; });
    // `openings` counts opening days minus one.
    if (next == days.begin() + static_cast<long>(index) && claimedDays < openings + 1L)
        return DailyState::Available;
    return DailyState::NotAvailable;
}

bool AnyDailyRewardAvailable(const std::vector<DailyRewardItemData>& days, int claimed,
                             int openings) {
    // An empty table runs no iteration and gives false.
    for (std::size_t i = 0; i < days.size(); ++i)
        if (DailyStateOf(days, i, claimed, openings) == DailyState::Available)
            return true;
    return false;
}
