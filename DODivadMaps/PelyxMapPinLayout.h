#pragma once

// The metrics of a map pin.
namespace PelyxMapPinLayout {

// How much larger a selected pin is laid out.
inline constexpr double selectedScale = 1.3;

// The height of a marker pin's tail below its bubble: 0.24 of the side, at least 5 points.
double tailHeight(double side);

}  // namespace PelyxMapPinLayout
