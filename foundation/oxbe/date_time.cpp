#include "foundation/oxbe/date_time.h"

#include "foundation/oxbe/detail/rounding.h"

#include <cmath>
#include <cstdint>

namespace Oxbe {
namespace {

constexpr int kYear = 31536000;
constexpr int kMonth = 2592000;
constexpr int kDay = 86400;
constexpr int kHour = 3600;
constexpr int kMinute = 60;

// 32-bit products and sums wrap, as the duration arithmetic always has.
std::int32_t Wrap(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

float Cut(double v) {
    return static_cast<float>(std::trunc(v));
}
int FloorToInt(float v) {
    return detail::ToInt(std::floor(v));
}

} // namespace

DateTime::DateTime(double totalSeconds) {
    Year = FloorToInt(static_cast<float>(totalSeconds / 60 / 60 / 24 / 365));
    float r = Cut(totalSeconds - Wrap(std::int64_t(Year) * kYear));
    Month = FloorToInt(r / 60 / 60 / 24 / 30);
    r = Cut(r - Wrap(std::int64_t(Month) * kMonth));
    Day = FloorToInt(r / 60 / 60 / 24);
    r = Cut(r - Wrap(std::int64_t(Day) * kDay));
    Hour = FloorToInt(r / 60 / 60);
    r = Cut(r - Wrap(std::int64_t(Hour) * kHour));
    Minute = FloorToInt(r / 60);
    r = r - Wrap(std::int64_t(Minute) * kMinute);
    Second = detail::ToInt(std::trunc(r));
}

DateTime::DateTime(const std::tm& t)
    : Year(t.tm_year + 1900), Month(t.tm_mon + 1), Day(t.tm_mday), Hour(t.tm_hour),
      Minute(t.tm_min), Second(t.tm_sec) {}

double DateTime::TotalSeconds() const {
    std::int64_t sum = std::int64_t(Wrap(std::int64_t(Year) * kYear)) +
                       Wrap(std::int64_t(Month) * kMonth) + Wrap(std::int64_t(Day) * kDay) +
                       Wrap(std::int64_t(Hour) * kHour) + Wrap(std::int64_t(Minute) * kMinute) +
                       Second;
    return Wrap(sum);
}

bool DateTime::IsTheDayPassed() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return IsTheDayPassed(local);
}

bool DateTime::IsTheDayPassed(const std::tm& now) const {
    return Day < now.tm_mday || Month < now.tm_mon + 1 || Year < now.tm_year + 1900;
}

DateTime DateTime::TimeUntilNextDay() const {
    int s = Wrap(std::int64_t(kDay) - Second - std::int64_t(Minute) * kMinute -
                 std::int64_t(Hour) * kHour);
    return DateTime(0, 0, 0, s / kHour, s % kHour / kMinute, s % kMinute);
}

std::string DateTime::ToString() const {
    return std::to_string(Day) + "/" + std::to_string(Month) + "/" + std::to_string(Year) + "/" +
           std::to_string(Hour) + ":" + std::to_string(Minute) + ":" + std::to_string(Second);
}

} // namespace Oxbe
