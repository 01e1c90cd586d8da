#pragma once

// The paths of a chart's lines, areas and symbols.

#include <cstddef>
#include <vector>

#include "Platform/UI/Charts/ChartMark.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Path.h"

namespace ui::charts_internal {

// Adds the line through `points` (in order) joined by `method` to `path`, starting it with a
// move when `startsSubpath`, else continuing with a line to the first point.
void addInterpolated(Path& path, const std::vector<Point>& points, InterpolationMethod method,
                     bool startsSubpath = true);

// The area between the edges `upper` and `lower`, each in order along x.
Path areaPath(const std::vector<Point>& upper, const std::vector<Point>& lower, InterpolationMethod method);

// The points of a line (or an area's edge) as a column `columnWidth` wide can show them:
// where consecutive points share a column only the first, lowest, highest and last stay, in
// their order. The line looks the same and costs its width, not its points, to draw.
std::vector<Point> thinnedToColumns(const std::vector<Point>& points, double columnWidth);

// The outline of a line `lineWidth` wide through points far denser than pixels, in
// increasing x, as columns `columnWidth` wide show it: each column is covered over the span
// the line crosses in it, widened by half the line width above and below. A simple shape to
// fill, where stroking the line itself would cost every point.
Path denseLineBand(const std::vector<Point>& points, double columnWidth, double lineWidth);

// The area between the edges `upper` and `lower` (each in increasing x) as such columns show
// it: from the highest of the upper edge to the lowest of the lower edge in each column.
Path denseAreaBand(const std::vector<Point>& upper, const std::vector<Point>& lower, double columnWidth);

// Whether a line of `count` points over `extent` points of width leaves its symbols room to
// be told apart: neighbours closer on average than a symbol's radius merge into a band
// that only hides the line.
bool symbolsHaveRoom(std::size_t count, double extent, double symbolArea);

// Adds a symbol of `area` square points centred on `center`.
void addSymbol(Path& path, ChartSymbol symbol, Point center, double area);

}  // namespace ui::charts_internal
