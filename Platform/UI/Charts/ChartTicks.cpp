/*
 * Chooses round tick positions for number and date axes and writes their labels. Both kinds take
 * the smallest step from a rising list that keeps the number of intervals within the desired
 * count, then walk along the range with it. Number ticks widen the range to whole steps, so their
 * ends may lie outside the data; date ticks stay inside it and follow the calendar, so months and
 * years keep their true lengths. Labels depend on what make() stored: the ends and digits for
 * numbers, the unit and neighbouring ticks for dates.
 */
#include "Platform/UI/Charts/ChartTicks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Platform/Foundation/DateFormat.h"
#include "Platform/Foundation/NumberFormat.h"

namespace ui {

namespace {

// Snaps away the binary noise of repeated additions (0.1 + 0.2).
double cleaned(double value, double step) {
    // A millionth of the step is far finer than any tick position needs, yet far coarser than the
    // rounding error of a double at ordinary axis values.
    const double grain = step / 1e6;
    return std::round(value / grain) * grain;
}

int fractionDigitsOf(double step) {
    for (int digits = 0; digits < 9; ++digits) {
        const double scaled = step * std::pow(10.0, digits);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled)) return digits;
    }
    return 9;
}

// The seconds serve only to choose a step, so averages do for months and years; the ticks
// themselves are placed by unit and step through the calendar.
struct DateStep {
    fnd::CalendarUnit unit;
    int step;
    double seconds;
};

constexpr double minute = 60, hour = 3600, day = 86400;
// Must stay in rising order of length, because DateTicks::make takes the first entry that fits and
// falls back on the last.
constexpr std::array<DateStep, 25> dateSteps{{
    {fnd::CalendarUnit::second, 1, 1},
    {fnd::CalendarUnit::second, 5, 5},
    {fnd::CalendarUnit::second, 15, 15},
    {fnd::CalendarUnit::second, 30, 30},
    {fnd::CalendarUnit::minute, 1, minute},
    {fnd::CalendarUnit::minute, 5, 5 * minute},
    {fnd::CalendarUnit::minute, 15, 15 * minute},
    {fnd::CalendarUnit::minute, 30, 30 * minute},
    {fnd::CalendarUnit::hour, 1, hour},
    {fnd::CalendarUnit::hour, 3, 3 * hour},
    {fnd::CalendarUnit::hour, 6, 6 * hour},
    {fnd::CalendarUnit::hour, 12, 12 * hour},
    {fnd::CalendarUnit::day, 1, day},
    {fnd::CalendarUnit::day, 2, 2 * day},
    {fnd::CalendarUnit::day, 7, 7 * day},
    {fnd::CalendarUnit::month, 1, 30.4 * day},
    {fnd::CalendarUnit::month, 3, 91.3 * day},
    {fnd::CalendarUnit::month, 6, 182.6 * day},
    {fnd::CalendarUnit::year, 1, 365.25 * day},
    {fnd::CalendarUnit::year, 2, 730.5 * day},
    {fnd::CalendarUnit::year, 5, 1826 * day},
    {fnd::CalendarUnit::year, 10, 3652 * day},
    {fnd::CalendarUnit::year, 25, 9131 * day},
    {fnd::CalendarUnit::year, 50, 18262 * day},
    {fnd::CalendarUnit::year, 100, 36525 * day},
}};

// The field a step is counted in, for aligning the first tick to a multiple of the step.
int fieldValue(const fnd::DateComponents& c, fnd::CalendarUnit unit) {
    switch (unit) {
        case fnd::CalendarUnit::second: return c.second;
        case fnd::CalendarUnit::minute: return c.minute;
        case fnd::CalendarUnit::hour: return c.hour;
        case fnd::CalendarUnit::day: return c.day - 1;
        // Counted from zero so that steps of three months fall on January, April, July and
        // October.
        case fnd::CalendarUnit::month: return c.month - 1;
        case fnd::CalendarUnit::year: return c.year;
    }
    return 0;
}

}  // namespace

NumericTicks NumericTicks::make(double minimum, double maximum, int desiredCount) {
    if (!std::isfinite(minimum) || !std::isfinite(maximum)) minimum = 0, maximum = 1;
    if (minimum > maximum) std::swap(minimum, maximum);
    // An empty range would make the logarithm below fail, so it is widened: 0 becomes 0 to 1, and
    // 5 becomes 4.5 to 5.5.
    if (minimum == maximum) {
        const double pad = minimum == 0 ? 1 : std::abs(minimum) * 0.1;
        minimum -= minimum == 0 ? 0 : pad;
        maximum += pad;
    }
    const int desired = std::max(1, desiredCount);
    const double rough = (maximum - minimum) / desired;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    NumericTicks ticks;
    // For 0 to 47 and five intervals the magnitude is 1, and 10 is the first step that fits,
    // giving 0 to 50. Rounding outwards can cost an extra interval, which the 20 is there for: 8
    // to 55 needs six steps of 10 but three of 20.
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0, 20.0}) {
        const double step = factor * magnitude;
        // The tolerance keeps an end that already lies on a tick from moving a whole step: 0.3 /
        // 0.1 comes out just under 3 and would otherwise round down to 2.
        const double lower = std::floor(minimum / step + 1e-9) * step;
        const double upper = std::ceil(maximum / step - 1e-9) * step;
        // Stored before the test, so the widest step stands if none meets the desired count.
        ticks = {cleaned(lower, step), cleaned(upper, step), step, {}, fractionDigitsOf(step)};
        if (std::llround((upper - lower) / step) <= desired) break;
    }
    // This counts intervals, so the loop includes the last index and yields one more value.
    // Multiplying, rather than adding the step repeatedly, keeps errors from building up.
    const long long count = std::llround((ticks.upper - ticks.lower) / ticks.step);
    for (long long i = 0; i <= count; ++i)
        ticks.values.push_back(cleaned(ticks.lower + double(i) * ticks.step, ticks.step));
    return ticks;
}

std::string NumericTicks::label(double value, const fnd::Locale& locale) const {
    // Judged by the axis ends and not by the value, so all labels of an axis share one notation.
    const double largest = std::max(std::abs(lower), std::abs(upper));
    if (largest >= 1e6)
        return fnd::NumberFormat::number()
            .notation(fnd::NumberFormat::Notation::compactName)
            .significantDigits(1, 3)
            .locale(locale)
            .format(value);
    // Negative zero compares equal to 0 and is replaced, so no label shows a minus sign before a
    // zero.
    return fnd::NumberFormat::number().fractionLength(fractionDigits).locale(locale).format(value == 0 ? 0.0 : value);
}

DateTicks DateTicks::make(fnd::Date minimum, fnd::Date maximum, int desiredCount, const fnd::Calendar& calendar) {
    if (minimum > maximum) std::swap(minimum, maximum);
    const double span = maximum.timeIntervalSince(minimum);
    const int desired = std::max(1, desiredCount);
    DateStep chosen = dateSteps.back();
    for (const DateStep& candidate : dateSteps) {
        // A span of 24 hours with five desired passes over 3 hours, which gives 8, and takes 6
        // hours, which gives 4.
        if (span / candidate.seconds <= desired) {
            chosen = candidate;
            break;
        }
    }
    DateTicks ticks{chosen.unit, chosen.step, {}};
    fnd::Date tick = calendar.start(chosen.unit, minimum);
    // Moves back to a multiple of the step: with 6 hours, 07:00 goes to 06:00. Steps of several
    // days are not aligned and count from the day of the minimum.
    if (chosen.step > 1 && chosen.unit != fnd::CalendarUnit::day) {
        const int offset = fieldValue(calendar.components(tick), chosen.unit) % chosen.step;
        // The remainder is negative for a negative year, so the step is added before the second
        // one: year -3 with step 5 goes back 2, to -5.
        tick = calendar.adding(chosen.unit, -((offset + chosen.step) % chosen.step), tick);
    }
    for (int guard = 0; tick <= maximum && guard < 1000; ++guard) {
        // The aligned start may lie before the range and is then left out. A very short range
        // between two steps can end up without ticks.
        if (tick >= minimum) ticks.values.push_back(tick);
        const fnd::Date next = calendar.adding(chosen.unit, chosen.step, tick);
        // Ends the walk if the calendar does not move forward; the guard above bounds it in any
        // case.
        if (next <= tick) break;
        tick = next;
    }
    return ticks;
}

std::string DateTicks::label(std::size_t index, const fnd::Locale& locale, const fnd::Calendar& calendar) const {
    if (index >= values.size()) return {};
    const fnd::Date date = values[index];
    const fnd::DateComponents here = calendar.components(date);
    const bool isFirst = index == 0;
    // Larger fields appear only on the first tick and where they change: monthly ticks from
    // November show the year on November and January but not on December.
    const bool newYear = isFirst || calendar.components(values[index - 1]).year != here.year;
    const bool newDay = isFirst || !calendar.isInSameDay(values[index - 1], date);
    std::string skeleton;
    switch (unit) {
        case fnd::CalendarUnit::year: skeleton = "y"; break;
        case fnd::CalendarUnit::month: skeleton = newYear ? "yMMM" : "MMM"; break;
        case fnd::CalendarUnit::day: skeleton = "MMMd"; break;
        case fnd::CalendarUnit::hour: skeleton = newDay ? "MMMdj" : "j"; break;
        case fnd::CalendarUnit::minute: skeleton = newDay ? "MMMdjmm" : "jmm"; break;
        case fnd::CalendarUnit::second: skeleton = "jmmss"; break;
    }
    fnd::DateFormat format = fnd::DateFormat::skeleton(skeleton).locale(locale);
    // The labels must use the calendar and zone the ticks were placed with, or a tick at midnight
    // could read as another hour or day.
    if (!calendar.identifier().empty()) format = format.calendar(calendar.identifier());
    if (calendar.timeZone()) format = format.timeZone(*calendar.timeZone());
    return format.format(date);
}

}  // namespace ui
