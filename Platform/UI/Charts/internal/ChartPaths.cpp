/*
 * Turns lists of points into paths for lines, areas, dense bands and symbols. addInterpolated
 * joins points by a chosen method, and areaPath runs it twice, out along the upper edge and back
 * along the lower. For crowded data, thinnedToColumns keeps a few points per column, while
 * ColumnSpans collects the range of y in each column and columnBand outlines it. The band
 * functions expect points ordered left to right, and y grows downwards throughout.
 */
#include "Platform/UI/Charts/internal/ChartPaths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::charts_internal {

namespace {

// Fritsch-Carlson tangents: a cubic through the points that never overshoots between them.
std::vector<double> monotoneTangents(const std::vector<Point>& p) {
    // Needs at least two points, or the sizes and indices below wrap around; addInterpolated calls
    // it with three or more.
    const std::size_t n = p.size();
    std::vector<double> slope(n - 1), tangent(n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double dx = p[i + 1].x - p[i].x;
        // Points at the same x count as a flat segment, which avoids a division by zero.
        slope[i] = dx == 0 ? 0 : (p[i + 1].y - p[i].y) / dx;
    }
    tangent[0] = slope[0];
    tangent[n - 1] = slope[n - 2];
    // Where the slope changes sign or is zero the curve levels out, so a peak stays at its point.
    // Elsewhere the tangent is the mean of both sides: slopes 2 and 4 give 3.
    for (std::size_t i = 1; i + 1 < n; ++i)
        tangent[i] = slope[i - 1] * slope[i] <= 0 ? 0 : (slope[i - 1] + slope[i]) / 2;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (slope[i] == 0) {
            // A flat segment stays flat only if the curve is level at both of its ends.
            tangent[i] = tangent[i + 1] = 0;
            continue;
        }
        const double a = tangent[i] / slope[i], b = tangent[i + 1] / slope[i];
        const double h = a * a + b * b;
        // Tangents too steep for their segment are scaled back until a and b lie on a circle of
        // radius 3. With slopes 1 and 9 the middle tangent starts at 5; in the first segment a =
        // 1, b = 5 and h = 26, so the tangents drop to about 0.59 and 2.94. Later segments can
        // only reduce a shared tangent further, so earlier ones keep within the limit.
        if (h > 9) {
            const double t = 3 / std::sqrt(h);
            tangent[i] = t * a * slope[i];
            tangent[i + 1] = t * b * slope[i];
        }
    }
    return tangent;
}

}  // namespace

// Without startsSubpath the first point is reached by a straight line from the path's current
// point, which is how areaPath links its two edges. An empty list adds nothing.
void addInterpolated(Path& path, const std::vector<Point>& points, InterpolationMethod method, bool startsSubpath) {
    if (points.empty()) return;
    if (startsSubpath)
        path.moveTo(points[0]);
    else
        path.lineTo(points[0]);
    const std::size_t n = points.size();
    // Monotone joins need the x positions in one direction (either way round).
    const bool ordered = std::is_sorted(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x; }) ||
                         std::is_sorted(points.begin(), points.end(), [](Point a, Point b) { return a.x > b.x; });
    // Points out of order, or fewer than three, are joined straight instead.
    if (method == InterpolationMethod::monotone && (!ordered || n < 3)) method = InterpolationMethod::linear;
    if (method == InterpolationMethod::catmullRom && n < 3) method = InterpolationMethod::linear;
    std::vector<double> tangents;
    if (method == InterpolationMethod::monotone) tangents = monotoneTangents(points);
    for (std::size_t i = 1; i < n; ++i) {
        const Point a = points[i - 1], b = points[i];
        switch (method) {
            case InterpolationMethod::linear: path.lineTo(b); break;
            // From (0, 10) to (4, 20), stepStart turns at (0, 20), stepEnd at (4, 10), and
            // stepCenter rises halfway, at x = 2.
            case InterpolationMethod::stepStart:
                path.lineTo({a.x, b.y});
                path.lineTo(b);
                break;
            case InterpolationMethod::stepEnd:
                path.lineTo({b.x, a.y});
                path.lineTo(b);
                break;
            case InterpolationMethod::stepCenter: {
                const double mid = (a.x + b.x) / 2;
                path.lineTo({mid, a.y});
                path.lineTo({mid, b.y});
                path.lineTo(b);
                break;
            }
            case InterpolationMethod::catmullRom: {
                // Each control point lies a sixth of the way between the neighbours on either
                // side: with before at (0, 0) and b at (12, 6), the first is a + (2, 1). At the
                // ends the missing neighbour is the end point itself. Unlike monotone, this curve
                // may overshoot.
                const Point before = i >= 2 ? points[i - 2] : a, after = i + 1 < n ? points[i + 1] : b;
                path.curveTo(b, {a.x + (b.x - before.x) / 6, a.y + (b.y - before.y) / 6},
                             {b.x - (after.x - a.x) / 6, b.y - (after.y - a.y) / 6});
                break;
            }
            case InterpolationMethod::monotone: {
                // Control points a third of the way along x, at the height the tangent reaches
                // there, give the cubic exactly these tangents. On a right-to-left run third is
                // negative and the same formula holds.
                const double third = (b.x - a.x) / 3;
                path.curveTo(b, {a.x + third, a.y + tangents[i - 1] * third}, {b.x - third, b.y - tangents[i] * third});
                break;
            }
        }
    }
}

Path areaPath(const std::vector<Point>& upper, const std::vector<Point>& lower, InterpolationMethod method) {
    Path path;
    if (upper.empty()) return path;
    addInterpolated(path, upper, method);
    // The way back runs right to left; steps turn the other way round on it.
    const std::vector<Point> back(lower.rbegin(), lower.rend());
    // With stepStart the lower edge from (0, 1) to (4, 3) turns at (0, 3). Walked back from (4, 3)
    // to (0, 1), only stepEnd turns at that same point.
    const InterpolationMethod returning = method == InterpolationMethod::stepStart ? InterpolationMethod::stepEnd
                                          : method == InterpolationMethod::stepEnd ? InterpolationMethod::stepStart
                                                                                   : method;
    // Continues the same subpath with a line to the lower edge's right end; closing it then draws
    // the left side.
    addInterpolated(path, back, returning, false);
    path.closeSubpath();
    return path;
}

std::vector<Point> thinnedToColumns(const std::vector<Point>& points, double columnWidth) {
    // Three points or fewer, or a width that is not positive, come back unchanged.
    if (points.size() < 4 || !(columnWidth > 0)) return points;
    std::vector<Point> kept;
    kept.reserve(points.size());
    // Start of the current column's run. keepRun reads it, so it may move on only after the run
    // has been kept.
    std::size_t first = 0;
    // Keeps the run first ... last of one column: its ends and its extremes, in order.
    const auto keepRun = [&](std::size_t last) {
        std::size_t low = first, high = first;
        for (std::size_t i = first + 1; i <= last; ++i) {
            if (points[i].y < points[low].y) low = i;
            if (points[i].y > points[high].y) high = i;
        }
        // The indices are in ascending order, so repeats are neighbours and the loop drops them.
        // The y values 5, 9, 2, 6 keep all four points; 1, 2, 3, 4 keep just the first and last.
        std::size_t picks[] = {first, std::min(low, high), std::max(low, high), last};
        for (std::size_t i = 0; i < 4; ++i)
            if (i == 0 || picks[i] != picks[i - 1]) kept.push_back(points[picks[i]]);
    };
    double column = std::floor(points[0].x / columnWidth);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double next = std::floor(points[i].x / columnWidth);
        // A run lasts until the column changes in either direction, so the points need not be
        // sorted and a column entered twice gives two runs.
        if (next == column) continue;
        keepRun(i - 1);
        first = i;
        column = next;
    }
    // The loop keeps a run only when the next one begins, so the last is left to be kept here.
    keepRun(points.size() - 1);
    return kept;
}

namespace {

// The lowest and highest y of a polyline in each column of `width` from `origin` on.
struct ColumnSpans {
    // The constructor relies on this order of members: columnOf reads origin and width while low
    // is being sized, and high takes its size from low.
    double origin = 0;
    double width = 1;
    std::vector<double> low, high;

    // Empty columns start with low at infinity and high at minus infinity, so the first value
    // covered replaces both, and columnBand can tell columns that were never touched. From 0 to 10
    // at width 1 there are 11 columns, the last for x = 10 itself.
    ColumnSpans(double origin, double end, double width)
        : origin(origin), width(width), low(columnOf(end) + 1, INFINITY), high(low.size(), -INFINITY) {}

    std::size_t columnOf(double x) const { return std::size_t(std::max(0.0, std::floor((x - origin) / width))); }
    double center(std::size_t column) const { return origin + (double(column) + 0.5) * width; }

    void cover(std::size_t column, double a, double b) {
        // columnOf already puts anything left of the origin in column 0; this puts anything past
        // the end in the last column.
        column = std::min(column, low.size() - 1);
        low[column] = std::min({low[column], a, b});
        high[column] = std::max({high[column], a, b});
    }

    // Each segment covers, in every column it crosses, the y it runs through there.
    void addPolyline(const std::vector<Point>& points) {
        // A single point forms no segment, so it covers its own y.
        if (points.size() == 1) cover(columnOf(points[0].x), points[0].y, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Point a = points[i - 1], b = points[i];
            const std::size_t first = columnOf(a.x), last = columnOf(b.x);
            // A segment within one column, or one that does not advance in x, counts with both its
            // heights in its first column. This also keeps the division in yAt away from zero.
            if (first == last || b.x <= a.x) {
                cover(first, a.y, b.y);
                continue;
            }
            const auto yAt = [&](double x) { return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); };
            for (std::size_t column = first; column <= last; ++column) {
                // Cut to the segment's own ends, so that y is never extended beyond them. At width
                // 1 from 0, the segment (0.5, 0) to (2.5, 4) covers 0 to 1, then 1 to 3, then 3 to
                // 4.
                const double left = std::max(a.x, origin + double(column) * width);
                const double right = std::min(b.x, origin + double(column + 1) * width);
                cover(column, yAt(left), yAt(right));
            }
        }
    }
};

// The shape from `top` over the columns left to right and back along `bottom`, skipping
// columns nothing crossed.
Path columnBand(const ColumnSpans& spans, const std::vector<double>& top, const std::vector<double>& bottom) {
    Path path;
    bool started = false;
    for (std::size_t column = 0; column < top.size(); ++column) {
        if (!std::isfinite(top[column])) continue;
        const Point point{spans.center(column), top[column]};
        if (started) {
            path.lineTo(point);
        } else {
            path.moveTo(point);
            started = true;
        }
    }
    // The condition compares before it decrements, so the unsigned index runs down through 0 and
    // stops there.
    for (std::size_t column = bottom.size(); column-- > 0;)
        if (std::isfinite(bottom[column])) path.lineTo({spans.center(column), bottom[column]});
    if (started) path.closeSubpath();
    return path;
}

}  // namespace

Path denseLineBand(const std::vector<Point>& points, double columnWidth, double lineWidth) {
    if (points.empty()) return Path();
    // The columns span the first point to the last, which is why the points must run left to
    // right.
    ColumnSpans spans(points.front().x, points.back().x, columnWidth);
    spans.addPolyline(points);
    const double half = lineWidth / 2;
    std::vector<double> top(spans.low), bottom(spans.high);
    // Widens the band by half the line on each side: y from 10 to 14 with a line of 2 becomes 9 to
    // 15. Columns nothing crossed stay infinite and are still skipped.
    for (double& y : top) y -= half;
    for (double& y : bottom) y += half;
    return columnBand(spans, top, bottom);
}

Path denseAreaBand(const std::vector<Point>& upper, const std::vector<Point>& lower, double columnWidth) {
    if (upper.empty() || lower.empty()) return Path();
    const double start = std::min(upper.front().x, lower.front().x), end = std::max(upper.back().x, lower.back().x);
    // Both edges use the same origin and range, so a column index means the same x in each.
    ColumnSpans top(start, end, columnWidth), bottom(start, end, columnWidth);
    top.addPolyline(upper);
    bottom.addPolyline(lower);
    // Screen y grows downwards: the highest point of the top edge is its least y.
    return columnBand(top, top.low, bottom.high);
}

bool symbolsHaveRoom(std::size_t count, double extent, double symbolArea) {
    if (count < 2) return true;
    // Symbols show while neighbours are on average at least half a symbol apart. An area of 36 has
    // side 6 and needs 3: 101 points across 400 lie 4 apart and pass, across 200 they lie 2 apart
    // and do not.
    const double radius = std::sqrt(std::max(1.0, symbolArea)) / 2;
    return std::abs(extent) / double(count - 1) >= radius;
}

void addSymbol(Path& path, ChartSymbol symbol, Point c, double area) {
    // Every shape is scaled from the side of a square of this area, so 64 gives a side of 8 and an
    // r of 4. Areas below 1 count as 1.
    const double side = std::sqrt(std::max(1.0, area));
    const double r = side / 2;
    switch (symbol) {
        case ChartSymbol::circle: path.addEllipse({c.x - r, c.y - r, side, side}); break;
        case ChartSymbol::square: path.addRect({c.x - r * 0.9, c.y - r * 0.9, side * 0.9, side * 0.9}); break;
        case ChartSymbol::triangle:
            path.moveTo({c.x, c.y - r * 1.15});
            path.lineTo({c.x + r * 1.1, c.y + r * 0.8});
            path.lineTo({c.x - r * 1.1, c.y + r * 0.8});
            path.closeSubpath();
            break;
        case ChartSymbol::diamond:
            path.moveTo({c.x, c.y - r * 1.2});
            path.lineTo({c.x + r * 1.2, c.y});
            path.lineTo({c.x, c.y + r * 1.2});
            path.lineTo({c.x - r * 1.2, c.y});
            path.closeSubpath();
            break;
        case ChartSymbol::pentagon:
            for (int i = 0; i < 5; ++i) {
                // Starts at the top, since y grows downwards, and goes on in steps of 72 degrees.
                const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
                const Point p{c.x + r * 1.1 * std::cos(angle), c.y + r * 1.1 * std::sin(angle)};
                if (i == 0)
                    path.moveTo(p);
                else
                    path.lineTo(p);
            }
            path.closeSubpath();
            break;
        case ChartSymbol::plus:
            path.addRect({c.x - r, c.y - r * 0.3, side, r * 0.6});
            path.addRect({c.x - r * 0.3, c.y - r, r * 0.6, side});
            break;
        case ChartSymbol::cross: {
            // Two slanted strips: a reaches towards the arm's end and w sets it off sideways. With
            // r = 10, the first strip has its corners at (-11, -5), (-5, -11), (11, 5) and (5, 11)
            // around the centre. Both strips wind the same way, which a nonzero fill needs to keep
            // their crossing filled.
            const double a = r * 0.8, w = r * 0.3;
            path.moveTo({c.x - a - w, c.y - a + w});
            path.lineTo({c.x - a + w, c.y - a - w});
            path.lineTo({c.x + a + w, c.y + a - w});
            path.lineTo({c.x + a - w, c.y + a + w});
            path.closeSubpath();
            path.moveTo({c.x + a - w, c.y - a - w});
            path.lineTo({c.x + a + w, c.y - a + w});
            path.lineTo({c.x - a + w, c.y + a + w});
            path.lineTo({c.x - a - w, c.y + a - w});
            path.closeSubpath();
            break;
        }
    }
}

}  // namespace ui::charts_internal
