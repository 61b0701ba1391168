#pragma once
// Unix time in whole seconds and the hours-minutes-seconds text of a wait.
#include <cstdint>
#include <ctime>
#include <string>

class QuovDate {
public:
    // Seconds since 1970-01-01 00:00:00 UTC, the fraction cut off.
    static std::int64_t NowTimeInterval();
    // The same count for a date and time whose clock value is taken as UTC.
    static std::int64_t TimeInterval(const std::tm& date);
    // "H:M:S" in decimal without leading zeros; hours are not wrapped at 24
    // (90061 gives 25:1:1).
    static std::string GetDayHouseMinSecondString(std::int64_t seconds);
};
