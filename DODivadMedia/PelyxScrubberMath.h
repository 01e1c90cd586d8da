#pragma once

// The rules of the media timeline: where a pointer lands as a fraction of the track, which
// time a fraction means, and how far one keyboard or accessibility adjustment moves. Pure.
namespace PelyxScrubberMath {

// x / width within 0...1 (mirrored in right-to-left); 0 for a non-finite x or a width that
// is not a finite number above zero, in either direction.
double fraction(double location, double width, bool isRightToLeft);
// The fraction (clamped to 0...1, NaN as 0) of the duration (unusable durations as 0).
double time(double fraction, double duration);
// 5 % of the item, at least one second; 1 when the duration is unusable.
double step(double duration);

}  // namespace PelyxScrubberMath
