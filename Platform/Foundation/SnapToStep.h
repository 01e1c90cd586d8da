#pragma once

// Moving a number onto the grid of a step, as sliders, steppers and inspectors do, so that a
// value typed, dragged or stepped lands on the same point whoever computes it.

namespace fnd {

// The significant decimal places of `value`, 0...9: the first count at which it is whole to
// within a billionth (of itself from a magnitude of 1 up), else 9. 5 has 0, 0.25 has 2, a third
// has 9, and anything smaller than a billionth has 0.
int decimalPlaces(double value);

// The decimal places a grid of `step` counted from `lower` has: the more of the two.
int gridPlaces(double step, double lower);

// `value` kept within lower...upper and moved to the nearest point lower + k × step, halves
// away from zero, then rounded to `places` decimals (0...15) to drop the noise of the product
// (0.1 × 7 gives 0.7, not 0.7000000000000001). The grid counts from the lower bound: 1...10
// with step 4 snaps 10 to 9. A nearest point past the upper bound gives the upper bound, so the
// top of the range stays reachable: 0...10 with step 4 snaps 10 to 10 (and 9.9 to 8), with
// step 3 snaps 10 to 9.
// A step that is not above 0 makes the range continuous: the value is only kept within it.
// `lower` must not exceed `upper`; what a NaN value means is the caller's to say.
double snappedToStep(double value, double lower, double upper, double step, int places);

}  // namespace fnd
