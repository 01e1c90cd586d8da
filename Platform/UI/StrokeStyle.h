#pragma once

// How outlines are stroked and areas filled.

#include <cstdint>
#include <vector>

namespace ui {

enum class LineCap : std::uint8_t { butt, round, square };
enum class LineJoin : std::uint8_t { miter, round, bevel };

struct StrokeStyle {
    double lineWidth = 1;
    LineCap lineCap = LineCap::butt;
    LineJoin lineJoin = LineJoin::miter;
    double miterLimit = 10;
    std::vector<double> dash;  // lengths of dashes and gaps, in points; empty for a solid line
    double dashPhase = 0;

    friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

// Fill rule (non-zero winding unless even-odd) and antialiasing of filled areas.
struct FillStyle {
    bool isEvenOdd = false;
    bool isAntialiased = true;

    friend bool operator==(const FillStyle&, const FillStyle&) = default;
};

}  // namespace ui
