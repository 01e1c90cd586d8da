#pragma once

#include <optional>
#include <string>

// The angle arithmetic the map engines, the compass and the map controls share. Angles are
// degrees; a heading is the direction the top of the map faces, clockwise from north. Pure
// functions, callable from any thread; a non-finite angle counts as 0 (north up), so no NaN
// or infinity reaches a view, an animation or a camera.
namespace PelyxHeading {

// The angle in [0, 360): the floating remainder of a division by 360 (sign of the angle),
// plus 360 when negative; a value that rounds up to 360 (a tiny negative angle) gives 0.
double normalized(double angle);

// The signed turn in [−180, 180) from `from` to `to` the short way; a half turn is −180.
double shortestDelta(double from, double to);

// Whole degrees 0 to 359 for display and speech: rounded, halves away from zero, 360 shown as 0.
int displayDegrees(double angle);

// The compass needle's next accumulated rotation from its current one for a heading: the
// needle shows north, so it turns to −heading, the short way, without wrapping (from 350 at
// heading 20 it goes to 340; from 720 at heading 0 it stays 720).
double needleRotation(double current, double heading);

// What assistive technologies read as a compass's value: "Heading N degrees" with the
// displayed degrees, or "Heading unavailable" without a finite heading (kit texts).
std::string accessibilityValue(std::optional<double> heading);

}  // namespace PelyxHeading
