#pragma once

// ui::ChartMark: one mark of a chart: a line vertex, an area vertex, a bar, a point symbol
// or a rule, placed by plottable values and styled with chained modifiers.
//
//   ui::ChartMark::line(ui::Plottable("Month", "Jan"), ui::Plottable("Energy", 42.0))
//       .foregroundStyleBy(ui::Plottable("Series", "North"))
//       .interpolationMethod(ui::InterpolationMethod::monotone)
//       .symbol(ui::ChartSymbol::circle)
//   ui::ChartMark::bar(x, y).positionBy(series).widthRatio(0.8).cornerRadius(4)
//   ui::ChartMark::ruleX(ui::Plottable("Month", "Mar")).foregroundStyle(ui::Color::gray)
//
// Line (and area) marks that share a series value are joined into one line (area) in the
// order they are given. Bars and areas at the same x stack by default (`standard`): bars of
// one position group sum upwards from zero (negative values downwards).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "Platform/Foundation/Date.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/StrokeStyle.h"

namespace ui {

// A value a mark is placed at: a number, an instant or a category.
using PlotValue = std::variant<double, fnd::Date, std::string>;

// A value with the label that names what it measures ("Month", "Energy").
struct Plottable {
    Plottable() = default;
    Plottable(std::string label, double value) : label(std::move(label)), value(value) {}
    Plottable(std::string label, fnd::Date value) : label(std::move(label)), value(value) {}
    Plottable(std::string label, std::string value) : label(std::move(label)), value(std::move(value)) {}
    Plottable(std::string label, const char* value) : label(std::move(label)), value(std::string(value)) {}

    std::string label;
    PlotValue value = 0.0;
    friend bool operator==(const Plottable&, const Plottable&) = default;
};

enum class ChartMarkKind : std::uint8_t { line, area, bar, point, ruleX, ruleY };

// How the vertices of a line or an area are joined: straight, smooth without overshoot
// (monotone), smooth through every point (Catmull-Rom), or in steps.
enum class InterpolationMethod : std::uint8_t { linear, monotone, catmullRom, stepStart, stepCenter, stepEnd };

// How bars and areas at the same x combine: summed (`standard`), each from zero
// (`unstacked`), summed and scaled to the whole (`normalized`), or summed around zero
// (`center`).
enum class MarkStacking : std::uint8_t { standard, unstacked, normalized, center };

enum class ChartSymbol : std::uint8_t { circle, square, triangle, diamond, pentagon, plus, cross };

struct ChartMark {
    ChartMarkKind kind = ChartMarkKind::point;
    Plottable x;
    Plottable y;
    // The series the mark belongs to, coloured by the chart's foreground style scale.
    std::optional<Plottable> series;
    // A fixed colour, taking precedence over the series' colour.
    std::optional<Color> color;
    // Marks of one x placed side by side by this value (grouped bars).
    std::optional<Plottable> position;
    // Symbols: none (lines and areas draw none); a shape, or one shape per value of `symbolSeries`.
    std::optional<ChartSymbol> symbolShape;
    std::optional<Plottable> symbolSeries;
    double symbolSize = 30;  // area in square points
    InterpolationMethod interpolation = InterpolationMethod::linear;
    MarkStacking stacking = MarkStacking::standard;
    StrokeStyle lineStyle{.lineWidth = 2, .lineCap = LineCap::round, .lineJoin = LineJoin::round};
    std::optional<double> widthRatio;  // bars: share of the band (categories) or step (numbers, dates)
    double cornerRadius = 0;
    RoundedCornerStyle cornerStyle = RoundedCornerStyle::circular;
    double opacity = 1;
    std::optional<std::string> accessibilityLabel;
    std::optional<std::string> accessibilityValue;
    bool isAccessibilityHidden = false;

    static ChartMark line(Plottable x, Plottable y);
    static ChartMark area(Plottable x, Plottable y, MarkStacking stacking = MarkStacking::standard);
    static ChartMark bar(Plottable x, Plottable y, MarkStacking stacking = MarkStacking::standard);
    static ChartMark point(Plottable x, Plottable y);
    // A vertical rule across the plot at `x`; a horizontal one at `y`.
    static ChartMark ruleX(Plottable x);
    static ChartMark ruleY(Plottable y);

    [[nodiscard]] ChartMark foregroundStyle(Color value) const;
    [[nodiscard]] ChartMark foregroundStyleBy(Plottable value) const;
    [[nodiscard]] ChartMark positionBy(Plottable value) const;
    [[nodiscard]] ChartMark symbol(ChartSymbol shape) const;
    [[nodiscard]] ChartMark symbolBy(Plottable value) const;
    [[nodiscard]] ChartMark withSymbolSize(double area) const;
    [[nodiscard]] ChartMark interpolationMethod(InterpolationMethod method) const;
    [[nodiscard]] ChartMark withLineStyle(StrokeStyle style) const;
    [[nodiscard]] ChartMark withWidthRatio(double ratio) const;
    [[nodiscard]] ChartMark withCornerRadius(double radius,
                                             RoundedCornerStyle style = RoundedCornerStyle::circular) const;
    [[nodiscard]] ChartMark withOpacity(double value) const;
    [[nodiscard]] ChartMark withAccessibilityLabel(std::string label) const;
    [[nodiscard]] ChartMark withAccessibilityValue(std::string value) const;
    [[nodiscard]] ChartMark withAccessibilityHidden(bool hidden = true) const;

    // The series name: the text of `series`, "" when it has none.
    std::string seriesName() const;
};

}  // namespace ui
