#pragma once

// The paths of a chart's lines, areas and symbols.

#include <vector>

#include "Platform/UI/Charts/ChartMark.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Path.h"

namespace ui::charts_internal {

// Adds the line through `points` (in order) joined by `method` to `path`, starting it with a
// move when `startsSubpath`, else continuing with a line to the first point.
void addInterpolated(Path& path, const std::vector<Point>& points, InterpolationMethod method, bool startsSubpath = true);

// The area between `upper` and `lower` (same x positions, in order).
Path areaPath(const std::vector<Point>& upper, const std::vector<Point>& lower, InterpolationMethod method);

// Adds a symbol of `area` square points centred on `center`.
void addSymbol(Path& path, ChartSymbol symbol, Point center, double area);

}  // namespace ui::charts_internal
