#pragma once

#include <string>

#include "Platform/Foundation/Locale.h"

// The one place where the media components turn a playback position and a duration (both in
// seconds) into the numbers and texts they show, so every playback, scrubber and player
// agrees on what a bad time means: a duration that is not a finite number above zero counts
// as 0, and a NaN time as 0. Pure functions, callable from any thread.
namespace PelyxPlaybackMath {

// `duration` when it is finite and above zero (subnormals count), else 0.
double sanitizedDuration(double duration);
// `time` within 0...sanitizedDuration(duration); NaN gives 0, +infinity the duration.
double clampedTime(double time, double duration);
// The clamped time as a fraction of the duration, 0 when the duration is unusable.
double progress(double time, double duration);
// The duration left after the clamped time.
double remainingTime(double time, double duration);
// The clamped `from` moved by `delta` (a non-finite delta does not move) and kept within
// the duration.
double skippedTime(double from, double delta, double duration);
// Whole seconds (rounded down, non-finite or negative as 0) as a clock reading: minutes and
// seconds below an hour ("1:05"), hours, minutes and seconds from an hour on ("1:02:05").
std::string formattedTime(double seconds, const fnd::Locale& locale = fnd::Locale::autoupdatingCurrent());
// The time left, rounded up to whole seconds, after a minus sign U+2212 ("−0:50"); the sign
// is always there, also at the end ("−0:00").
std::string remainingTimeText(double time, double duration,
                              const fnd::Locale& locale = fnd::Locale::autoupdatingCurrent());
// The kit text "pelyx.time_of_duration" filled with the clamped time and the duration.
std::string accessibilityValue(double time, double duration,
                               const fnd::Locale& locale = fnd::Locale::autoupdatingCurrent());

}  // namespace PelyxPlaybackMath
