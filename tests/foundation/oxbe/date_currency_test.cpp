#include "foundation/oxbe/date_time.h"
#include "foundation/oxbe/string_utils.h"

#include <gtest/gtest.h>

namespace {

using Oxbe::DateTime;

TEST(OxbeDateTime, SplitsAndSumsSeconds) {
    DateTime d(90061.0);
    EXPECT_EQ(d, DateTime(0, 0, 1, 1, 1, 1));
    EXPECT_EQ(d.TotalSeconds(), 90061.0);
    EXPECT_EQ(d.TotalMinutes(), 90061.0 / 60);
    const double total = 31536000.0 * 2 + 2592000.0 * 3 + 86400.0 * 4 + 3600.0 * 5 + 60 * 6 + 7;
    EXPECT_EQ(DateTime(total), DateTime(2, 3, 4, 5, 6, 7));
    EXPECT_EQ(DateTime(2, 3, 4, 5, 6, 7).TotalSeconds(), total);
    EXPECT_EQ(DateTime(0, 0, 1, 0, 0, 10) - DateTime(0, 0, 0, 0, 0, 20),
              DateTime(0, 0, 0, 23, 59, 50));
    EXPECT_NE(DateTime(0, 0, 1, 0, 0, 0), DateTime(0, 0, 1, 0, 0, 1));
    // The sum wraps as a 32-bit int.
    EXPECT_EQ(DateTime(70, 0, 0, 0, 0, 0).TotalSeconds(), 70.0 * 31536000 - 4294967296.0);
}

TEST(OxbeDateTime, NextDayAndText) {
    EXPECT_EQ(DateTime(0, 0, 0, 23, 59, 59).TimeUntilNextDay(), DateTime(0, 0, 0, 0, 0, 1));
    EXPECT_EQ(DateTime(0, 0, 0, 0, 0, 0).TimeUntilNextDay(), DateTime(0, 0, 0, 24, 0, 0));
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    DateTime march = t;
    EXPECT_EQ(march.ToString(), "5/3/2024/7:8:9");
    std::tm today = t;
    EXPECT_FALSE(march.IsTheDayPassed(today));
    today.tm_mday = 6;
    EXPECT_TRUE(march.IsTheDayPassed(today));
    today.tm_mday = 1; // each field on its own: a later month still counts
    today.tm_mon = 3;
    EXPECT_TRUE(march.IsTheDayPassed(today));
}

TEST(OxbeCurrency, ShortMoneyTexts) {
    const auto& standard = Oxbe::CurrencyFormatter::Standard();
    ASSERT_EQ(standard.size(), 4u);
    EXPECT_EQ(standard[1].output, "K");
    const std::pair<double, const char*> cases[] = {
        {999.4, "999"},      {999.5, "1.0K"},   {1500, "1.500K"},
        {1050, "1.050K"},    {0, "0"},          {-5000, "-5000"},
        {2345678, "2.345M"}, {1000000, "1.0M"}, {999999, "999.999K"},
        {7.5e9, "7.500B"},   {5e12, "5000.0B"},
    };
    for (auto [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Oxbe::String::toCurrency(value, standard), text);
    }
    EXPECT_EQ(Oxbe::String::toCurrency(1500, standard), "1.500K");
    // Through a float: 16,777,217 is not a float and becomes 16,777,216.
    EXPECT_EQ(Oxbe::String::toCurrency(16777217, standard), "16.777M");
    EXPECT_EQ(Oxbe::String::toCurrency(1234.0, {}), "1234");
}

} // namespace
