/*
 * Hosts the chart, table, grid, metric card and timeline views and checks them from outside. A
 * test finds elements by text, accessibility label or symbol, sends pointer, key or scroll input,
 * then looks at the view again or at a bound value. Selections and sorts come back through
 * bindings, which the two owner components also copy into shared pointers. Text lookup covers what
 * is drawn and label lookup what is spoken, so some tests require one and rule out the other.
 */
#include "DataTestSupport.h"

#include "DODivadCore/PelyxL10n.h"
#include "DODivadData/PelyxChart.h"
#include "DODivadData/PelyxDataGrid.h"
#include "DODivadData/PelyxMetricCard.h"
#include "DODivadData/PelyxTable.h"
#include "DODivadData/PelyxTimeline.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

namespace {

using data_test::Bound;

std::vector<PelyxChartPoint> months() {
    return {PelyxChartPoint::labelled("Jan", 42), PelyxChartPoint::labelled("Feb", 48),
            PelyxChartPoint::labelled("Mar", 55), PelyxChartPoint::labelled("Apr", 61)};
}

struct Station {
    std::string id;
    std::string name;
    double riders;
};

// Riders sort by the raw double and are shown cut to an integer, so their order does not depend on
// the text. A sort value carries the column id "riders", while the tests tap the title "Riders".
std::vector<PelyxTableColumn<Station>> stationColumns() {
    return {PelyxTableColumn<Station>::text("Station", "name", [](const Station& s) { return s.name; }),
            PelyxTableColumn<Station>::sortingBy(
                "Riders", "riders", [](const Station& s) { return s.riders; },
                [](const Station& s) { return std::to_string(int(s.riders)); })
                .aligned(PelyxTableColumnAlignment::trailing)};
}

// Mills and Foundry tie at 9640 so that the sort test can see whether ties keep their input order.
// The list is not ascending by riders, so a forward sort has to move rows.
const std::vector<Station> stations{
    {"s1", "Harbour", 48200}, {"s2", "Elan", 31750}, {"s3", "Mills", 9640}, {"s4", "Foundry", 9640}};

struct Cell {
    int id;
};

// Holds the sort and the selection in view state, as an owner would, so every change
// re-evaluates the table; the test reads them through the shared values it passes in.
struct TableOwner : ui::Component<TableOwner> {
    // Gives the state its initial value and receives every change made through the binding, which
    // is how the test sees a new sort.
    std::shared_ptr<std::optional<PelyxTableSort>> sort;
    std::shared_ptr<std::set<std::string>> selected;

    ui::View body(ui::Context& cx) const {
        auto sortState = cx.state<std::optional<PelyxTableSort>>("sort", *sort);
        auto selection = cx.state<std::set<std::string>>("selection", *selected);
        // Reads come from view state; writes go to the state and to the shared copy. The closures
        // hold the shared pointer by value, so they stay valid after body returns.
        const ui::Binding<std::optional<PelyxTableSort>> sortBinding{
            [sortState] { return sortState.get(); },
            [sortState, out = sort](const std::optional<PelyxTableSort>& v) {
                sortState.set(v);
                *out = v;
            }};
        const ui::Binding<std::set<std::string>> selectionBinding{
            [selection] { return selection.get(); },
            [selection, out = selected](const std::set<std::string>& v) {
                selection.set(v);
                *out = v;
            }};
        return PelyxTable<Station>(
            stations, stationColumns(),
            {.sort = sortBinding, .selection = PelyxTableSelection<std::string>::multiple(selectionBinding)});
    }
};

struct GridOwner : ui::Component<GridOwner> {
    std::shared_ptr<const std::vector<Cell>> cells;
    // Goes up by one for each call of the cell builder, repeats included; the test clears it to
    // measure one step.
    std::shared_ptr<int> built;
    std::shared_ptr<std::set<int>> selected;

    ui::View body(ui::Context& cx) const {
        // The state starts empty, not from the shared set, which just receives changes. Filling
        // that set beforehand would not select any cell.
        auto selection = cx.state<std::set<int>>("selection", {});
        const ui::Binding<std::set<int>> binding{[selection] { return selection.get(); },
                                                 [selection, out = selected](const std::set<int>& v) {
                                                     selection.set(v);
                                                     *out = v;
                                                 }};
        return PelyxDataGrid<std::vector<Cell>>(
            cells,
            [built = built](const Cell& c, bool) {
                ++*built;
                return ui::Text("Cell " + std::to_string(c.id)).frame(std::nullopt, 40);
            },
            {.layout = PelyxGridLayout::fixed(3), .selection = binding});
    }
};

}  // namespace

TEST(PelyxChartViewTests, HoverAndDragWriteTheSelectionAndTheReadoutFollowsIt) {
    Bound<std::optional<PelyxChartX>> selection;
    auto host = data_test::host(
        PelyxChart(ui::LocalizedStringKey{"Energy"}, months(), {.unit = "MWh", .selection = selection.binding()}));
    // Without a selection the readout shows the latest x.
    EXPECT_TRUE(host->find(ui::byText("Apr")).exists());
    // A no-break space (U+00A0) joins the number and its unit; a plain space would not match.
    EXPECT_TRUE(host->find(ui::byText("61\u00A0MWh")).exists());

    host->movePointer(host->find(ui::byLabel("Feb")).frame().center());
    EXPECT_EQ(*selection.value, PelyxChartX::category("Feb"));

    // Without a binding the chart keeps the selection itself and reads it out.
    auto own = data_test::host(PelyxChart(ui::LocalizedStringKey{"Energy"}, months(), {.unit = "MWh"}));
    own->movePointer(own->find(ui::byLabel("Feb")).frame().center());
    // Here the selection shows just in what the chart draws, so the view is updated before it is
    // searched.
    own->update();
    EXPECT_TRUE(own->find(ui::byText("48\u00A0MWh")).exists());
    EXPECT_FALSE(own->find(ui::byText("61\u00A0MWh")).exists());

    // Moves by the distance between the two centres, so a drag that starts on Feb ends on Mar. The
    // binding must hold the end of the drag, not its start.
    host->find(ui::byLabel("Feb"))
        .drag({host->find(ui::byLabel("Mar")).frame().midX() - host->find(ui::byLabel("Feb")).frame().midX(), 0});
    EXPECT_EQ(*selection.value, PelyxChartX::category("Mar"));
}

TEST(PelyxChartViewTests, OnADateChartTheSelectionLandsOnThePointsDate) {
    std::vector<PelyxChartPoint> points;
    for (int day : {0, 1, 4})
        points.push_back(
            PelyxChartPoint::dated(fnd::Date::fromTimeIntervalSinceReferenceDate(day * 86400.0), day + 1.0));
    Bound<std::optional<PelyxChartX>> selection;
    auto host = data_test::host(PelyxChart(ui::LocalizedStringKey{"Load"}, points, {.selection = selection.binding()}));
    const ui::Rect first = host->find(ui::byLabel("Jan 2, 2001")).frame(),
                   last = host->find(ui::byLabel("Jan 5, 2001")).frame();
    // Four tenths of the way from day 1 to day 4 is day 2.2, which is 1.2 from day 1 and 1.8 from
    // day 4. The selection must snap to the nearer point, 86400 seconds, and not keep the date
    // under the pointer.
    host->movePointer({first.midX() + (last.midX() - first.midX()) * 0.4, first.midY()});
    // Ends the test if nothing is selected, because the next line dereferences the optional.
    ASSERT_TRUE(selection.value->has_value());
    EXPECT_EQ((*selection.value)->instant()->timeIntervalSinceReferenceDate(), 86400);
}

TEST(PelyxChartViewTests, EmptyChartsSubtitlesAndTheSpokenSummary) {
    // NaN does not count as data, so a chart with no other point falls back to the no-data label.
    auto empty = data_test::host(PelyxChart(ui::LocalizedStringKey{"Nothing"}, {PelyxChartPoint::labelled("a", NAN)}));
    EXPECT_TRUE(empty->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::noData))).exists());

    auto quiet = data_test::host(PelyxChart(ui::LocalizedStringKey{"Energy"}, {PelyxChartPoint::labelled("Jan", 2)},
                                            {.yAxisTitle = "Energy", .showsSummary = false}));
    // The wording has no singular form, hence "1 points". With a single point, both ends of the
    // span and of the range are the same and the trend is steady.
    const std::string sentence = "1 points from Jan to Jan, ranging from 2 to 2. Trend: Steady.";
    // Switching the summary off hides the sentence but must leave it as an accessibility label.
    EXPECT_FALSE(quiet->find(ui::byText(sentence)).exists());
    EXPECT_TRUE(quiet->find(ui::byLabel(sentence)).exists());
    EXPECT_TRUE(quiet->find(ui::byText("Energy")).exists());
}

TEST(PelyxTableViewTests, HeadersSortStablyAndRowsAreSelectedWithTheMouseAndTheKeyboard) {
    auto sort = std::make_shared<std::optional<PelyxTableSort>>();
    // Mills is selected from the start, so the sorts below can show that the selection stays with
    // its row while the row moves.
    auto selected = std::make_shared<std::set<std::string>>(std::set<std::string>{"s3"});
    auto host = data_test::host(TableOwner{.sort = sort, .selected = selected});
    const auto y = [&](const char* name) { return host->find(ui::byText(name)).frame().origin.y; };
    host->find(ui::byText("Riders")).tap();
    EXPECT_EQ(*sort, (PelyxTableSort{"riders", PelyxSortOrder::forward}));
    // Equal riders keep their input order: Mills before Foundry, both ways.
    EXPECT_LT(y("Mills"), y("Foundry"));
    // Forward by riders gives Mills 9640, Foundry 9640, Elan 31750, Harbour 48200 from top to
    // bottom.
    EXPECT_LT(y("Foundry"), y("Elan"));
    // A second tap on the same header reverses the order to Harbour, Elan, Mills, Foundry; the
    // tied pair is not swapped.
    host->find(ui::byText("Riders")).tap();
    EXPECT_EQ(*sort, (PelyxTableSort{"riders", PelyxSortOrder::reverse}));
    EXPECT_LT(y("Harbour"), y("Mills"));
    EXPECT_LT(y("Mills"), y("Foundry"));
    EXPECT_EQ(*selected, (std::set<std::string>{"s3"}));  // selections follow rows, not positions

    // A plain tap replaces the selection, although the table allows several rows; the command
    // click below adds to it.
    host->find(ui::byText("Elan")).tap();
    EXPECT_EQ(*selected, (std::set<std::string>{"s2"}));
    host->pressKey(ui::KeyEquivalent::downArrow);
    EXPECT_EQ(*selected, (std::set<std::string>{"s3"}));
    host->click(host->find(ui::byText("Foundry")).frame().center(), 1, ui::EventModifiers::command);
    EXPECT_EQ(*selected, (std::set<std::string>{"s3", "s4"}));
}

TEST(PelyxTableViewTests, AnUnknownSortKeepsTheInputOrderAndNoRowsShowTheEmptyCard) {
    // No column has the id "nope". A forward sort by either real column would put Elan above
    // Harbour, so the check would catch a fallback to one of them.
    auto host = data_test::host(
        PelyxTable<Station>(stations, stationColumns(),
                            {.sort = ui::Binding<std::optional<PelyxTableSort>>::constant(PelyxTableSort{"nope"})}));
    EXPECT_LT(host->find(ui::byText("Harbour")).frame().origin.y, host->find(ui::byText("Elan")).frame().origin.y);
    auto empty = data_test::host(
        PelyxTable<Station>({}, stationColumns(), {.emptyTitle = ui::LocalizedStringKey{"No station"}}));
    EXPECT_TRUE(empty->find(ui::byText("No station")).exists());
    auto fallback = data_test::host(PelyxTable<Station>({}, stationColumns()));
    EXPECT_TRUE(fallback->find(ui::byText(PelyxL10n::string(PelyxL10n::Key::noData))).exists());
}

TEST(PelyxDataGridViewTests, CellsToggleTheSelectionAndScrollingBuildsOnlyWhatIsInView) {
    // Three columns make 10,000 rows, so a grid that built all its cells up front would break the
    // limit of 200.
    auto cells = std::make_shared<const std::vector<Cell>>([] {
        std::vector<Cell> all;
        for (int i = 0; i < 30000; ++i) all.push_back({i});
        return all;
    }());
    auto built = std::make_shared<int>(0);
    auto selected = std::make_shared<std::set<int>>();
    auto host = data_test::host(GridOwner{.cells = cells, .built = built, .selected = selected});
    EXPECT_LT(*built, 200);
    host->find(ui::byText("Cell 4")).tap();
    EXPECT_EQ(*selected, (std::set<int>{4}));
    EXPECT_TRUE(host->find(ui::bySymbol("checkmark.circle.fill")).exists());
    EXPECT_TRUE(host->find(ui::byText("Cell 4")).traits().contains(ui::AccessibilityTraits::isSelected) ||
                host->count(ui::bySymbol("checkmark.circle.fill")) == 1);
    host->find(ui::byText("Cell 4")).tap();
    EXPECT_TRUE(selected->empty());
    EXPECT_FALSE(host->find(ui::bySymbol("checkmark.circle.fill")).exists());

    *built = 0;
    // The counter was just cleared, so the limit at the end covers this jump alone: cells that are
    // scrolled past must not be built.
    host->scroll({240, 180}, 0, 4000);
    EXPECT_FALSE(host->find(ui::byText("Cell 1")).exists());
    // Finds the lowest cell still present. If none of the first 1,000 is there, it stays at -1 and
    // the check below fails.
    int firstShown = -1;
    for (int i = 0; i < 1000 && firstShown < 0; ++i)
        if (host->find(ui::byText("Cell " + std::to_string(i))).exists()) firstShown = i;
    // A first cell above 150 means that at least 50 rows of three have left the top. Over a scroll
    // of 4000 this allows up to 80 per row, twice the cell height, so the exact spacing does not
    // matter.
    EXPECT_GT(firstShown, 150);
    EXPECT_LT(*built, 200);
}

TEST(PelyxDataGridViewTests, AnEmptyCollectionShowsTheEmptyTitle) {
    auto host = data_test::host(PelyxDataGrid<std::vector<Cell>>(std::make_shared<const std::vector<Cell>>(),
                                                                 [](const Cell&, bool) { return ui::Text("x"); }));
    EXPECT_TRUE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::noData))).exists());
}

TEST(PelyxMetricCardViewTests, EachLoadStateShowsAndReadsItsOwnContent) {
    const PelyxMetric metric{.value = 1284,
                             .unit = "$",
                             .change = 0.082,
                             .period = "vs last week",
                             .tone = PelyxMetricTone::positiveIsGood,
                             .sparkline = {1, 2, 3}};
    auto loaded = data_test::host(
        PelyxMetricCard(ui::LocalizedStringKey{"Revenue"}, PelyxLoadState<PelyxMetric>::loaded(metric)));
    EXPECT_TRUE(loaded->find(ui::byText("1,284")).exists());
    EXPECT_TRUE(loaded->find(ui::bySymbol("arrow.up.right")).exists());

    auto idle =
        data_test::host(PelyxMetricCard(ui::LocalizedStringKey{"Revenue"}, PelyxLoadState<PelyxMetric>::idle()));
    EXPECT_TRUE(idle->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::noData))).exists());
    // An idle card tells assistive technology that it has no data but does not draw those words.
    EXPECT_FALSE(idle->find(ui::byText(PelyxL10n::string(PelyxL10n::Key::noData))).exists());

    auto loading =
        data_test::host(PelyxMetricCard(ui::LocalizedStringKey{"Revenue"}, PelyxLoadState<PelyxMetric>::loading()));
    EXPECT_TRUE(loading->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::loading))).exists());

    // Declared before the host, so it outlives the retry closure that refers to it.
    int retries = 0;
    auto failed = data_test::host(PelyxMetricCard(
        ui::LocalizedStringKey{"Revenue"}, PelyxLoadState<PelyxMetric>::failed(""), {.onRetry = [&] { ++retries; }}));
    EXPECT_TRUE(failed->find(ui::byText(PelyxL10n::string(PelyxL10n::Key::errorTitle))).exists());
    failed->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::retry))).tap();
    EXPECT_EQ(retries, 1);
    auto noRetry = data_test::host(
        PelyxMetricCard(ui::LocalizedStringKey{"Revenue"}, PelyxLoadState<PelyxMetric>::failed("Down")));
    EXPECT_FALSE(noRetry->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::retry))).exists());
}

TEST(PelyxTimelineViewTests, RowsReadTimeTitleAndDetailAndAccessibilitySizesMoveTheTime) {
    // Both times count from midnight UTC on January 1, 2001, so they fall on one day, at 3 PM and
    // 4 PM UTC. The empty detail of the first must leave no trailing comma in its label.
    const std::vector<PelyxTimelineEvent> events{
        {.id = "a", .date = fnd::Date::fromTimeIntervalSinceReferenceDate(15 * 3600), .title = "Shipped", .detail = ""},
        {.id = "b",
         .date = fnd::Date::fromTimeIntervalSinceReferenceDate(16 * 3600),
         .title = "Delivered",
         .detail = "At the door"}};
    auto host = data_test::host(PelyxTimeline(events));
    // The time has a narrow no-break space (U+202F) before PM; a plain space would not match.
    EXPECT_TRUE(host->find(ui::byLabel("3:00\u202FPM, Shipped")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("4:00\u202FPM, Delivered, At the door")).exists());
    EXPECT_TRUE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::timeline))).exists());
    EXPECT_TRUE(host->find(ui::byText("MONDAY, JANUARY 1, 2001")).exists() ||
                host->find(ui::byText("Monday, January 1, 2001")).exists());

    // At an accessibility text size the time has to sit above the title, not beside it: its bottom
    // edge may pass the title's top by less than 1.
    auto large = data_test::host(PelyxTimeline(events), {.textSize = ui::DynamicTypeSize::accessibility2});
    const ui::Rect time = large->find(ui::byText("3:00\u202FPM")).frame();
    EXPECT_LT(time.maxY(), large->find(ui::byText("Shipped")).frame().origin.y + 1);

    auto empty = data_test::host(PelyxTimeline({}));
    EXPECT_TRUE(empty->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::noEvents))).exists());
}
