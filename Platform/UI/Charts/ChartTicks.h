#pragma once

// Axis ticks: numbers at steps of 1, 2, 2.5 or 5 times a power of ten, and instants at whole
// calendar units (seconds to centuries), a few per axis, with their labels in a locale.
//
//   ui::NumericTicks::make(3, 68, 4)   // 0, 20, 40, 60, 80 (the domain becomes 0 ... 80)
//   ui::DateTicks::make(jan1, jun1, 6, calendar)   // the first of each month

#include <string>
#include <vector>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/Locale.h"

namespace ui {

struct NumericTicks {
    double lower = 0;  // the domain, widened to whole steps
    double upper = 1;
    double step = 1;
    std::vector<double> values;
    int fractionDigits = 0;  // what the step needs to be shown exactly

    // Ticks for the values between `minimum` and `maximum` (in either order), at most
    // `desiredCount` steps apart end to end (at least one). An empty range widens around its
    // value; non-finite bounds give the ticks of 0 ... 1.
    static NumericTicks make(double minimum, double maximum, int desiredCount);

    std::string label(double value, const fnd::Locale& locale) const;
};

struct DateTicks {
    fnd::CalendarUnit unit = fnd::CalendarUnit::day;
    int step = 1;
    std::vector<fnd::Date> values;  // only the ones within the range

    // Ticks at whole units of `calendar` between `minimum` and `maximum`, the finest step
    // that gives at most `desiredCount` of them (at least one step).
    static DateTicks make(fnd::Date minimum, fnd::Date maximum, int desiredCount, const fnd::Calendar& calendar);

    // The tick's label: as much of the date as the unit needs ("Mar", "Mar 5", "14:00"),
    // with the year where it changes or at the first tick of a monthly axis.
    std::string label(std::size_t index, const fnd::Locale& locale, const fnd::Calendar& calendar) const;
};

}  // namespace ui
