#pragma once

// fnd::DurationFormat: a time span as a clock-like reading ("1:05", "1:00:00").

#include <chrono>
#include <string>

#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/NumberFormat.h"

namespace fnd {

// Shows a duration as hours, minutes and seconds separated as the locale writes times.
//
//   fnd::DurationFormat(Pattern::minuteSecond).format(65.0)        // "1:05"
//   fnd::DurationFormat(Pattern::hourMinuteSecond).format(3600.0)  // "1:00:00"
//
// The leading field is not padded and not bounded (minuteSecond shows 75 minutes as
// "75:00"); the others have two digits. Seconds are rounded to `fractionalSecondsLength`
// digits with `rounding` (nearest or even by default); hourMinute rounds to whole minutes.
// A negative duration gets a leading minus sign; a non-finite one shows as zero. Thread-safe.
class DurationFormat {
public:
    enum class Pattern { minuteSecond, hourMinuteSecond, hourMinute };

    explicit DurationFormat(Pattern pattern = Pattern::minuteSecond) : pattern_(pattern) {}

    [[nodiscard]] DurationFormat locale(Locale locale) const;
    [[nodiscard]] DurationFormat fractionalSecondsLength(int length) const;
    [[nodiscard]] DurationFormat rounding(RoundingRule rule) const;

    // `seconds` may be fractional.
    std::string format(double seconds) const;
    std::string format(std::chrono::nanoseconds duration) const;

private:
    Pattern pattern_;
    Locale locale_ = Locale::autoupdatingCurrent();
    int fractionalSecondsLength_ = 0;
    RoundingRule rounding_ = RoundingRule::toNearestOrEven;
};

}  // namespace fnd
