/*
 * Composes a fixed sheet of charts, metric cards, a table, a grid and a timeline from sample data
 * written into the code. Each helper builds its data, wraps one component in a frame of set width
 * and returns it as a view, and sheet() arranges these in four rows. Selections and the sort order
 * are constant bindings, so they show a chosen state that interaction cannot change. Dates are
 * counted from a fixed instant instead of the clock, which keeps the content the same from run to
 * run.
 */
#include "DataSheet.h"

#include "DODivadData/PelyxChart.h"
#include "DODivadData/PelyxDataGrid.h"
#include "DODivadData/PelyxMetricCard.h"
#include "DODivadData/PelyxTable.h"
#include "DODivadData/PelyxTimeline.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace data_sheet {

namespace {

const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
const double north[] = {42, 48, 55, 61, 58, 70};
const double south[] = {65, 60, 57, 52, 49, 44};

// Gives six points without a series, or twelve with the whole of North ahead of South. Series are
// listed in order of first appearance, so North comes first in the legend and the colours.
std::vector<PelyxChartPoint> energy(bool twoSeries) {
    std::vector<PelyxChartPoint> points;
    for (int i = 0; i < 6; ++i)
        points.push_back(PelyxChartPoint::labelled(months[i], north[i],
                                                   twoSeries ? std::optional<std::string>("North") : std::nullopt));
    if (twoSeries)
        for (int i = 0; i < 6; ++i) points.push_back(PelyxChartPoint::labelled(months[i], south[i], "South"));
    return points;
}

ui::View chart(const char* title, PelyxChartKind kind, bool twoSeries, std::optional<PelyxChartX> selected) {
    PelyxChartOptions options{.kind = kind, .xAxisTitle = "Month", .yAxisTitle = "Energy", .unit = "MWh"};
    // The option is left unset when nothing is selected, and the chart then keeps a selection of
    // its own. A constant binding would instead hold it at none.
    if (selected) options.selection = ui::Binding<std::optional<PelyxChartX>>::constant(selected);
    return ui::View(PelyxChart(ui::LocalizedStringKey{title}, energy(twoSeries), options)).frame(370, std::nullopt);
}

// Thirty points one day (86400 seconds) apart, on a wave with a slow rise. Day 0 has 20; day 6 has
// about 20 + 8.0 + 1.8 = 29.8. As all the points are dated, this chart gets the time axis that the
// month charts do not.
ui::View datedChart() {
    std::vector<PelyxChartPoint> points;
    for (int day = 0; day < 30; ++day)
        points.push_back(PelyxChartPoint::dated(fnd::Date::fromTimeIntervalSinceReferenceDate(7.5e8 + day * 86400.0),
                                                20 + 8 * std::sin(day / 4.0) + day * 0.3));
    return ui::View(PelyxChart(ui::LocalizedStringKey{"Daily load"}, points,
                               {.yAxisTitle = "Load", .unit = "kW", .showsSummary = false}))
        .frame(370, std::nullopt);
}

// The id, not the name or the position, identifies a row to the table's selection.
struct Station {
    std::string id;
    std::string name;
    std::string status;
    double riders;
};

ui::View table() {
    const std::vector<Station> rows{{"s1", "Harbour Square", "On time", 48200},
                                    {"s2", "Élan–Université", "On time", 31750},
                                    {"s3", "North Mills", "Delayed", 9640},
                                    {"s4", "Parc des Érables", "On time", 22310},
                                    {"s5", "Old Foundry", "Closed", 9640}};
    // Riders sorts on the number and shows text made from it. Sorting by that text would compare
    // digits, and in descending order would put "9640" above "48200".
    std::vector<PelyxTableColumn<Station>> columns{
        PelyxTableColumn<Station>::text("Station", "name", [](const Station& s) { return s.name; }),
        PelyxTableColumn<Station>::text("Status", "status", [](const Station& s) { return s.status; })
            .badged([](const Station& s) {
                // Any status other than the two named ones takes the critical tone; in these rows
                // that is "Closed".
                return std::optional(s.status == "On time"   ? PelyxBadgeTone::success
                                     : s.status == "Delayed" ? PelyxBadgeTone::warning
                                                             : PelyxBadgeTone::critical);
            }),
        PelyxTableColumn<Station>::sortingBy(
            "Riders", "riders", [](const Station& s) { return s.riders; },
            [](const Station& s) { return std::to_string(int(s.riders)); })
            .aligned(PelyxTableColumnAlignment::trailing)};
    // The sort names its column by the key "riders", so the two must stay equal. In reverse order
    // the rows run 48200, 31750, 22310 and then the two stations tied at 9640, which puts the
    // selected "s2" second.
    return ui::View(PelyxTable<Station>(rows, columns,
                                        {.sort = ui::Binding<std::optional<PelyxTableSort>>::constant(
                                             PelyxTableSort{"riders", PelyxSortOrder::reverse}),
                                         .selection = PelyxTableSelection<std::string>::single(
                                             ui::Binding<std::optional<std::string>>::constant("s2"))}))
        .frame(420, 220);
}

struct Tile {
    int id;
};

ui::View grid() {
    // The grid takes its collection through a shared pointer to const, so the tiles are filled in
    // first by a function called on the spot.
    auto tiles = std::make_shared<const std::vector<Tile>>([] {
        std::vector<Tile> all;
        for (int i = 0; i < 24; ++i) all.push_back({i});
        return all;
    }());
    return ui::View(
               PelyxDataGrid<std::vector<Tile>>(
                   tiles,
                   [](const Tile& tile, bool) {
                       // The text is the id plus one: the selected ids 1 and 6 appear as tiles 2
                       // and 7, in the first and second rows of four. The 24 tiles make six rows
                       // of at least 44 points, 264 in all, more than the frame's height of 220.
                       return ui::Text(std::to_string(tile.id + 1))
                           .frame({.maxWidth = ui::infinity, .minHeight = 44})
                           .background(ui::Color::accentColor.opacity(0.15), ui::RoundedRectangle(8));
                   },
                   {.layout = PelyxGridLayout::fixed(4), .selection = ui::Binding<std::set<int>>::constant({1, 6})}))
        .frame(300, 220);
}

// The events fall at 13:20 and 14:50 on one day and at 14:20 on the next, in UTC, so the timeline
// spans a change of day. The middle event has an image and no detail, the others a detail and no
// image.
ui::View timeline() {
    const double start = 7.5e8;
    std::vector<PelyxTimelineEvent> events{
        {.id = "a",
         .date = fnd::Date::fromTimeIntervalSinceReferenceDate(start),
         .title = "Order placed",
         .detail = "Two items",
         .tone = PelyxBadgeTone::accent},
        {.id = "b",
         .date = fnd::Date::fromTimeIntervalSinceReferenceDate(start + 5400),
         .title = "Payment confirmed",
         .systemImage = "checkmark",
         .tone = PelyxBadgeTone::success},
        {.id = "c",
         .date = fnd::Date::fromTimeIntervalSinceReferenceDate(start + 90000),
         .title = "Shipped",
         .detail = "Parcel 4411",
         .tone = PelyxBadgeTone::warning},
    };
    return ui::View(PelyxTimeline(events)).frame(320, 260);
}

// Both loaded metrics rise, but under opposite tones: more revenue counts as good, more errors as
// bad. Only revenue has a sparkline.
ui::View metrics() {
    const PelyxMetric revenue{.value = 48250.5,
                              .unit = "$",
                              .change = 0.082,
                              .period = "vs last week",
                              .tone = PelyxMetricTone::positiveIsGood,
                              .sparkline = {12, 15, 14, 18, 21, 19, 24}};
    const PelyxMetric errors{
        .value = 1.4, .unit = "%", .change = 0.11, .period = "vs yesterday", .tone = PelyxMetricTone::negativeIsGood};
    // The width is fixed and the height left free, so cards in different states can differ in
    // height; the row aligns them at the top.
    const auto card = [](const char* title, PelyxLoadState<PelyxMetric> state, PelyxMetricCardOptions options = {}) {
        return ui::View(PelyxMetricCard(ui::LocalizedStringKey{title}, std::move(state), std::move(options)))
            .frame(220, std::nullopt);
    };
    // Covers the loaded, loading, failed and idle states. The failed card's retry handler is there
    // to be present and does nothing when called.
    return ui::HStack(
        ui::VerticalAlignment::top, 12,
        {card("Revenue", PelyxLoadState<PelyxMetric>::loaded(revenue), {.systemImage = "creditcard.fill"}),
         card("Error rate", PelyxLoadState<PelyxMetric>::loaded(errors)),
         card("Bookings", PelyxLoadState<PelyxMetric>::loading()),
         card("Visits", PelyxLoadState<PelyxMetric>::failed("The server did not answer."), {.onRetry = [] {}}),
         card("Churn", PelyxLoadState<PelyxMetric>::idle())});
}

}  // namespace

// The widths are a tight fit. Five cards of 220 with four gaps of 12 and the padding of 16 on both
// sides come to exactly 1180, the sheet's width; the three charts of the first row need 1170. The
// background is applied after the frame so that it fills the whole sheet and not just the content.
ui::View sheet() {
    return ui::VStack(
               ui::HorizontalAlignment::leading, 14,
               {ui::HStack(ui::VerticalAlignment::top, 14,
                           {chart("Energy produced", PelyxChartKind::line, true, PelyxChartX::category("Apr")),
                            chart("Energy by month", PelyxChartKind::bar, true, std::nullopt),
                            chart("Energy (area)", PelyxChartKind::area, false, PelyxChartX::category("Mar"))}),
                ui::HStack(ui::VerticalAlignment::top, 14,
                           {datedChart(), chart("Single bars", PelyxChartKind::bar, false, std::nullopt), timeline()}),
                metrics(), ui::HStack(ui::VerticalAlignment::top, 14, {table(), grid()})})
        .padding(16)
        .frame(sheetSize.width, sheetSize.height, ui::Alignment::topLeading)
        .background(ui::Color::windowBackground);
}

}  // namespace data_sheet
