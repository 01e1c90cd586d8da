#pragma once

// An angle, stored in radians. Positive angles turn clockwise on screen (y grows down).

#include <numbers>

namespace ui {

struct Angle {
    double radians = 0;

    static constexpr Angle fromRadians(double value) { return {value}; }
    static constexpr Angle degrees(double value) { return {value * std::numbers::pi / 180.0}; }
    constexpr double inDegrees() const { return radians * 180.0 / std::numbers::pi; }

    friend constexpr bool operator==(Angle, Angle) = default;
    constexpr Angle operator+(Angle other) const { return {radians + other.radians}; }
    constexpr Angle operator-(Angle other) const { return {radians - other.radians}; }
    constexpr Angle operator-() const { return {-radians}; }
};

}  // namespace ui
