#include "foundation/quov/quov_date.h"

#include <cmath>
#include <cstdio>

std::int64_t QuovDate::NowTimeInterval() {
    using namespace std::chrono;
    return TimeInterval(time_point_cast<microseconds>(system_clock::now()));
}

std::int64_t QuovDate::TimeInterval(std::chrono::sys_time<std::chrono::microseconds> date) {
    using namespace std::chrono;
    // Toward zero, as a cast of the fractional count would.
    return duration_cast<seconds>(date.time_since_epoch()).count();
}

std::string QuovDate::GetDayHouseMinSecondString(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 - hours * 60;
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" +
           std::to_string(seconds % 60);
}

std::string QuovNumber::FomatCoin(std::int64_t coinCount) {
    if (coinCount < 1000)
        return std::to_string(coinCount);
    std::int64_t divisor = 1000;
    const char* suffix = "K";
    if (coinCount >= 1000000000) {
        divisor = 1000000000;
        suffix = "B";
    } else if (coinCount >= 1000000) {
        divisor = 1000000;
        suffix = "M";
    }
    // Hundredths in whole numbers, so a tie is exact and rounds to the even digit.
    const std::int64_t unit = divisor / 100;
    std::int64_t hundredths = coinCount / unit;
    const std::int64_t rest = coinCount % unit;
    if (rest * 2 > unit || (rest * 2 == unit && hundredths % 2 != 0))
        ++hundredths;
    std::string text = std::to_string(hundredths / 100);
    const std::int64_t cents = hundredths % 100;
    if (cents != 0) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02lld", static_cast<long long>(cents));
        std::string frac(digits);
        if (frac.back() == '0')
            frac.pop_back();
        text += "." + frac;
    }
    return text + suffix;
}
