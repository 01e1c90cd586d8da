/*
 * Turns a value and its unit into localized text through ICU number formatters. The chained
 * setters each return a changed copy, so the format they are called on keeps its settings.
 * format() combines the unit, the width and the number settings into a cache key and asks the
 * formatter cache shared with NumberFormat for a match. Settings are built only when that cache
 * has none.
 */
#include "Platform/Foundation/MeasurementFormat.h"

#include "Platform/Foundation/internal/Copying.h"
#include "Platform/Foundation/internal/Icu.h"
#include "Platform/Foundation/internal/NumberFormatting.h"

namespace fnd {

namespace {

// A new Unit enumerator needs its own case here, since a value without one leaves the switch and
// is shown in meters.
icu::MeasureUnit icuUnit(Unit unit) {
    using M = icu::MeasureUnit;
    switch (unit) {
        case Unit::celsius: return M::getCelsius();
        case Unit::fahrenheit: return M::getFahrenheit();
        case Unit::kelvin: return M::getKelvin();
        case Unit::milligrams: return M::getMilligram();
        case Unit::grams: return M::getGram();
        case Unit::kilograms: return M::getKilogram();
        case Unit::pounds: return M::getPound();
        case Unit::ounces: return M::getOunce();
        case Unit::millimeters: return M::getMillimeter();
        case Unit::centimeters: return M::getCentimeter();
        case Unit::meters: return M::getMeter();
        case Unit::kilometers: return M::getKilometer();
        case Unit::feet: return M::getFoot();
        case Unit::miles: return M::getMile();
        case Unit::milliseconds: return M::getMillisecond();
        case Unit::seconds: return M::getSecond();
        case Unit::minutes: return M::getMinute();
        case Unit::hours: return M::getHour();
        case Unit::kilometersPerHour: return M::getKilometerPerHour();
        case Unit::metersPerSecond: return M::getMeterPerSecond();
        case Unit::degrees: return M::getDegree();
        case Unit::bytes: return M::getByte();
        case Unit::kilobytes: return M::getKilobyte();
        case Unit::megabytes: return M::getMegabyte();
        case Unit::gigabytes: return M::getGigabyte();
    }
    return M::getMeter();
}

UNumberUnitWidth icuWidth(MeasurementFormat::UnitWidth width) {
    switch (width) {
        case MeasurementFormat::UnitWidth::wide: return UNUM_UNIT_WIDTH_FULL_NAME;
        case MeasurementFormat::UnitWidth::abbreviated: return UNUM_UNIT_WIDTH_SHORT;
        case MeasurementFormat::UnitWidth::narrow: return UNUM_UNIT_WIDTH_NARROW;
    }
    return UNUM_UNIT_WIDTH_SHORT;
}

}  // namespace

MeasurementFormat MeasurementFormat::width(UnitWidth width) const {
    return internal::copyWith(*this, &MeasurementFormat::width_, width);
}

MeasurementFormat MeasurementFormat::locale(Locale locale) const {
    return internal::copyWith(*this, &MeasurementFormat::locale_, std::move(locale));
}

MeasurementFormat MeasurementFormat::numberFormat(NumberFormat numberFormat) const {
    return internal::copyWith(*this, &MeasurementFormat::numberFormat_, std::move(numberFormat));
}

std::string MeasurementFormat::format(const Measurement& measurement) const {
    // The number part keeps precision, grouping and rounding but never a style of its own.
    NumberFormat numbers = numberFormat_;
    // The "measure|" prefix keeps these keys apart from plain number keys, which begin with the
    // style's digit. Unit and width belong in the key because the settings below depend on both.
    std::string key = "measure|" + std::to_string(static_cast<int>(measurement.unit)) + "|" +
                      std::to_string(static_cast<int>(width_)) + "|" + NumberFormatAccess::cacheKey(numbers);
    // The lambda runs during this call or not at all, so capturing locals by reference is enough.
    // The locale passed is this format's own; the one inside `numbers` is not read.
    const auto& formatter = internal::cachedNumberFormatter(key, locale_.identifier(), [&] {
        // These calls come after the number settings to replace what a style put there. A percent
        // format would otherwise still multiply by 100 and show 21.5 as 2150.
        return NumberFormatAccess::settings(numbers)
            .unit(icuUnit(measurement.unit))
            .scale(icu::number::Scale::none())
            .unitWidth(icuWidth(width_));
    });
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text = formatter.formatDouble(measurement.value, status).toString(status);
    // An ICU failure gives an empty string, not an error.
    return U_SUCCESS(status) ? internal::fromIcu(text) : std::string();
}

}  // namespace fnd
