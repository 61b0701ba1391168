#include "foundation/oxbe/date_time.h"

#include "foundation/oxbe/detail/rounding.h"

#include <cmath>
#include <cstdint>
#include <tuple>

namespace Oxbe {
namespace {

constexpr int kYear = 31536000;
constexpr int kMonth = 2592000;
constexpr int kDay = 86400;
constexpr int kHour = 3600;
constexpr int kMinute = 60;

// Sums and products in 64 bits: a 32-bit sum wraps past 68 years and turns a
// long duration negative.
double Cut(double v) {
    return std::trunc(v);
}
int FloorToInt(double v) {
    return detail::ToInt(std::floor(v));
}

} // namespace

std::tm CalendarTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

DateTime::DateTime(double totalSeconds) {
    Year = FloorToInt(totalSeconds / 60 / 60 / 24 / 365);
    double r = Cut(totalSeconds - double(std::int64_t(Year) * kYear));
    Month = FloorToInt(r / 60 / 60 / 24 / 30);
    r = Cut(r - double(std::int64_t(Month) * kMonth));
    Day = FloorToInt(r / 60 / 60 / 24);
    r = Cut(r - double(std::int64_t(Day) * kDay));
    Hour = FloorToInt(r / 60 / 60);
    r = Cut(r - double(std::int64_t(Hour) * kHour));
    Minute = FloorToInt(r / 60);
    r = r - double(std::int64_t(Minute) * kMinute);
    Second = detail::ToInt(std::trunc(r));
}

DateTime::DateTime(const std::tm& t)
    : Year(t.tm_year + 1900), Month(t.tm_mon + 1), Day(t.tm_mday), Hour(t.tm_hour),
      Minute(t.tm_min), Second(t.tm_sec) {}

double DateTime::TotalSeconds() const {
    const std::int64_t sum = std::int64_t(Year) * kYear + std::int64_t(Month) * kMonth +
                             std::int64_t(Day) * kDay + std::int64_t(Hour) * kHour +
                             std::int64_t(Minute) * kMinute + Second;
    return static_cast<double>(sum);
}

bool DateTime::IsTheDayPassed() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return IsTheDayPassed(local);
}

bool DateTime::IsTheDayPassed(const std::tm& now) const {
    // The whole date: 31 December of last year has passed on 1 January, and a
    // later month of an earlier year is still in the past.
    const std::tuple today{now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
    return std::tuple{Year, Month, Day} < today;
}

DateTime DateTime::TimeUntilNextDay() const {
    const std::int64_t s =
        std::int64_t(kDay) - Second - std::int64_t(Minute) * kMinute - std::int64_t(Hour) * kHour;
    return DateTime(0, 0, 0, detail::ToInt(double(s / kHour)),
                    static_cast<int>(s % kHour / kMinute), static_cast<int>(s % kMinute));
}

std::string DateTime::ToString() const {
    return std::to_string(Day) + "/" + std::to_string(Month) + "/" + std::to_string(Year) + "/" +
           std::to_string(Hour) + ":" + std::to_string(Minute) + ":" + std::to_string(Second);
}

} // namespace Oxbe
