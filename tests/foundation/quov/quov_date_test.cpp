// Unix seconds and the wait text of the lucky wheel's button.
#include "foundation/quov/quov_date.h"

#include <gtest/gtest.h>

namespace {

TEST(QuovDate, WaitTextHasNoLeadingZerosAndHoursPastADay) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0:0:0"},   {59, "0:0:59"},  {299, "0:4:59"},
        {300, "0:5:0"}, {3600, "1:0:0"}, {90061, "25:1:1"},
    };
    // 90061 is 25 * 3600 + 60 + 1, so the last case reads 25:1:1.
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(QuovDate::GetDayHouseMinSecondString(seconds), text);
    }
}

TEST(QuovDate, TimeIntervalTakesTheClockAsUtc) {
    std::tm day{};
    day.tm_year = 70;
    day.tm_mday = 2;
    // tm_year counts from 1900 and tm_mon stays 0 for January, so this is 2 January 1970, one day
    // after the epoch: 86400 seconds.
    EXPECT_EQ(QuovDate::TimeInterval(day), 86400);
    std::tm leap{};
    leap.tm_year = 124; // 2024-02-29 12:30:15
    // Months count from 0, so 1 is February.
    leap.tm_mon = 1;
    leap.tm_mday = 29;
    leap.tm_hour = 12;
    leap.tm_min = 30;
    leap.tm_sec = 15;
    EXPECT_EQ(QuovDate::TimeInterval(leap), 1709209815);
    EXPECT_GT(QuovDate::NowTimeInterval(), 1709209815);
}

} // namespace
