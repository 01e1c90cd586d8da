#pragma once

// Gradients as shape styles: colour stops along a line, from a centre outwards, or around a
// centre. Points are unit points of the filled bounds; radii are points.

#include <vector>

#include "Platform/UI/Angle.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/UnitPoint.h"

namespace ui {

// Colours at locations 0...1; built from plain colours the stops are spread evenly.
struct Gradient {
    struct Stop {
        Color color;
        double location = 0;
        friend bool operator==(const Stop&, const Stop&) = default;
    };
    std::vector<Stop> stops;

    Gradient() = default;
    Gradient(std::vector<Stop> stops) : stops(std::move(stops)) {}
    static Gradient evenlySpaced(const std::vector<Color>& colors);
    friend bool operator==(const Gradient&, const Gradient&) = default;
};

struct LinearGradient {
    Gradient gradient;
    UnitPoint startPoint = UnitPoint::top;
    UnitPoint endPoint = UnitPoint::bottom;
    friend bool operator==(const LinearGradient&, const LinearGradient&) = default;
};

struct RadialGradient {
    Gradient gradient;
    UnitPoint center = UnitPoint::center;
    double startRadius = 0;
    double endRadius = 100;
    friend bool operator==(const RadialGradient&, const RadialGradient&) = default;
};

struct AngularGradient {
    Gradient gradient;
    UnitPoint center = UnitPoint::center;
    Angle startAngle{};
    Angle endAngle = Angle::degrees(360);
    friend bool operator==(const AngularGradient&, const AngularGradient&) = default;
};

}  // namespace ui
