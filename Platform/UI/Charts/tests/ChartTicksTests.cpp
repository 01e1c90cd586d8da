/*
 * Checks how axis ticks are chosen and labelled for numbers and for dates. Numeric cases give a
 * range and a desired count and compare the values, the outer bounds and the number of decimals.
 * Date cases build their instants with `utc` and pass the calendar explicitly, so the results do
 * not depend on the time zone of the machine.
 */
#include "Platform/UI/Charts/ChartTicks.h"

#include <ctime>

#include <gtest/gtest.h>

namespace {

// `month` counts from 1, while `std::tm` counts months from 0 and years from 1900. `timegm` reads
// the fields as UTC, where `mktime` would apply the local zone.
fnd::Date utc(int year, int month, int day, int hour = 0) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    return fnd::Date::fromTimeIntervalSince1970(double(timegm(&fields)));
}

}  // namespace

TEST(ChartTicksTests, NumbersRoundToStepsOfOneTwoTwoAndAHalfOrFive) {
    struct Case {
        double minimum, maximum;
        int desired;
        std::vector<double> values;
        int fractionDigits;
    };
    // `desired` is a limit on the intervals in these cases, not an exact count. From -3 to 7 with
    // 5 desired, a step of 2 would need six intervals (-4 to 8), so 2.5 is taken with five (-5 to
    // 7.5).
    const Case cases[] = {
        {0, 70, 4, {0, 20, 40, 60, 80}, 0},
        {3, 68, 5, {0, 20, 40, 60, 80}, 0},
        {0, 1, 5, {0, 0.2, 0.4, 0.6, 0.8, 1}, 1},
        {-3, 7, 5, {-5, -2.5, 0, 2.5, 5, 7.5}, 1},
        {0, 10, 4, {0, 2.5, 5, 7.5, 10}, 1},
        {68, 3, 5, {0, 20, 40, 60, 80}, 0},       // bounds in either order
        {5, 5, 5, {4.5, 4.75, 5, 5.25, 5.5}, 2},  // an empty range widens around its value
        {0, 0, 5, {0, 0.2, 0.4, 0.6, 0.8, 1}, 1},
        {NAN, 4, 5, {0, 0.2, 0.4, 0.6, 0.8, 1}, 1},
        {1000, 1010, 5, {1000, 1002, 1004, 1006, 1008, 1010}, 0},
    };
    for (const Case& c : cases) {
        const ui::NumericTicks ticks = ui::NumericTicks::make(c.minimum, c.maximum, c.desired);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(ticks.values.size(), c.values.size()) << c.minimum << " ... " << c.maximum;
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_NEAR(ticks.values[i], c.values[i], 1e-9);
        EXPECT_EQ(ticks.fractionDigits, c.fractionDigits);
        EXPECT_DOUBLE_EQ(ticks.lower, c.values.front());
        EXPECT_DOUBLE_EQ(ticks.upper, c.values.back());
    }
}

TEST(ChartTicksTests, NumberLabelsFollowTheLocaleAndTheStep) {
    const ui::NumericTicks thousands = ui::NumericTicks::make(0, 4000, 4);
    EXPECT_EQ(thousands.label(2000, fnd::Locale("en_US")), "2,000");
    EXPECT_EQ(thousands.label(2000, fnd::Locale("fr_FR")), "2\u202F000");
    const ui::NumericTicks quarters = ui::NumericTicks::make(0, 1, 4);
    EXPECT_EQ(quarters.label(0.25, fnd::Locale("en_US")), "0.25");
    // The step of 0.25 sets two decimals for the whole axis, so 0.5 is padded to match its
    // neighbours.
    EXPECT_EQ(quarters.label(0.5, fnd::Locale("fr_FR")), "0,50");
    const ui::NumericTicks millions = ui::NumericTicks::make(0, 4e6, 4);
    EXPECT_EQ(millions.label(2e6, fnd::Locale("en_US")), "2M");
}

TEST(ChartTicksTests, DatesTickAtWholeCalendarUnits) {
    const fnd::Calendar calendar("gregorian", "UTC");
    const ui::DateTicks months = ui::DateTicks::make(utc(2024, 1, 15), utc(2024, 6, 20), 6, calendar);
    EXPECT_EQ(months.unit, fnd::CalendarUnit::month);
    ASSERT_EQ(months.values.size(), 5u);  // Feb 1 to Jun 1: ticks stay within the range
    EXPECT_EQ(months.values.front(), utc(2024, 2, 1));
    EXPECT_EQ(months.label(0, fnd::Locale("en_US"), calendar), "Feb 2024");
    // Only the first label here carries the year; the next one in the same year leaves it out.
    EXPECT_EQ(months.label(1, fnd::Locale("en_US"), calendar), "Mar");
    EXPECT_EQ(months.label(1, fnd::Locale("fr_FR"), calendar), "mars");

    // Twelve hours in about five parts is 2.4 hours each, which becomes a step of 3.
    const ui::DateTicks hours = ui::DateTicks::make(utc(2024, 3, 5, 1), utc(2024, 3, 5, 13), 5, calendar);
    EXPECT_EQ(hours.unit, fnd::CalendarUnit::hour);
    EXPECT_EQ(hours.step, 3);
    ASSERT_FALSE(hours.values.empty());
    EXPECT_EQ(hours.values.front(), utc(2024, 3, 5, 3));  // aligned to multiples of the step

    const ui::DateTicks years = ui::DateTicks::make(utc(2001, 1, 1), utc(2024, 1, 1), 5, calendar);
    EXPECT_EQ(years.unit, fnd::CalendarUnit::year);
    EXPECT_EQ(years.step, 5);
    // Ticks fall on multiples of 5 years, so the first one after 2001 is 2005.
    EXPECT_EQ(years.label(0, fnd::Locale("en_US"), calendar), "2005");
}

TEST(ChartTicksTests, DaysFollowTheTimeZoneAcrossADaylightSavingChange) {
    const fnd::Calendar paris("gregorian", "Europe/Paris");
    const fnd::Date start = paris.startOfDay(utc(2024, 3, 30, 12));
    // Because one of these days is an hour short, 3 * 86400 seconds end at 01:00 on 2 April, local
    // time. `values[1]` is 31 March and `values[2]` is 1 April.
    const ui::DateTicks days = ui::DateTicks::make(start, start.addingTimeInterval(3 * 86400), 4, paris);
    ASSERT_GE(days.values.size(), 3u);
    // 31 March 2024 lasts 23 hours in Paris; every tick is still a local midnight.
    EXPECT_DOUBLE_EQ(days.values[2].timeIntervalSince(days.values[1]), 23 * 3600.0);
    // Ticks spaced by a fixed 86400 seconds would land on 01:00 after the change.
    for (fnd::Date tick : days.values) EXPECT_EQ(paris.components(tick).hour, 0);
}
