/*
 * Paints the grid first and then the model's drawables in order, so later ones cover earlier ones.
 * A drawable holds indices into model.resolved(), and the geometry turns those marks' values into
 * plot positions. Apart from rules, a drawable becomes one shape in the style of its first mark,
 * with its symbols gathered in a second path. Lines and areas pick one of three renderings by how
 * closely their points lie: the mark's own interpolation, thinned straight joins or a filled band.
 */
#include "Platform/UI/Charts/internal/ChartPainter.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Charts/internal/ChartPaths.h"

namespace ui::charts_internal {

namespace {

// Below this average distance between the points of a line its curve is finer than a pixel
// can show: the line is thinned to columns this wide and joined straight. Below a column per
// point it is drawn as the band it covers in each column.
constexpr double denseSpacing = 2;
constexpr double columnWidth = 1;
constexpr double bandSpacing = 1;

// Measured from the first point to the last, not between the extremes, so a line that doubles back
// counts only its net distance.
double horizontalExtent(const std::vector<Point>& points) {
    return points.empty() ? 0 : std::abs(points.back().x - points.front().x);
}

// 1001 points across 400 give 0.4. Fewer than two points give infinity, which keeps them out of
// both dense renderings.
double averageSpacing(const std::vector<Point>& points) {
    return points.size() < 2 ? INFINITY : horizontalExtent(points) / double(points.size() - 1);
}

// Two points are never dense, however close, as there is nothing between them to leave out.
bool isDense(const std::vector<Point>& points) { return points.size() > 2 && averageSpacing(points) < denseSpacing; }

// Bands need the points left to right, as plots of numbers and instants give them.
bool drawsAsBand(const std::vector<Point>& points) {
    // Across a width of 300, 601 ordered points lie 0.5 apart and become a band, 201 lie 1.5 apart
    // and are thinned, and 101 lie 3 apart and are drawn in full. Closely packed points out of
    // order fall through to thinning.
    return points.size() > 2 && averageSpacing(points) < bandSpacing &&
           std::is_sorted(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x; });
}

// The y lines come from the model's own ticks, while the x values are handed in, because the
// caller chose them to fit the labels. Lines in one direction share a path and a single stroke.
void paintGrid(GraphicsContext& g, const ChartModel& model, const ChartGeometry& geometry,
               const std::vector<double>& xGridTicks) {
    const ChartOptions& options = model.options();
    const Size size = geometry.size();
    if (options.yAxis.visibility != ChartVisibility::hidden && options.yAxis.showsGridLines) {
        Path grid;
        for (double value : model.yTicks().values) {
            const double y = geometry.yPosition(value);
            grid.moveTo({0, y});
            grid.lineTo({size.width, y});
        }
        g.stroke(grid, options.yAxis.gridColor.value_or(Color::separator), options.yAxis.gridLineWidth);
    }
    if (options.xAxis.visibility != ChartVisibility::hidden && options.xAxis.showsGridLines) {
        Path grid;
        for (double coordinate : xGridTicks) {
            const double x = geometry.xPosition(coordinate);
            grid.moveTo({x, 0});
            grid.lineTo({x, size.height});
        }
        g.stroke(grid, options.xAxis.gridColor.value_or(Color::separator), options.xAxis.gridLineWidth);
    }
}

// Opacity is set on a layer's context and not on g, so it ends with this drawable. Full opacity
// needs no layer and draws directly; values below 0 count as 0.
void withOpacity(GraphicsContext& g, double opacity, const std::function<void(GraphicsContext&)>& draw) {
    if (opacity >= 1) {
        draw(g);
        return;
    }
    g.drawLayer([&](GraphicsContext& layer) {
        layer.setOpacity(std::clamp(opacity, 0.0, 1.0));
        draw(layer);
    });
}

// Symbol and size are read from each mark, but all share one fill in the colour of the first mark
// that has a symbol. Marks of different colours would have to be in separate drawables. If no mark
// has a symbol, nothing is filled.
void paintSymbols(GraphicsContext& g, const ChartModel& model, const ChartGeometry& geometry,
                  const ChartDrawable& drawable) {
    Path symbols;
    const ResolvedMark* first = nullptr;
    for (std::uint32_t index : drawable.marks) {
        const ResolvedMark& r = model.resolved()[index];
        if (!r.hasSymbol) continue;
        first = first ? first : &r;
        addSymbol(symbols, r.symbol, {geometry.xPosition(r.x), geometry.yPosition(r.y1)}, model.style(r).symbolSize);
    }
    if (first) g.fill(symbols, markColor(model, *first));
}

void paintLine(GraphicsContext& g, const ChartModel& model, const ChartGeometry& geometry,
               const ChartDrawable& drawable) {
    // front() needs at least one mark in the drawable; the area, bar and point cases rely on this
    // too.
    const ResolvedMark& first = model.resolved()[drawable.marks.front()];
    const ChartMark& style = model.style(first);
    std::vector<Point> points;
    points.reserve(drawable.marks.size());
    for (std::uint32_t index : drawable.marks) {
        const ResolvedMark& r = model.resolved()[index];
        points.push_back({geometry.xPosition(r.x), geometry.yPosition(r.y1)});
    }
    // Decided on the full list before any thinning, because paintSymbols goes through all the
    // marks and not the thinned points.
    const bool showsSymbols = symbolsHaveRoom(points.size(), horizontalExtent(points), style.symbolSize);
    const Color color = markColor(model, first);
    // Must be tested before isDense, which also holds for every band. The band is a filled
    // outline: of the line style only the width matters here, and the interpolation is not used.
    if (drawsAsBand(points)) {
        withOpacity(g, style.opacity, [&](GraphicsContext& layer) {
            layer.fill(denseLineBand(points, columnWidth, style.lineStyle.lineWidth), color);
            if (showsSymbols) paintSymbols(layer, model, geometry, drawable);
        });
        return;
    }
    InterpolationMethod method = style.interpolation;
    // Thinned points are joined straight, since a curve through a column's extremes would show
    // nothing more at this spacing.
    if (isDense(points)) {
        points = thinnedToColumns(points, columnWidth);
        method = InterpolationMethod::linear;
    }
    withOpacity(g, style.opacity, [&](GraphicsContext& layer) {
        Path line;
        addInterpolated(line, points, method);
        layer.stroke(line, color, style.lineStyle);
        if (showsSymbols) paintSymbols(layer, model, geometry, drawable);
    });
}

void paintArea(GraphicsContext& g, const ChartModel& model, const ChartGeometry& geometry,
               const ChartDrawable& drawable) {
    const ResolvedMark& first = model.resolved()[drawable.marks.front()];
    const ChartMark& style = model.style(first);
    std::vector<Point> upper, lower;
    upper.reserve(drawable.marks.size());
    lower.reserve(drawable.marks.size());
    for (std::uint32_t index : drawable.marks) {
        const ResolvedMark& r = model.resolved()[index];
        const double x = geometry.xPosition(r.x);
        upper.push_back({x, geometry.yPosition(r.y1)});
        lower.push_back({x, geometry.yPosition(r.y0)});
    }
    Path area;
    // Both edges share their x positions, so what the upper one decides holds for the lower as
    // well.
    if (drawsAsBand(upper)) {
        area = denseAreaBand(upper, lower, columnWidth);
    } else if (isDense(upper)) {
        // Each edge is thinned by its own extremes and may keep different points; areaPath joins
        // the two only at their ends, so their counts need not match.
        area = areaPath(thinnedToColumns(upper, columnWidth), thinnedToColumns(lower, columnWidth),
                        InterpolationMethod::linear);
    } else {
        area = areaPath(upper, lower, style.interpolation);
    }
    withOpacity(g, style.opacity, [&](GraphicsContext& layer) { layer.fill(area, markColor(model, first)); });
}

void paintBars(GraphicsContext& g, const ChartModel& model, const ChartGeometry& geometry,
               const ChartDrawable& drawable) {
    const ResolvedMark& first = model.resolved()[drawable.marks.front()];
    const ChartMark& style = model.style(first);
    Path bars;
    for (std::uint32_t index : drawable.marks) {
        const ResolvedMark& r = model.resolved()[index];
        const Rect rect = geometry.barRect(r);
        const ChartMark& mark = model.style(r);
        // Limits the radius to half the shorter side: a radius of 4 on a bar 20 by 5 becomes 2.5.
        // A bar without height ends up at 0 and takes the plain rectangle.
        const double radius = std::min({mark.cornerRadius, rect.size.width / 2, rect.size.height / 2});
        if (radius > 0)
            bars.addRoundedRect(rect, radius, mark.cornerStyle);
        else
            bars.addRect(rect);
    }
    // Corners vary by bar, but colour and opacity come from the first mark for the whole group.
    withOpacity(g, style.opacity, [&](GraphicsContext& layer) { layer.fill(bars, markColor(model, first)); });
}

// ruleX is a vertical line at an x value and the other kind a horizontal line at y1; both cross
// the whole plot, whatever the mark's other coordinates.
void paintRule(GraphicsContext& g, const ChartModel& model, const ChartGeometry& geometry, const ResolvedMark& r) {
    const ChartMark& mark = model.style(r);
    Path rule;
    if (mark.kind == ChartMarkKind::ruleX) {
        const double x = geometry.xPosition(r.x);
        rule.moveTo({x, 0});
        rule.lineTo({x, geometry.size().height});
    } else {
        const double y = geometry.yPosition(r.y1);
        rule.moveTo({0, y});
        rule.lineTo({geometry.size().width, y});
    }
    withOpacity(g, mark.opacity,
                [&](GraphicsContext& layer) { layer.stroke(rule, markColor(model, r), mark.lineStyle); });
}

}  // namespace

Color markColor(const ChartModel& model, const ResolvedMark& mark) {
    const ChartMark& source = model.style(mark);
    if (source.color) return *source.color;
    // A negative series means the mark belongs to none, so it must be ruled out before the value
    // serves as an index.
    if (mark.series >= 0) return model.series()[std::size_t(mark.series)].color;
    return chartPalette().front();
}

void paintChart(GraphicsContext& g, const ChartModel& model, const ChartGeometry& geometry,
                const std::vector<double>& xGridTicks) {
    paintGrid(g, model, geometry, xGridTicks);
    for (const ChartDrawable& drawable : model.drawables()) {
        switch (drawable.kind) {
            case ChartMarkKind::line: paintLine(g, model, geometry, drawable); break;
            case ChartMarkKind::area: paintArea(g, model, geometry, drawable); break;
            case ChartMarkKind::bar: paintBars(g, model, geometry, drawable); break;
            case ChartMarkKind::point: {
                const ChartMark& style = model.style(model.resolved()[drawable.marks.front()]);
                withOpacity(g, style.opacity,
                            [&](GraphicsContext& layer) { paintSymbols(layer, model, geometry, drawable); });
                break;
            }
            case ChartMarkKind::ruleX:
            case ChartMarkKind::ruleY:
                // Rules are drawn one by one, so each keeps its own colour, opacity and line
                // style.
                for (std::uint32_t index : drawable.marks) paintRule(g, model, geometry, model.resolved()[index]);
                break;
        }
    }
}

}  // namespace ui::charts_internal
