#pragma once

// ui::ChartModel: the marks of a chart resolved once per evaluation, before any size is
// known: the kind of the x axis and its categories, the stacking of bars and areas, the value
// domain with its ticks, the series with their colours and symbols, and the order things are
// drawn in. ChartGeometry maps it onto a plot of a given size.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/UI/Charts/ChartMark.h"
#include "Platform/UI/Charts/ChartMarkRun.h"
#include "Platform/UI/Charts/ChartOptions.h"
#include "Platform/UI/Charts/ChartTicks.h"

namespace ui {

enum class ChartAxisKind : std::uint8_t { numeric, date, category };

struct ChartSeries {
    std::string name;
    Color color;
    std::optional<ChartSymbol> symbol;  // the shape its marks are drawn with, if any
};

// One mark in value space: x as a number (seconds since the reference date for instants, the
// index for categories), the span y0 ... y1 after stacking.
struct ResolvedMark {
    double x = 0;
    double y0 = 0;
    double y1 = 0;
    std::uint32_t mark = 0;    // the mark's place among all the runs' marks, in order
    std::int32_t series = -1;  // index into series(), -1 without
    ChartSymbol symbol = ChartSymbol::circle;
    bool hasSymbol = false;
    std::uint16_t group = 0;  // position among the bars of its x
    std::uint16_t groupCount = 1;
};

// A run of marks drawn together: the vertices of one line or area, or bars of one style.
struct ChartDrawable {
    ChartMarkKind kind = ChartMarkKind::point;
    std::vector<std::uint32_t> marks;  // indexes into resolved()
};

// Where a resolved mark comes from: its run and its place in it.
struct ChartMarkSource {
    const ChartMarkRun* run = nullptr;
    std::size_t index = 0;
};

class ChartModel {
public:
    static std::shared_ptr<const ChartModel> make(std::vector<ChartMark> marks, const ChartOptions& options,
                                                  const fnd::Locale& locale, const fnd::Calendar& calendar);
    // The same sharing the runs, which a chart of many points would otherwise copy.
    static std::shared_ptr<const ChartModel> make(std::shared_ptr<const std::vector<ChartMarkRun>> runs,
                                                  const ChartOptions& options, const fnd::Locale& locale,
                                                  const fnd::Calendar& calendar);

    const std::vector<ChartMarkRun>& runs() const { return *runs_; }
    ChartMarkSource source(const ResolvedMark& mark) const;
    // The style of a resolved mark: its kind, how it is drawn, the labels of its plottables.
    const ChartMark& style(const ResolvedMark& mark) const { return source(mark).run->style(); }
    const std::vector<ResolvedMark>& resolved() const { return resolved_; }
    const std::vector<ChartDrawable>& drawables() const { return drawables_; }
    const std::vector<ChartSeries>& series() const { return series_; }
    const ChartOptions& options() const { return options_; }
    const fnd::Locale& locale() const { return locale_; }
    const fnd::Calendar& calendar() const { return calendar_; }

    ChartAxisKind xKind() const { return xKind_; }
    const std::vector<std::string>& categories() const { return categories_; }
    // The x values marks sit at, in axis order, without repeats.
    const std::vector<double>& xStops() const { return xStops_; }
    double xMinimum() const { return xMinimum_; }
    double xMaximum() const { return xMaximum_; }
    // The closest distance between two x stops (0 with fewer than two).
    double xStep() const { return xStep_; }
    bool hasBars() const { return hasBars_; }

    const NumericTicks& yTicks() const { return yTicks_; }
    bool isEmpty() const { return resolved_.empty(); }

    // A value of the x axis's kind as a number on it, if it fits the axis.
    std::optional<double> xCoordinate(const PlotValue& value) const;
    // The axis value at a number on it: the number, the instant, or the category.
    PlotValue xValue(double coordinate) const;
    std::string xLabel(double coordinate) const;
    std::string yLabel(double value) const { return yTicks_.label(value, locale_); }
    bool showsLegend() const;

    // Whether the marks sit where `other`'s do, on the same axes (options aside).
    bool hasSamePlacement(const ChartModel& other) const;
    // A frame of an animated change: this chart with its marks at `resolved` (the same marks
    // in the same order, moved) and its value axis spanning `low` ... `high`, the ticks
    // outside that span left out.
    std::shared_ptr<const ChartModel> moved(std::vector<ResolvedMark> resolved, double low, double high) const;

private:
    std::shared_ptr<const std::vector<ChartMarkRun>> runs_;
    std::vector<std::uint32_t> runStarts_;  // the place of each run's first mark
    ChartOptions options_;
    fnd::Locale locale_ = fnd::Locale::posix();
    fnd::Calendar calendar_;
    std::vector<ResolvedMark> resolved_;
    std::vector<ChartDrawable> drawables_;
    std::vector<ChartSeries> series_;
    ChartAxisKind xKind_ = ChartAxisKind::category;
    std::vector<std::string> categories_;
    std::vector<double> xStops_;
    double xMinimum_ = 0, xMaximum_ = 0, xStep_ = 0;
    bool hasBars_ = false;
    NumericTicks yTicks_;
};

}  // namespace ui
