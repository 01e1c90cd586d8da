/*
 * Shows one energy chart that the user can restyle and filter, then a fixed chart of visits and
 * one without points. The body reads two state slots, the mark kind and the chosen series; the
 * pickers write them through bindings. Choosing a series changes which points `filteredPoints`
 * hands to the energy chart, while the points themselves are built once and never altered.
 */
#include "DODivadExamples/PelyxChartExample.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "DODivadData/PelyxChart.h"
#include "DODivadData/PelyxChartPoint.h"
#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/LocalizedPickerOption.h"
#include "Platform/Foundation/Date.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxChartExample>);

namespace {

// Stands for "no filter" as a picker value and is also the key of its label. `filteredPoints`
// tests for it first, so a region of the same name could not be picked on its own.
constexpr std::string_view allSeries = "All";

// Two regions over the first half of the year, North first.
const std::vector<PelyxChartPoint>& regionalPoints() {
    static const std::vector<PelyxChartPoint> points = [] {
        const std::array<std::string, 6> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
        const std::array<double, 6> north{42, 48, 55, 61, 58, 70};
        const std::array<double, 6> south{65, 60, 57, 52, 49, 44};
        std::vector<PelyxChartPoint> result;
        // Goes region by region, so the six North points come before the six South ones: index 0
        // is Jan at 42, index 6 is Jan at 65.
        for (const auto& [series, values] : {std::pair{"North", north}, std::pair{"South", south}}) {
            for (std::size_t i = 0; i < std::min(months.size(), values.size()); ++i)
                result.push_back(PelyxChartPoint::labelled(months[i], values[i], std::string(series)));
        }
        return result;
    }();
    return points;
}

// A week of visits from 1 June 2026, midnight UTC.
const std::vector<PelyxChartPoint>& visitPoints() {
    static const std::vector<PelyxChartPoint> points = [] {
        // Seconds since 1970. Each point adds a whole day, so index 6 falls 518,400 seconds later,
        // at midnight UTC on 7 June.
        constexpr double firstDay = 1'780'272'000;
        constexpr double day = 86'400;
        const std::array<double, 7> visits{120, 135, 128, 160, 190, 240, 210};
        std::vector<PelyxChartPoint> result;
        for (std::size_t i = 0; i < visits.size(); ++i)
            result.push_back(
                PelyxChartPoint::dated(fnd::Date::fromTimeIntervalSince1970(firstDay + double(i) * day), visits[i]));
        return result;
    }();
    return points;
}

// Returns a copy in both cases, so the shared points stay untouched. The order is kept: "South"
// gives six points from 65 down to 44. A name that matches no point gives an empty list.
std::vector<PelyxChartPoint> filteredPoints(const std::string& series) {
    if (series == allSeries) return regionalPoints();
    std::vector<PelyxChartPoint> result;
    std::ranges::copy_if(regionalPoints(), std::back_inserter(result),
                         [&](const PelyxChartPoint& point) { return point.series == series; });
    return result;
}

ui::View seriesPicker(const ui::Binding<std::string>& series) {
    std::vector<ui::PickerOption<std::string>> options{
        localizedPickerOption(std::string(allSeries), std::string(allSeries))};
    // The names are taken from the points, so a region added there also appears in the menu. They
    // are sample data and go in as they are, unlike the first option, whose label is looked up.
    for (const std::string& name : PelyxChartLogic::seriesNames(regionalPoints())) options.emplace_back(name, name);
    return ui::Picker(ui::Text(ui::LocalizedStringKey{"Series"}), series, std::move(options))
        .pickerStyle(ui::PickerStyle::menu);
}

}  // namespace

// The starting series must be the value of one of the menu's options, here the unfiltered one.
PelyxChartExample::PelyxChartExample() : kind_(PelyxChartKind::line), series_(allSeries) {}

ui::View PelyxChartExample::body(ui::Context& cx) const {
    const auto kind = cx.state("kind", kind_);
    const auto series = cx.state("series", series_);

    const ui::View markPicker = ui::Picker(ui::Text(ui::LocalizedStringKey{"Mark"}), kind.binding(),
                                           {localizedPickerOption(PelyxChartKind::line, "Line"),
                                            localizedPickerOption(PelyxChartKind::bar, "Bar"),
                                            localizedPickerOption(PelyxChartKind::area, "Area")})
                                    .pickerStyle(ui::PickerStyle::segmented);
    // The series menu lies over the very chart it filters: it writes the slot that
    // `filteredPoints` reads on the next run of the body. The mark picker affects this chart
    // alone, as the visits below are fixed to an area.
    const ui::View energy = PelyxChart(ui::LocalizedStringKey{"Energy produced"}, filteredPoints(series.get()),
                                       {.kind = kind.get(),
                                        .xAxisTitle = fnd::localized("Month"),
                                        .yAxisTitle = fnd::localized("Energy"),
                                        .unit = "MWh",
                                        .overlay = seriesPicker(series.binding())});
    const ui::View visits = PelyxChart(
        ui::LocalizedStringKey{"Daily visits"}, visitPoints(),
        {.kind = PelyxChartKind::area, .xAxisTitle = fnd::localized("Day"), .yAxisTitle = fnd::localized("Visits")});
    const ui::View nothing = PelyxChart(ui::LocalizedStringKey{"Nothing measured yet"}, {});

    return ui::ScrollView(
        ui::VStack(ui::HorizontalAlignment::center, 16, {markPicker, energy, visits, nothing}).padding());
}
