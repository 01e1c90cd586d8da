#pragma once

// ui::ChartMarkRun: many marks of one style, each at its own x and y: the compact form of a
// long series, a few bytes a mark where a ChartMark each would carry the whole style.
//
//   ui::ChartMarkRun run(ui::ChartMark::line(ui::Plottable("Hour", 0.0), ui::Plottable("Load", 0.0))
//                            .foregroundStyleBy(ui::Plottable("Site", "")));
//   run.reserve(readings.size());
//   for (const Reading& r : readings) run.add(r.time, r.load, r.site);
//   ui::Chart(std::vector{std::move(run)})
//
// The style mark gives every mark of the run its kind, its styling and the labels of its
// plottables; its own x and y are not plotted. A mark's group is the value of each "by" the
// style has (foregroundStyleBy, positionBy, symbolBy), so one text picks its series, its
// place among grouped bars and its symbol; a style without them ignores it. A mark without
// accessibility texts of its own reads as the style says.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/UI/Charts/ChartMark.h"

namespace ui {

class ChartMarkRun {
public:
    // A run of no marks yet, styled like `style`.
    explicit ChartMarkRun(ChartMark style);
    // One run for each mark, holding that mark alone with its own x, y and groups: how a
    // chart keeps marks given one by one.
    static std::vector<ChartMarkRun> ofEach(std::vector<ChartMark> marks);

    void reserve(std::size_t count);
    void add(PlotValue x, double y, std::string_view group = {});
    void add(PlotValue x, double y, std::string_view group, std::string accessibilityLabel,
             std::string accessibilityValue);

    const ChartMark& style() const { return style_; }
    std::size_t size() const { return holdsStyle_ ? 1 : y_.size(); }
    bool isEmpty() const { return size() == 0; }

    const PlotValue& x(std::size_t index) const { return holdsStyle_ ? style_.x.value : x_[index]; }
    PlotValue y(std::size_t index) const { return holdsStyle_ ? style_.y.value : PlotValue(y_[index]); }
    // The text of the mark's series (empty without one), of its bar position group and of
    // its symbol group, each as the chart compares them.
    std::string_view seriesName(std::size_t index) const;
    std::optional<std::string> positionKey(std::size_t index, const fnd::Locale& locale,
                                           const std::optional<std::string>& timeZone) const;
    std::optional<std::string> symbolKey(std::size_t index, const fnd::Locale& locale,
                                         const std::optional<std::string>& timeZone) const;
    const std::optional<std::string>& accessibilityLabel(std::size_t index) const;
    const std::optional<std::string>& accessibilityValue(std::size_t index) const;

private:
    const std::string& group(std::size_t index) const;

    ChartMark style_;
    bool holdsStyle_ = false;
    std::vector<PlotValue> x_;
    std::vector<double> y_;
    // Indexes into groupNames_; empty while every mark's group is the first name ("", or
    // the series of a run holding one mark).
    std::vector<std::uint32_t> groups_;
    std::vector<std::string> groupNames_{std::string()};
    std::unordered_map<std::string, std::uint32_t> groupIndex_{{std::string(), 0}};
    // Empty while no mark has texts of its own.
    std::vector<std::optional<std::string>> labels_, values_;
};

}  // namespace ui
