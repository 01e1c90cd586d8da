#pragma once

// fnd::Date: a point in wall-clock time.

#include <compare>

namespace fnd {

// A point in time, held as seconds (fractional) since the reference date 2001-01-01 00:00:00
// UTC. Independent of time zones and calendars. Wall-clock time can jump (the user sets the
// clock); measure intervals with the continuous clock (Clock.h) instead.
class Date {
public:
    // Seconds between 1970-01-01 and 2001-01-01, UTC.
    static constexpr double secondsFrom1970ToReferenceDate = 978307200.0;

    constexpr Date() = default;

    // The current wall-clock time.
    static Date now();
    static constexpr Date fromTimeIntervalSinceReferenceDate(double seconds) { return Date(seconds); }
    static constexpr Date fromTimeIntervalSince1970(double seconds) {
        return Date(seconds - secondsFrom1970ToReferenceDate);
    }

    constexpr double timeIntervalSinceReferenceDate() const { return seconds_; }
    constexpr double timeIntervalSince1970() const { return seconds_ + secondsFrom1970ToReferenceDate; }
    // Seconds from `other` to this date (positive when this date is later).
    constexpr double timeIntervalSince(Date other) const { return seconds_ - other.seconds_; }
    constexpr Date addingTimeInterval(double seconds) const { return Date(seconds_ + seconds); }

    friend constexpr auto operator<=>(Date, Date) = default;

private:
    constexpr explicit Date(double seconds) : seconds_(seconds) {}
    double seconds_ = 0;
};

}  // namespace fnd
