#pragma once

#include <string>

#include "Platform/Foundation/Locale.h"

// The arithmetic of progress views, usable without a view. Every fraction taken in passes
// through the unit clamp first: a value that is not finite becomes 0, and the rest is kept
// within 0...1.
namespace PelyxProgressMath {

double unitClamp(double value);

// value / total within 0...1; 0 when either is not finite or the total is 0 or negative
// (an empty determinate progress, never an indeterminate one).
double fraction(double value, double total);

// The fraction as a whole percentage, halves away from zero (0.125 gives 13).
int percent(double fraction);

// The fraction as a percentage with no fraction digits, in the locale's percent form
// ("42%", "42 %"); rounded like `percent`, so what is shown and what is spoken agree.
std::string percentText(double fraction, const fnd::Locale& locale);

// `step` limited to 0...max(1, count).
int clampedStep(int step, int count);

// How many of max(1, count) segments a fraction fills, halves away from zero.
int filledSegments(int count, double fraction);

}  // namespace PelyxProgressMath
