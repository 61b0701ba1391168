#pragma once
// Year, month, day, hour, minute and second, used as a date and as a duration
// (365-day years, 30-day months).
#include <ctime>
#include <string>

namespace Oxbe {

struct DateTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    DateTime() = default;
    explicit DateTime(double totalSeconds);
    // A calendar date-time (std::tm years from 1900, months from 0).
    DateTime(const std::tm& dateTime); // NOLINT: converts implicitly
    DateTime(int year, int month, int day, int hour, int minute, int second)
        : Year(year), Month(month), Day(day), Hour(hour), Minute(minute), Second(second) {}

    // Summed in 64 bits, so long durations stay exact.
    double TotalSeconds() const;
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHour() const { return TotalSeconds() / 60 / 60; }

    // True when this date (year, month, day; the time ignored) is before today's.
    bool IsTheDayPassed() const;
    bool IsTheDayPassed(const std::tm& now) const;

    DateTime TimeUntilNextDay() const;

    bool operator==(const DateTime&) const = default;
    DateTime operator-(const DateTime& b) const {
        return DateTime(TotalSeconds() - b.TotalSeconds());
    }

    // "Day/Month/Year/Hour:Minute:Second", no zero padding.
    std::string ToString() const;
};

// The std::tm of a calendar date-time given as people write it (months from 1),
// everything else zero.
std::tm CalendarTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace Oxbe
