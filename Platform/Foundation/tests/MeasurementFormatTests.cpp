/*
 * Checks the text produced for measurements and for lists in English and French. Both kinds of
 * formatter are configured by chained calls and then given a value, and the result is compared
 * byte for byte, so the exact kind of space between number and unit matters. Locales are passed
 * explicitly, which keeps the results independent of the machine's settings.
 */
#include "Platform/Foundation/MeasurementFormat.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/ListFormat.h"

namespace {

using fnd::Measurement;
using fnd::MeasurementFormat;
using fnd::Unit;
using Width = fnd::MeasurementFormat::UnitWidth;

const fnd::Locale english("en_US");
const fnd::Locale french("fr_FR");

TEST(MeasurementFormatTests, ShowsTheUnitItHoldsInEachWidth) {
    struct Case {
        MeasurementFormat format;
        Measurement measurement;
        const char* expected;
    };
    // The unit held is the unit shown: 800 meters stays "800 m" and is not turned into 0.8 km, and
    // Celsius stays Celsius under en_US. The wide form picks singular or plural from the value, so
    // 1 gives "kilometer" and 2 gives "kilometers". A number format supplied by the caller decides
    // the digits, so 20 becomes "20.0".
    const Case cases[] = {
        {MeasurementFormat().locale(english), {21.5, Unit::celsius}, "21.5\u00b0C"},
        {MeasurementFormat().locale(french), {21.5, Unit::celsius}, "21,5\u202f\u00b0C"},
        {MeasurementFormat().locale(english), {12, Unit::milligrams}, "12 mg"},
        {MeasurementFormat().locale(english), {3.2, Unit::kilometers}, "3.2 km"},
        {MeasurementFormat().locale(english), {800, Unit::meters}, "800 m"},
        {MeasurementFormat().width(Width::narrow).locale(english), {3.2, Unit::kilometers}, "3.2km"},
        {MeasurementFormat().width(Width::wide).locale(english), {1, Unit::kilometers}, "1 kilometer"},
        {MeasurementFormat().width(Width::wide).locale(english), {2, Unit::kilometers}, "2 kilometers"},
        {MeasurementFormat().width(Width::wide).locale(french), {3.2, Unit::kilometers}, "3,2\u00a0kilom\u00e8tres"},
        {MeasurementFormat().numberFormat(fnd::NumberFormat::number().fractionLength(1)).locale(english),
         {20, Unit::celsius},
         "20.0\u00b0C"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.format.format(c.measurement), c.expected) << c.expected;
}

TEST(ListFormatTests, JoinsItemsAsTheLanguageWritesLists) {
    using fnd::ListFormat;
    std::vector<std::string> three = {"red", "green", "blue"};
    EXPECT_EQ(ListFormat().locale(english).format(three), "red, green, and blue");
    EXPECT_EQ(ListFormat().locale(french).format({"rouge", "vert", "bleu"}), "rouge, vert et bleu");
    EXPECT_EQ(ListFormat().locale(english).format({"red", "green"}), "red and green");
    // The narrow width drops the word "and" and leaves only commas.
    EXPECT_EQ(ListFormat().width(ListFormat::Width::narrow).locale(english).format(three), "red, green, blue");
    EXPECT_EQ(ListFormat().type(ListFormat::Type::or_).locale(english).format(three), "red, green, or blue");
    // A single item comes back without separators, and an empty list gives an empty string.
    EXPECT_EQ(ListFormat().locale(english).format({"alone"}), "alone");
    EXPECT_EQ(ListFormat().locale(english).format({}), "");
}

}  // namespace
