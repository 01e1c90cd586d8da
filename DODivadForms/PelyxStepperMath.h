#pragma once

#include "Platform/UI/Controls/ClosedRange.h"

// The arithmetic behind PelyxStepper: every step lands on the grid of multiples of the step
// counted from the lower bound, rounded to the decimal places of step and lower bound (halves
// away from zero), so repeated steps never pile up floating-point error and an off-grid value
// moves to the nearest grid point in the step's direction.
namespace PelyxStepperMath {

enum class Direction { increment, decrement };

// The grid value at `index`: index × step + lower, rounded.
double value(double index, double lower, double step);
// `value` after one step in `direction`, kept in `bounds`. A value outside the bounds is
// clamped first; a step of 0 or less only clamps.
double stepped(double value, Direction direction, double step, ui::ClosedRange bounds);
// Whether the upper bound lies above `value`.
bool canIncrement(double value, ui::ClosedRange bounds);
// Whether `value` lies above the lower bound.
bool canDecrement(double value, ui::ClosedRange bounds);

}  // namespace PelyxStepperMath
