#pragma once
// Unix time in whole seconds and the hours:minutes:seconds text of the lucky
// wheel's countdown.
#include <chrono>
#include <cstdint>
#include <string>

class QuovDate {
public:
    // Seconds since 1970-01-01 00:00:00 UTC, the fraction cut off.
    static std::int64_t NowTimeInterval();
    // The same count for a date and time read as UTC.
    static std::int64_t TimeInterval(std::chrono::sys_time<std::chrono::microseconds> date);
    // "h:m:s" without leading zeros; hours are not wrapped at 24 (90061 -> "25:1:1").
    static std::string GetDayHouseMinSecondString(std::int64_t seconds);
};

class QuovNumber {
public:
    // Below 1000 as it is; else K, M or B with the quotient rounded to two
    // decimals, ties to even, without trailing zeros (1500 -> "1.5K").
    static std::string FomatCoin(std::int64_t coinCount);
};
