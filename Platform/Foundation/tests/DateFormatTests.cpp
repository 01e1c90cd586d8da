/*
 * Checks the exact text that DateFormat and DurationFormat produce for fixed inputs. Tables pair a
 * configured format with its expected reading and a single loop runs through each, while separate
 * checks cover time zones, a calendar and ISO 8601. The localised cases name their locale, and the
 * date cases their zone, so the settings of the machine do not decide the outcome.
 */
#include "Platform/Foundation/DateFormat.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Platform/Foundation/DurationFormat.h"

namespace {

using fnd::Date;
using fnd::DateFormat;
using DateStyle = fnd::DateFormat::DateStyle;
using TimeStyle = fnd::DateFormat::TimeStyle;

const fnd::Locale english("en_US");
const fnd::Locale french("fr_FR");
// Friday 5 January 2024, 15:04:05 UTC.
const Date sample = Date::fromTimeIntervalSince1970(1704467045);

TEST(DateFormatTests, StylesInEnglishAndFrench) {
    struct Case {
        DateFormat format;
        const char* expected;
    };
    const Case cases[] = {
        {DateFormat(DateStyle::abbreviated, TimeStyle::none).locale(english), "Jan 5, 2024"},
        {DateFormat(DateStyle::long_, TimeStyle::none).locale(english), "January 5, 2024"},
        {DateFormat(DateStyle::complete, TimeStyle::none).locale(english), "Friday, January 5, 2024"},
        {DateFormat(DateStyle::numeric, TimeStyle::none).locale(english), "1/5/2024"},
        {DateFormat(DateStyle::none, TimeStyle::shortened).locale(english), "3:04\u202fPM"},
        {DateFormat(DateStyle::none, TimeStyle::standard).locale(english), "3:04:05\u202fPM"},
        {DateFormat(DateStyle::abbreviated, TimeStyle::none).locale(french), "5 janv. 2024"},
        {DateFormat(DateStyle::complete, TimeStyle::none).locale(french), "vendredi 5 janvier 2024"},
        {DateFormat(DateStyle::none, TimeStyle::shortened).locale(french), "15:04"},
        {DateFormat::skeleton("MMM").locale(english), "Jan"},
        {DateFormat::skeleton("EEEE").locale(french), "vendredi"},
    };
    // timeZone() gives a changed copy, so it can be called on these constant rows. The streamed
    // text names the row that failed.
    for (const auto& c : cases) EXPECT_EQ(c.format.timeZone("UTC").format(sample), c.expected) << c.expected;
}

TEST(DateFormatTests, TimeZoneAndCalendarChangeTheReading) {
    // One base format serves the three zones below, since each timeZone() call leaves it
    // unchanged.
    auto time = DateFormat(DateStyle::none, TimeStyle::shortened).locale(french);
    // In January Paris is one hour ahead of UTC and New York five behind, so 15:04 reads as 16:04
    // and 10:04.
    EXPECT_EQ(time.timeZone("Europe/Paris").format(sample), "16:04");
    EXPECT_EQ(time.timeZone("America/New_York").format(sample), "10:04");
    // An unknown zone reads as UTC rather than failing.
    EXPECT_EQ(time.timeZone("Not/AZone").format(sample), "15:04");
    // The Buddhist calendar counts 543 years more, so 2024 becomes 2567 while day and month stay
    // the same.
    auto buddhist = DateFormat(DateStyle::long_, TimeStyle::none).locale(english).calendar("buddhist").timeZone("UTC");
    EXPECT_EQ(buddhist.format(sample), "January 5, 2567 BE");
}

TEST(DateFormatTests, Iso8601IsTheSameInEveryLocale) {
    // An Arabic current locale would show up as other digits or wording if the ISO form depended
    // on it. The override applies to the whole process and is cleared below so that later tests do
    // not inherit it.
    fnd::Locale::overrideCurrent("ar_EG");
    EXPECT_EQ(DateFormat::iso8601().format(sample), "2024-01-05T15:04:05Z");
    fnd::Locale::overrideCurrent(std::nullopt);
    EXPECT_EQ(DateFormat::iso8601().format(Date::fromTimeIntervalSinceReferenceDate(0)), "2001-01-01T00:00:00Z");
}

TEST(DurationFormatTests, ClockLikeReadings) {
    using fnd::DurationFormat;
    using Pattern = fnd::DurationFormat::Pattern;
    struct Case {
        DurationFormat format;
        double seconds;
        const char* expected;
    };
    // Rounding happens before the split into fields, so it can carry: 59.6 becomes 60 seconds and
    // reads 1:00, and 3599 seconds becomes one full hour. The leading field is not wrapped: 4530
    // is 75 × 60 + 30 and reads 75:30. Halves also go to even among fractions, so 65.25 with one
    // digit gives 5,2. NaN reads as zero.
    const Case cases[] = {
        {DurationFormat(Pattern::minuteSecond).locale(english), 65, "1:05"},
        {DurationFormat(Pattern::minuteSecond).locale(english), 0, "0:00"},
        {DurationFormat(Pattern::minuteSecond).locale(english), 4530, "75:30"},
        {DurationFormat(Pattern::minuteSecond).locale(english), 59.6, "1:00"},
        {DurationFormat(Pattern::minuteSecond).locale(english), 2.5, "0:02"},  // halves to even
        {DurationFormat(Pattern::minuteSecond).locale(english), -65, "-1:05"},
        {DurationFormat(Pattern::minuteSecond).locale(english), std::nan(""), "0:00"},
        {DurationFormat(Pattern::minuteSecond).locale(french), 65, "1:05"},
        {DurationFormat(Pattern::hourMinuteSecond).locale(english), 3600, "1:00:00"},
        {DurationFormat(Pattern::hourMinuteSecond).locale(english), 3725, "1:02:05"},
        {DurationFormat(Pattern::hourMinuteSecond).locale(english), 59, "0:00:59"},
        {DurationFormat(Pattern::hourMinute).locale(english), 3599, "1:00"},
        {DurationFormat(Pattern::minuteSecond).fractionalSecondsLength(2).locale(english), 65.5, "1:05.50"},
        {DurationFormat(Pattern::minuteSecond).fractionalSecondsLength(1).locale(french), 65.25, "1:05,2"},
        {DurationFormat(Pattern::minuteSecond).rounding(fnd::RoundingRule::down).locale(english), 65.9, "1:05"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.format.format(c.seconds), c.expected) << c.expected;
    // A chrono duration must be converted to seconds: 61000 ms is 61 s, hence 1:01.
    EXPECT_EQ(DurationFormat(Pattern::minuteSecond).locale(english).format(std::chrono::milliseconds(61000)), "1:01");
}

}  // namespace
