/*
 * Runs whole charts in a `TestHost` and drives them with pointer, drag and keys. The effect is
 * read back in two ways: from the selection binding the chart writes to, and from the elements
 * found by label, text or identifier. Positions are taken from the frames of those elements, not
 * computed, so the tests do not depend on exact margins. `host` fixes size, direction, locale and
 * time zone for all of them.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Charts/Chart.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Testing/TestHost.h"

namespace {

using ui::ChartMark;
using ui::Plottable;

// A selection the chart can read and write while the test looks on. The value is shared with the
// closures of the binding, but the setter also holds `this` for the counter, so the object must
// stay in place and outlive the host. The tests declare it before the host, which is therefore
// destroyed first.
template <class T>
struct Selection {
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
    int writes = 0;
    ui::Binding<std::optional<T>> binding() {
        return {[v = value] { return *v; },
                [v = value, this](const std::optional<T>& next) {
                    *v = next;
                    // Counts each call, even one that stores the value already there.
                    ++writes;
                }};
    }
};

// Values are 10, 20, 30 and 40; the second series adds 1 to each, so that a value also tells which
// series it came from.
std::vector<ChartMark> months(bool twoSeries = false) {
    const char* names[] = {"Jan", "Feb", "Mar", "Apr"};
    std::vector<ChartMark> marks;
    for (int s = 0; s < (twoSeries ? 2 : 1); ++s)
        for (int i = 0; i < 4; ++i) {
            ChartMark mark = ChartMark::line(Plottable("Month", names[i]), Plottable("Energy", 10.0 * (i + 1) + s));
            marks.push_back(twoSeries ? mark.foregroundStyleBy(Plottable("Series", s == 0 ? "North" : "South")) : mark);
        }
    return marks;
}

// Text and direction come from the environment set here, so labels such as "Mar" and "21" do not
// vary with the machine.
std::unique_ptr<ui::TestHost> host(ui::View chart, ui::LayoutDirection direction = ui::LayoutDirection::leftToRight) {
    ui::TestHost::Options options;
    options.size = {400, 260};
    options.environment = [direction](ui::EnvironmentValues& environment) {
        environment.set<ui::LayoutDirectionKey>(direction);
        environment.set<ui::LocaleKey>(fnd::Locale("en_US"));
        environment.set<ui::TimeZoneKey>("UTC");
    };
    return std::make_unique<ui::TestHost>(std::move(chart), options);
}

ui::Point center(const ui::TestElement& element) { return element.frame().center(); }

}  // namespace

TEST(ChartViewTests, HoverAndDragSelectTheCategoryUnderThePointerAndLeavingClearsIt) {
    Selection<std::string> selection;
    auto shown = host(ui::Chart(months()).chartXSelection(selection.binding()));
    shown->movePointer(center(shown->find(ui::byLabel("Mar"))));
    EXPECT_EQ(*selection.value, "Mar");
    // Between two points, the band under the pointer decides.
    const ui::Rect jan = shown->find(ui::byLabel("Jan")).frame(), feb = shown->find(ui::byLabel("Feb")).frame();
    // Two points past the middle between the marks, so just inside the band of "Feb".
    shown->movePointer({(jan.midX() + feb.midX()) / 2 + 2, jan.midY()});
    EXPECT_EQ(*selection.value, "Feb");
    shown->movePointer({2, 2});  // over the legend-less top-left corner, off the plot
    EXPECT_EQ(*selection.value, std::nullopt);

    // The selection was cleared above, so "Feb" can only come from the drag, which ends one mark
    // further right.
    shown->find(ui::byLabel("Jan")).drag({feb.midX() - jan.midX(), 0});
    EXPECT_EQ(*selection.value, "Feb");
}

TEST(ChartViewTests, RightToLeftMirrorsThePlotAndTheSelection) {
    Selection<std::string> selection;
    auto shown = host(ui::Chart(months()).chartXSelection(selection.binding()), ui::LayoutDirection::rightToLeft);
    const ui::Rect jan = shown->find(ui::byLabel("Jan")).frame(), apr = shown->find(ui::byLabel("Apr")).frame();
    // The first month is now the rightmost.
    EXPECT_GT(jan.midX(), apr.midX());
    shown->movePointer(apr.center());
    EXPECT_EQ(*selection.value, "Apr");
    // The axis labels follow the marks.
    EXPECT_NEAR(shown->find(ui::byText("Jan")).frame().midX(), jan.midX(), 1);
}

TEST(ChartViewTests, ArrowKeysMoveTheSelectionBetweenTheXsMarksSitAt) {
    Selection<fnd::Date> selection;
    std::vector<ChartMark> marks;
    // Day 2 has no mark. The keys must step from day 1 straight to day 3 and back.
    for (int day : {0, 1, 3})
        marks.push_back(ChartMark::bar(Plottable("Day", fnd::Date::fromTimeIntervalSinceReferenceDate(day * 86400.0)),
                                       Plottable("Value", 1.0)));
    auto shown = host(ui::Chart(marks).chartXSelection(selection.binding()).accessibilityIdentifier("chart"));
    // The chart needs the focus before it can receive the keys below.
    shown->find(ui::byId("chart")).focus();
    shown->pressKey(ui::KeyEquivalent::rightArrow);
    // With nothing selected, the first press picks the first mark.
    EXPECT_EQ(selection.value->value().timeIntervalSinceReferenceDate(), 0);
    shown->pressKey(ui::KeyEquivalent::rightArrow);
    shown->pressKey(ui::KeyEquivalent::rightArrow);
    EXPECT_EQ(selection.value->value().timeIntervalSinceReferenceDate(), 3 * 86400);
    shown->pressKey(ui::KeyEquivalent::rightArrow);  // stays on the last
    EXPECT_EQ(selection.value->value().timeIntervalSinceReferenceDate(), 3 * 86400);
    shown->pressKey(ui::KeyEquivalent::leftArrow);
    EXPECT_EQ(selection.value->value().timeIntervalSinceReferenceDate(), 86400);
    shown->pressKey(ui::KeyEquivalent::home);
    EXPECT_EQ(selection.value->value().timeIntervalSinceReferenceDate(), 0);
    shown->pressKey(ui::KeyEquivalent::escape);
    EXPECT_EQ(*selection.value, std::nullopt);
}

TEST(ChartViewTests, ABindingOfAnotherKindThanTheAxisIsNeverWritten) {
    // The x axis holds month names, while this binding takes numbers.
    Selection<double> selection;
    auto shown = host(ui::Chart(months()).chartXSelection(selection.binding()));
    shown->movePointer(center(shown->find(ui::byLabel("Mar"))));
    // The counter is checked and not the value, because writing an empty selection over an empty
    // one would leave no trace in the value.
    EXPECT_EQ(selection.writes, 0);
}

TEST(ChartViewTests, MarksReadTheirXSeriesAndValueAndTheLegendNamesTheSeries) {
    auto shown = host(
        ui::Chart(months(true)).chartYAxis({.position = ui::ChartEdge::leading}).chartXAxisLabel({.text = "Month"}));
    // With two series the label is the series followed by the x, and the value is the y: 10 * 2 +
    // 1 for the second month of the second series.
    const ui::TestElement south = shown->find(ui::byLabel("South, Feb"));
    EXPECT_EQ(south.value(), "21");
    EXPECT_TRUE(shown->find(ui::byText("North")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Month")).exists());
    // The value axis on the leading edge: its labels sit left of the plot's first mark.
    EXPECT_LT(shown->find(ui::byText("40")).frame().maxX(), shown->find(ui::byLabel("North, Jan")).frame().origin.x);
    // Rounded value ticks.
    for (const char* tick : {"0", "10", "20", "30", "40"}) EXPECT_TRUE(shown->find(ui::byText(tick)).exists()) << tick;
}

TEST(ChartViewTests, ManyMarksAreReadPerSeries) {
    std::vector<ChartMark> marks;
    for (int i = 0; i < 400; ++i)
        marks.push_back(ChartMark::line(Plottable("x", double(i)), Plottable("y", double(i % 7))));
    ui::ChartOptions options;
    // 400 marks exceed this limit, so the chart offers one element for the series in place of one
    // for each mark.
    options.accessibleMarkLimit = 100;
    auto shown = host(ui::Chart(marks).chartOptions(options).accessibilityIdentifier("chart"));
    // The label the mark at x 5 would have if marks were still read one by one.
    EXPECT_FALSE(shown->find(ui::byLabel("5")).exists());
    const ui::TestElement summary = shown->find(ui::byLabel("y"));
    // Lowest and highest y, then the number of marks; `i % 7` runs from 0 to 6.
    EXPECT_EQ(summary.value(), "0 – 6 (400)");
}
