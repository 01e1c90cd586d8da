/*
 * Builds chart marks and styles them by value. A factory sets the kind, the placing values and the
 * defaults that kind needs; each modifier then returns a changed copy and leaves its source as it
 * was, so one mark can be the base of several. The series name is worked out on request from the
 * stored series value.
 */
#include "Platform/UI/Charts/ChartMark.h"

#include "Platform/UI/Charts/ChartValueText.h"

namespace ui {

namespace {

// Fields not set here keep the defaults declared in ChartMark, such as a line width of 2 and no
// symbol.
ChartMark make(ChartMarkKind kind, Plottable x, Plottable y) {
    ChartMark mark;
    mark.kind = kind;
    mark.x = std::move(x);
    mark.y = std::move(y);
    return mark;
}

// The callers' lambdas may move from their arguments, so the change is applied once, and to the
// copy.
template <class F>
ChartMark changed(const ChartMark& mark, F change) {
    ChartMark copy = mark;
    change(copy);
    return copy;
}

}  // namespace

ChartMark ChartMark::line(Plottable x, Plottable y) { return make(ChartMarkKind::line, std::move(x), std::move(y)); }

ChartMark ChartMark::area(Plottable x, Plottable y, MarkStacking stacking) {
    ChartMark mark = make(ChartMarkKind::area, std::move(x), std::move(y));
    mark.stacking = stacking;
    return mark;
}

ChartMark ChartMark::bar(Plottable x, Plottable y, MarkStacking stacking) {
    ChartMark mark = make(ChartMarkKind::bar, std::move(x), std::move(y));
    mark.stacking = stacking;
    return mark;
}

ChartMark ChartMark::point(Plottable x, Plottable y) {
    ChartMark mark = make(ChartMarkKind::point, std::move(x), std::move(y));
    // An empty shape means no symbol, so a point needs one from the start.
    mark.symbolShape = ChartSymbol::circle;
    return mark;
}

ChartMark ChartMark::ruleX(Plottable x) {
    // A rule has one placing value. The other stays a default Plottable, with an empty label and
    // the number 0, and is not a position to plot.
    ChartMark mark = make(ChartMarkKind::ruleX, std::move(x), {});
    // This replaces the whole stroke, so the round caps and joins that ChartMark declares go along
    // with its width of 2.
    mark.lineStyle = StrokeStyle{.lineWidth = 1};
    return mark;
}

ChartMark ChartMark::ruleY(Plottable y) {
    ChartMark mark = make(ChartMarkKind::ruleY, {}, std::move(y));
    mark.lineStyle = StrokeStyle{.lineWidth = 1};
    return mark;
}

// The colour is stored beside the series and doesn't clear it, so a mark with a fixed colour still
// has its series name.
ChartMark ChartMark::foregroundStyle(Color value) const {
    return changed(*this, [&](ChartMark& m) { m.color = value; });
}
ChartMark ChartMark::foregroundStyleBy(Plottable value) const {
    return changed(*this, [&](ChartMark& m) { m.series = std::move(value); });
}
ChartMark ChartMark::positionBy(Plottable value) const {
    return changed(*this, [&](ChartMark& m) { m.position = std::move(value); });
}
ChartMark ChartMark::symbol(ChartSymbol shape) const {
    return changed(*this, [&](ChartMark& m) { m.symbolShape = shape; });
}
ChartMark ChartMark::symbolBy(Plottable value) const {
    return changed(*this, [&](ChartMark& m) {
        m.symbolSeries = std::move(value);
        // A shape already chosen is kept: symbol(square) followed by symbolBy stays square, and
        // the reverse order ends the same way.
        if (!m.symbolShape) m.symbolShape = ChartSymbol::circle;
    });
}
ChartMark ChartMark::withSymbolSize(double area) const {
    return changed(*this, [&](ChartMark& m) { m.symbolSize = area; });
}
ChartMark ChartMark::interpolationMethod(InterpolationMethod method) const {
    return changed(*this, [&](ChartMark& m) { m.interpolation = method; });
}
ChartMark ChartMark::withLineStyle(StrokeStyle style) const {
    return changed(*this, [&](ChartMark& m) { m.lineStyle = std::move(style); });
}
// The ratio is stored as given. ChartGeometry::barRect limits it to 0 to 1 when it sizes the bar,
// so 1.5 acts as 1.
ChartMark ChartMark::withWidthRatio(double ratio) const {
    return changed(*this, [&](ChartMark& m) { m.widthRatio = ratio; });
}
ChartMark ChartMark::withCornerRadius(double radius, RoundedCornerStyle style) const {
    return changed(*this, [&](ChartMark& m) {
        m.cornerRadius = radius;
        m.cornerStyle = style;
    });
}
ChartMark ChartMark::withOpacity(double value) const {
    return changed(*this, [&](ChartMark& m) { m.opacity = value; });
}
ChartMark ChartMark::withAccessibilityLabel(std::string label) const {
    return changed(*this, [&](ChartMark& m) { m.accessibilityLabel = std::move(label); });
}
ChartMark ChartMark::withAccessibilityValue(std::string value) const {
    return changed(*this, [&](ChartMark& m) { m.accessibilityValue = std::move(value); });
}
ChartMark ChartMark::withAccessibilityHidden(bool hidden) const {
    return changed(*this, [&](ChartMark& m) { m.isAccessibilityHidden = hidden; });
}

// Text is returned as it is. Numbers and dates are written in the POSIX locale with no time zone
// given, so the name doesn't change with the person's locale. A mark without a series and one
// whose series is empty text give the same name.
std::string ChartMark::seriesName() const {
    if (!series) return {};
    if (const auto* text = std::get_if<std::string>(&series->value)) return *text;
    return plotValueText(series->value, fnd::Locale::posix(), std::nullopt);
}

}  // namespace ui
