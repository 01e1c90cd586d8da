/*
 * Shows a length of time as a clock reading. The magnitude is rounded once to a whole number of
 * the smallest unit shown, then split into hours, minutes and seconds. ICU joins the whole fields
 * in the locale's numeric style, while the sign and the fraction digits are added by hand around
 * its text.
 */
#include "Platform/Foundation/DurationFormat.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include "Platform/Foundation/internal/Copying.h"
#include "Platform/Foundation/internal/Icu.h"

namespace fnd {

namespace {

// nearbyint follows the current floating-point rounding mode, which is nearest or even unless the
// program changes it.
double roundWith(double value, RoundingRule rule) {
    switch (rule) {
        case RoundingRule::toNearestOrEven: return std::nearbyint(value);
        case RoundingRule::toNearestOrAwayFromZero: return std::round(value);
        case RoundingRule::towardZero: return std::trunc(value);
        case RoundingRule::awayFromZero: return value < 0 ? -std::ceil(-value) : std::ceil(value);
        case RoundingRule::up: return std::ceil(value);
        case RoundingRule::down: return std::floor(value);
    }
    return std::nearbyint(value);
}

}  // namespace

DurationFormat DurationFormat::locale(Locale locale) const {
    return internal::copyWith(*this, &DurationFormat::locale_, std::move(locale));
}

DurationFormat DurationFormat::fractionalSecondsLength(int length) const {
    DurationFormat copy = *this;
    // Nine digits, or nanoseconds, is the finest fraction; values outside 0 to 9 are pulled to the
    // nearer end.
    copy.fractionalSecondsLength_ = std::clamp(length, 0, 9);
    return copy;
}

DurationFormat DurationFormat::rounding(RoundingRule rule) const {
    return internal::copyWith(*this, &DurationFormat::rounding_, rule);
}

std::string DurationFormat::format(std::chrono::nanoseconds duration) const {
    return format(static_cast<double>(duration.count()) / 1e9);
}

std::string DurationFormat::format(double seconds) const {
    if (!std::isfinite(seconds)) seconds = 0;
    bool isNegative = seconds < 0;
    double magnitude = std::fabs(seconds);
    // Round once, in the smallest unit shown, so that 59.6 s becomes "1:00" rather than "0:60".
    double unitsPerSecond = pattern_ == Pattern::hourMinute ? 1.0 / 60.0 : std::pow(10.0, fractionalSecondsLength_);
    // Examples: 65.25 s with two fraction digits gives 6525 units; 3599 s as hourMinute gives
    // 59.98, rounded to 60 units, and so 1 hour and 0 minutes.
    double units = roundWith(magnitude * unitsPerSecond, rounding_);
    double hours = 0, minutes = 0, wholeSeconds = 0;
    if (pattern_ == Pattern::hourMinute) {
        hours = std::floor(units / 60);
        minutes = units - hours * 60;
    } else {
        double totalSeconds = units / unitsPerSecond;
        // The small tolerance keeps a quotient that lands just below a whole number from losing a
        // second. It can also make the fraction slightly negative, which is why that is held at
        // zero below.
        double totalWhole = std::floor(units / unitsPerSecond + 1e-9);
        double fraction = totalSeconds - totalWhole;
        if (pattern_ == Pattern::hourMinuteSecond) {
            hours = std::floor(totalWhole / 3600);
            totalWhole -= hours * 3600;
        }
        minutes = std::floor(totalWhole / 60);
        wholeSeconds = totalWhole - minutes * 60 + std::max(0.0, fraction);
    }
    // A value such as -0.2 s that rounds to nothing is shown without a minus sign.
    if (units == 0) isNegative = false;

    UErrorCode status = U_ZERO_ERROR;
    icu::MeasureFormat formatter(internal::icuLocale(locale_), UMEASFMT_WIDTH_NUMERIC, status);
    std::vector<icu::Measure> measures;
    auto add = [&](double value, icu::MeasureUnit* unit) {
        // The measure takes ownership of the unit, so the pointers created below need no delete.
        measures.emplace_back(icu::Formattable(value), unit, status);
    };
    if (pattern_ != Pattern::minuteSecond) add(hours, icu::MeasureUnit::createHour(status));
    add(minutes, icu::MeasureUnit::createMinute(status));
    // Whole seconds here; the fraction is appended with a fixed number of digits below, since
    // the numeric measure format drops trailing zeros ("1:05.50" must keep its zero).
    double fractionDigits = 0;
    if (pattern_ != Pattern::hourMinute) {
        double whole = std::floor(wholeSeconds + 1e-9);
        // Turns the fraction back into an integer: 5.25 s with two digits gives 25.
        fractionDigits = std::round((wholeSeconds - whole) * unitsPerSecond);
        add(whole, icu::MeasureUnit::createSecond(status));
    }
    icu::UnicodeString text;
    icu::FieldPosition position;
    if (U_SUCCESS(status))
        formatter.formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text, position, status);
    std::string result = isNegative ? "-" : "";
    if (U_SUCCESS(status)) result += internal::fromIcu(text);
    // Zeros are put in front up to the chosen length: 65.05 s with two digits has the fraction 5,
    // written as "05", giving "1:05.05" where the decimal separator is a point.
    if (pattern_ != Pattern::hourMinute && fractionalSecondsLength_ > 0) {
        std::string digits = std::to_string(static_cast<long long>(std::max(0.0, fractionDigits)));
        result += locale_.decimalSeparator();
        result += std::string(static_cast<std::size_t>(fractionalSecondsLength_) -
                                  std::min<std::size_t>(digits.size(), fractionalSecondsLength_),
                              '0');
        result += digits;
    }
    return result;
}

}  // namespace fnd
