/*
 * Turns a plotted value into display text by testing its alternatives in turn: a string comes back
 * unchanged, a double is formatted for the locale, and whatever remains is read as a date.
 */
#include "Platform/UI/Charts/ChartValueText.h"

#include "Platform/Foundation/DateFormat.h"
#include "Platform/Foundation/NumberFormat.h"

namespace ui {

std::string plotValueText(const PlotValue& value, const fnd::Locale& locale,
                          const std::optional<std::string>& timeZone) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<double>(&value))
        return fnd::NumberFormat::number().fractionLength(0, 2).locale(locale).format(*number);
    fnd::DateFormat format =
        fnd::DateFormat(fnd::DateFormat::DateStyle::abbreviated, fnd::DateFormat::TimeStyle::none).locale(locale);
    // Only dates look at the zone; without one the format keeps its default.
    if (timeZone) format = format.timeZone(*timeZone);
    return format.format(std::get<fnd::Date>(value));
}

}  // namespace ui
