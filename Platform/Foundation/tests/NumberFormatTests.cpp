/*
 * Checks how numbers, percentages and currency amounts become text under fixed English and French
 * locales. A format is built by chained options and applied to a value, and expected strings spell
 * out the narrow and ordinary no-break spaces that French uses. The last test leaves the locale
 * out and switches the current one instead, so it has to undo that override before it ends.
 */
#include "Platform/Foundation/NumberFormat.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using fnd::NumberFormat;
using Notation = fnd::NumberFormat::Notation;

const fnd::Locale english("en_US");
const fnd::Locale french("fr_FR");

TEST(NumberFormatTests, NumbersGroupAndLimitFractionDigits) {
    struct Case {
        NumberFormat format;
        double value;
        const char* expected;
    };
    // Without options a number shows at most six fraction digits, so 0.1234567891 rounds to
    // 0.123457. One fractionLength argument fixes the count and pads, as in 3.00, while two give a
    // minimum and a maximum, so 3.5 stays 3.5 under (0, 2). Significant digits are counted from
    // the first nonzero digit: 0.0123456 keeps 1, 2 and 3.
    const Case cases[] = {
        {NumberFormat::number().locale(english), 1234567.891, "1,234,567.891"},
        {NumberFormat::number().locale(english), 0.1234567891, "0.123457"},
        {NumberFormat::number().grouping(false).locale(english), 1234567.0, "1234567"},
        {NumberFormat::number().fractionLength(2).locale(english), 3.14159, "3.14"},
        {NumberFormat::number().fractionLength(2).locale(english), 3.0, "3.00"},
        {NumberFormat::number().fractionLength(0, 2).locale(english), 3.5, "3.5"},
        {NumberFormat::number().significantDigits(1, 3).locale(english), 0.0123456, "0.0123"},
        {NumberFormat::number().integerLength(3).locale(english), 7.0, "007"},
        {NumberFormat::number().showsPositiveSign(true).locale(english), 5.0, "+5"},
        {NumberFormat::number().locale(french), 1234567.5, "1\u202f234\u202f567,5"},
        {NumberFormat::number().fractionLength(2).locale(french), -0.5, "-0,50"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.format.format(c.value), c.expected) << c.expected;
    EXPECT_EQ(NumberFormat::number().locale(english).format(std::int64_t{-9876543}), "-9,876,543");
}

TEST(NumberFormatTests, RoundingRulesDecideHalves) {
    // With no rule chosen, halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4.
    auto whole = NumberFormat::number().fractionLength(0).locale(english);
    EXPECT_EQ(whole.format(2.5), "2");
    EXPECT_EQ(whole.format(3.5), "4");
    EXPECT_EQ(whole.rounding(fnd::RoundingRule::toNearestOrAwayFromZero).format(2.5), "3");
    EXPECT_EQ(whole.rounding(fnd::RoundingRule::toNearestOrAwayFromZero).format(-2.5), "-3");
    // Negative values tell the rules apart: toward zero takes -2.7 to -2, while down takes -2.1 to
    // -3.
    EXPECT_EQ(whole.rounding(fnd::RoundingRule::towardZero).format(-2.7), "-2");
    EXPECT_EQ(whole.rounding(fnd::RoundingRule::up).format(2.1), "3");
    EXPECT_EQ(whole.rounding(fnd::RoundingRule::down).format(-2.1), "-3");
}

TEST(NumberFormatTests, PercentMultipliesByAHundredWithTheLocalesSpacing) {
    // The fraction limits apply after multiplying by a hundred: 0.125 becomes 12.5 and keeps its
    // digit, while 0.5 becomes 50 with no padding.
    auto percent = NumberFormat::percent().fractionLength(0, 1);
    EXPECT_EQ(percent.locale(english).format(0.125), "12.5%");
    EXPECT_EQ(percent.locale(english).format(0.5), "50%");
    EXPECT_EQ(percent.locale(english).format(1.0), "100%");
    // French puts its own no-break space before the sign.
    std::string frenchText = percent.locale(french).format(0.125);
    // The first four characters are ASCII, so taking four bytes cannot split a character. The
    // space is checked separately below because either no-break space is accepted.
    EXPECT_EQ(frenchText.substr(0, 4), "12,5");
    EXPECT_EQ(frenchText.substr(frenchText.size() - 1), "%");
    EXPECT_TRUE(frenchText.find("\u00a0") != std::string::npos || frenchText.find("\u202f") != std::string::npos)
        << frenchText;
}

TEST(NumberFormatTests, CurrencyAndCompactNotation) {
    // In an American locale the Canadian dollar carries a prefix that sets it apart from the plain
    // dollar sign, and 3.5 is padded to two decimals.
    EXPECT_EQ(NumberFormat::currency("CAD").locale(english).format(3.5), "CA$3.50");
    EXPECT_EQ(NumberFormat::currency("EUR").locale(french).format(1234.5), "1\u202f234,50\u00a0\u20ac");
    EXPECT_EQ(NumberFormat::currency("USD").locale(english).format(-1.0), "-$1.00");
    // The value is scaled first and rounded after: 1234 is 1.234 thousand, and three significant
    // digits leave 1.23K. Below a thousand there is no suffix.
    auto compact = NumberFormat::number().notation(Notation::compactName).significantDigits(1, 3);
    EXPECT_EQ(compact.locale(english).format(1234.0), "1.23K");
    EXPECT_EQ(compact.locale(english).format(1500000.0), "1.5M");
    EXPECT_EQ(compact.locale(english).format(999.0), "999");
    EXPECT_EQ(compact.locale(french).format(1234567.0), "1,23\u00a0M");
}

TEST(NumberFormatTests, NonFiniteValuesDoNotFail) {
    auto number = NumberFormat::number().locale(english);
    EXPECT_EQ(number.format(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(number.format(std::numeric_limits<double>::infinity()), "\u221e");
    EXPECT_EQ(number.format(-std::numeric_limits<double>::infinity()), "-\u221e");
}

TEST(NumberFormatTests, DefaultLocaleFollowsTheCurrentLocale) {
    // The format is built once, before either override, so the changing separator shows that the
    // locale is looked up when formatting and not when building.
    auto number = NumberFormat::number().fractionLength(1);
    fnd::Locale::overrideCurrent("fr_FR");
    EXPECT_EQ(number.format(2.5), "2,5");
    fnd::Locale::overrideCurrent("en_US");
    EXPECT_EQ(number.format(2.5), "2.5");
    // Clears the override, which would otherwise stay in force after this test.
    fnd::Locale::overrideCurrent(std::nullopt);
}

}  // namespace
