/*
 * Tests time spans, the day-change check and the shortening of money amounts. DateTime serves both
 * as a span, split from and summed to seconds with fixed units, and as a calendar point made from
 * a std::tm. The currency tests pass amounts and a rule list to toCurrency and compare the texts.
 * Each table gathers the edges: large sums, dates whose single fields mislead, and amounts at
 * rounding or unit limits.
 */
#include "foundation/oxbe/date_time.h"
#include "foundation/oxbe/string_utils.h"

#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Oxbe::DateTime;

using Oxbe::CalendarTime;

TEST(OxbeDateTime, SecondsSplitAndSumBothWays) {
    struct Case {
        double seconds;
        DateTime parts;
    };
    // Parts run from years down to seconds, with a year of 365 days and a month of 30. 90061 is
    // 86400 + 3600 + 60 + 1, so it gives one of each from days down.
    const Case cases[] = {
        {90061.0, DateTime(0, 0, 1, 1, 1, 1)},
        {31536000.0 * 2 + 2592000.0 * 3 + 86400.0 * 4 + 3600.0 * 5 + 60 * 6 + 7,
         DateTime(2, 3, 4, 5, 6, 7)},
        {0.0, DateTime(0, 0, 0, 0, 0, 0)},
        // Past 68 years a 32-bit sum would wrap negative.
        {70.0 * 31536000, DateTime(70, 0, 0, 0, 0, 0)},
        {200.0 * 31536000 + 59, DateTime(200, 0, 0, 0, 0, 59)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts.ToString());
        EXPECT_EQ(DateTime(c.seconds), c.parts);
        EXPECT_EQ(c.parts.TotalSeconds(), c.seconds);
        EXPECT_EQ(c.parts.TotalMinutes(), c.seconds / 60);
    }
    // The difference borrows across units: 86410 - 20 = 86390 seconds, which is 23:59:50.
    EXPECT_EQ(DateTime(0, 0, 1, 0, 0, 10) - DateTime(0, 0, 0, 0, 0, 20),
              DateTime(0, 0, 0, 23, 59, 50));
    EXPECT_EQ(DateTime(80, 0, 0, 0, 0, 0) - DateTime(10, 0, 0, 0, 0, 0),
              DateTime(70, 0, 0, 0, 0, 0));
    EXPECT_NE(DateTime(0, 0, 1, 0, 0, 0), DateTime(0, 0, 1, 0, 0, 1));
}

TEST(OxbeDateTime, NextDayAndText) {
    EXPECT_EQ(DateTime(0, 0, 0, 23, 59, 59).TimeUntilNextDay(), DateTime(0, 0, 0, 0, 0, 1));
    // Exactly at midnight a full 24 hours remain, not zero.
    EXPECT_EQ(DateTime(0, 0, 0, 0, 0, 0).TimeUntilNextDay(), DateTime(0, 0, 0, 24, 0, 0));
    EXPECT_EQ(DateTime(0, 0, 0, 12, 30, 0).TimeUntilNextDay(), DateTime(0, 0, 0, 11, 30, 0));
    DateTime march = CalendarTime(2024, 3, 5, 7, 8, 9);
    // CalendarTime takes the full year and months from 1, while std::tm counts from 1900 and from
    // 0, so the offsets must cancel out. Fields are written day first and without leading zeros.
    EXPECT_EQ(march.ToString(), "5/3/2024/7:8:9");
}

// The whole date decides, never one field alone.
TEST(OxbeDateTime, DayPassedComparesWholeDates) {
    struct Case {
        std::tm stored, today;
        bool passed;
        const char* why;
    };
    // The hour plays no part, as the first row shows. Rows expecting true include days and months
    // that got smaller, and rows expecting false include a stored date later than today, as after
    // a clock is set back.
    const Case cases[] = {
        {CalendarTime(2024, 3, 5, 7), CalendarTime(2024, 3, 5, 23), false, "same day, later hour"},
        {CalendarTime(2024, 3, 5), CalendarTime(2024, 3, 6), true, "the next day"},
        {CalendarTime(2024, 3, 5), CalendarTime(2024, 4, 1), true, "a later month, a smaller day"},
        {CalendarTime(2023, 12, 31), CalendarTime(2024, 1, 1), true, "new year"},
        {CalendarTime(2023, 6, 20), CalendarTime(2024, 3, 5), true,
         "an earlier year, a later month and day"},
        {CalendarTime(2024, 3, 20), CalendarTime(2024, 4, 5), true,
         "a later month, an earlier day"},
        {CalendarTime(2024, 3, 6), CalendarTime(2024, 3, 5), false, "tomorrow has not passed"},
        {CalendarTime(2024, 4, 1), CalendarTime(2024, 3, 31), false, "next month, a smaller day"},
        {CalendarTime(2025, 1, 1), CalendarTime(2024, 12, 31), false, "next year, smaller fields"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DateTime(c.stored).IsTheDayPassed(c.today), c.passed);
    }
}

TEST(OxbeCurrency, ShortMoneyTexts) {
    const auto& standard = Oxbe::CurrencyFormatter::Standard();
    // Stops the test on a shorter list, because the next line indexes into it.
    ASSERT_EQ(standard.size(), 4u);
    EXPECT_EQ(standard[1].output, "K");
    // The amount is rounded before a unit is chosen, so 999.5 becomes 1000 and reads "1.0K". The
    // fraction has three digits, cut rather than rounded (2345678 gives 2.345M), and shrinks to
    // ".0" when it is zero. Negative amounts are not shortened, and values that are not finite
    // read "0".
    const std::pair<double, const char*> cases[] = {
        {999.4, "999"},
        {999.5, "1.0K"},
        {1500, "1.500K"},
        {1050, "1.050K"},
        {0, "0"},
        {-5000, "-5000"},
        {2345678, "2.345M"},
        {1000000, "1.0M"},
        {999999, "999.999K"},
        {7.5e9, "7.500B"},
        // At and past the largest rule the largest one still reads: no division by zero.
        {1e12, "1000.0B"},
        {5e12, "5000.0B"},
        {1e15, "1000000.0B"},
        {std::numeric_limits<double>::infinity(), "0"},
        {std::nan(""), "0"},
    };
    // Lives to the end of the test, so messages logged for the odd inputs go to the capture.
    engine::LogCapture quiet;
    for (auto [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Oxbe::String::toCurrency(value, standard), text);
    }
    EXPECT_EQ(Oxbe::String::toCurrency(1500, standard), "1.500K");
    // Through a float: 16,777,217 is not a float and becomes 16,777,216.
    EXPECT_EQ(Oxbe::String::toCurrency(16777217, standard), "16.777M");
    // With no rules, or only a rule of zero, no unit applies and the plain number is returned;
    // dividing by that zero must not happen.
    EXPECT_EQ(Oxbe::String::toCurrency(1234.0, {}), "1234");
    EXPECT_EQ(Oxbe::String::toCurrency(5000.0, {{0, "X"}}), "5000") << "a zero rule is unusable";
}

} // namespace
