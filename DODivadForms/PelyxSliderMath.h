#pragma once

#include <optional>
#include <vector>

#include "Platform/UI/Controls/ClosedRange.h"

// The arithmetic behind PelyxSlider (and the stepper's rounding). Every rounding halves away
// from zero; results are rounded to the decimal places of the step and the lower bound, so
// a 0.1 grid gives 0.7 and never 0.7000000000000001.
namespace PelyxSliderMath {

// One more than the largest step count that gets a tick per step.
inline constexpr int maximumTickCount = 21;

// `value` kept in `bounds` and moved onto the grid of `step` counted from the lower bound;
// without a step (or a step of 0 or less) only kept in the bounds. A NaN value counts as 0.
// The upper bound is reached when it lies on the grid or the nearest grid point passes it:
// bounds 0...10 snap 10 to 9 with step 3 and keep it with step 4 (12 is capped).
double snapped(double value, std::optional<double> step, ui::ClosedRange bounds);
// Where `value` lies along the track, 0...1; 0 for an empty range.
double fraction(double value, ui::ClosedRange bounds);
// Tick positions along the track (0...1): one per step for 1 to 20 steps, with a last tick
// at the upper end; else the quarters. An empty range has none.
std::vector<double> tickFractions(std::optional<double> step, ui::ClosedRange bounds);
// The significant decimal places of `value`, 0...9 (0.25 has 2, a third has 9).
int decimalPlaces(double value);
// `value` rounded half away from zero to `places` decimals (0...9).
double rounded(double value, int places);

}  // namespace PelyxSliderMath
