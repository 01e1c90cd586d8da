#pragma once

// Time for the main actor: instants, durations and the clocks that tell them.

#include <chrono>

#include "Platform/Foundation/Date.h"

namespace fnd {

// Durations are nanoseconds; std::chrono literals convert (using namespace std::chrono_literals;
// 300ms, 4s). Instants are points on the continuous (monotonic) clock.
using Duration = std::chrono::nanoseconds;
using Instant = std::chrono::steady_clock::time_point;

// A duration from seconds as a double (the platform's TimeInterval); rounds to nanoseconds,
// NaN gives zero and values beyond ±292 years are clamped.
Duration seconds(double seconds);
// A duration as seconds.
double toSeconds(Duration duration);

// Tells the current instant. The main actor schedules timers against one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant now() const = 0;
    // The wall-clock date at now(). What repeats with time (an animation's phase) reads it, so
    // everything drawn at one instant agrees on where its cycle stands, however recently the
    // view drawing it was made.
    virtual Date date() const = 0;
};

// The continuous clock: monotonic; it never jumps when the wall clock is set.
class ContinuousClock final : public Clock {
public:
    Instant now() const override { return std::chrono::steady_clock::now(); }
    Date date() const override { return Date::now(); }
    static ContinuousClock& shared();
};

}  // namespace fnd
