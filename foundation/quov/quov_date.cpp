/*
 * Produces Unix seconds from the clock or from calendar fields, and formats a number of seconds as
 * text, without keeping state.
 */
#include "foundation/quov/quov_date.h"

#include <chrono>

std::int64_t QuovDate::NowTimeInterval() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t QuovDate::TimeInterval(const std::tm& date) {
    using namespace std::chrono;
    // Civil date to days without the C library's local time zone.
    const year_month_day ymd{year{date.tm_year + 1900},
                             month{static_cast<unsigned>(date.tm_mon + 1)},
                             day{static_cast<unsigned>(date.tm_mday)}};
    const std::int64_t days = sys_days{ymd}.time_since_epoch().count();
    return days * 86400 + static_cast<std::int64_t>(date.tm_hour) * 3600 +
           static_cast<std::int64_t>(date.tm_min) * 60 + date.tm_sec;
}

std::string QuovDate::GetDayHouseMinSecondString(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    // Whole minutes less those in the hours: 3725 gives 62 - 60 = 2, hence "1:2:5".
    const std::int64_t minutes = seconds / 60 - hours * 60;
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" +
           std::to_string(seconds % 60);
}
