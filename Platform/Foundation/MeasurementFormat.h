#pragma once

// fnd::Measurement and fnd::MeasurementFormat: a value with a unit, shown in a locale.

#include <string>

#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/NumberFormat.h"

namespace fnd {

// The units the kit shows.
enum class Unit {
    celsius,
    fahrenheit,
    kelvin,
    milligrams,
    grams,
    kilograms,
    pounds,
    ounces,
    millimeters,
    centimeters,
    meters,
    kilometers,
    feet,
    miles,
    milliseconds,
    seconds,
    minutes,
    hours,
    kilometersPerHour,
    metersPerSecond,
    degrees,  // angle
    bytes,
    kilobytes,
    megabytes,
    gigabytes,
};

// A value in a unit. Not converted: a measurement is shown in the unit it holds.
struct Measurement {
    double value = 0;
    Unit unit = Unit::meters;
};

// Shows a measurement in the unit it holds ("21.5°C", "12 mg", "3.2 km"; French "21,5 °C").
//
//   fnd::MeasurementFormat().width(UnitWidth::abbreviated).locale(fr).format({21.5, Unit::celsius})
//
// The number part follows `numberFormat` (its style and locale are ignored: the measurement
// format's locale applies). Thread-safe.
class MeasurementFormat {
public:
    enum class UnitWidth { wide, abbreviated, narrow };

    MeasurementFormat() = default;

    [[nodiscard]] MeasurementFormat width(UnitWidth width) const;
    [[nodiscard]] MeasurementFormat locale(Locale locale) const;
    [[nodiscard]] MeasurementFormat numberFormat(NumberFormat numberFormat) const;

    std::string format(const Measurement& measurement) const;

private:
    UnitWidth width_ = UnitWidth::abbreviated;
    Locale locale_ = Locale::autoupdatingCurrent();
    NumberFormat numberFormat_ = NumberFormat::number();
};

}  // namespace fnd
