// The chart, metric card, table, data grid and timeline examples, driven as a person would.

#include "DODivadCore/PelyxL10n.h"
#include "DODivadExamples/PelyxChartExample.h"
#include "DODivadExamples/PelyxMetricCardExample.h"
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Moves the pointer onto the control, then clicks it. The lazy grid above the metric card's
// buttons settles its estimated height at the first re-evaluation, which the pointer's arrival
// brings about; clicking where the control was before that would miss it.
void press(ui::TestHost& host, const std::string& label, std::size_t index = 0) {
    host.find(ui::byLabel(label), index).hover();
    host.find(ui::byLabel(label), index).tap();
}

const std::vector<std::string> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun"};

// How many of the energy chart's marks of `series` the screen shows.
std::size_t marksShown(ui::TestHost& host, const std::string& series) {
    std::size_t count = 0;
    for (const std::string& month : months) count += host.count(ui::byLabel(series + ", " + month));
    return count;
}

void chooseSeries(ui::TestHost& host, const std::string& series) {
    host.find(ui::byLabel("Series")).tap();
    host.find(ui::byLabel(series).within(ui::byRole(ui::AccessibilityRole::menu))).tap();
}

TEST(ChartExample, TheSeriesMenuFiltersTheEnergyChartAndAllBringsBothBack) {
    auto host = example_test::host(PelyxChartExample());
    EXPECT_EQ(host->find(ui::byLabel("Series")).value(), "All");
    EXPECT_EQ(marksShown(*host, "North"), 6u);
    EXPECT_EQ(marksShown(*host, "South"), 6u);

    chooseSeries(*host, "North");
    EXPECT_EQ(host->find(ui::byLabel("Series")).value(), "North");
    EXPECT_EQ(marksShown(*host, "North"), 6u);
    EXPECT_EQ(marksShown(*host, "South"), 0u);
    EXPECT_EQ(host->find(ui::byLabel("North, Jun")).value(), "70\u00A0MWh");

    chooseSeries(*host, "South");
    EXPECT_EQ(marksShown(*host, "North"), 0u);
    EXPECT_EQ(host->find(ui::byLabel("South, Jan")).value(), "65\u00A0MWh");

    chooseSeries(*host, "All");
    EXPECT_EQ(marksShown(*host, "North"), 6u);
    EXPECT_EQ(marksShown(*host, "South"), 6u);
    // Stored order: the North marks come before the South ones.
    const std::string summary = host->dumpAccessibility();
    EXPECT_LT(summary.find("North, Jan"), summary.find("South, Jan"));
}

TEST(ChartExample, TheMarkPickerRedrawsOnlyTheEnergyChart) {
    auto host = example_test::host(PelyxChartExample());
    const ui::Rect visits = host->find(ui::byLabel("Jun 7, 2026")).frame();
    const double lineHeight = host->find(ui::byLabel("North, Jun")).frame().height();

    host->find(ui::byLabel("Bar")).tap();
    EXPECT_TRUE(host->find(ui::byLabel("Bar")).traits().contains(ui::AccessibilityTraits::isSelected));
    // A bar reaches down to the axis; a line's point is a small symbol.
    EXPECT_GT(host->find(ui::byLabel("North, Jun")).frame().height(), 4 * lineHeight);
    EXPECT_EQ(host->find(ui::byLabel("Jun 7, 2026")).frame(), visits);

    host->find(ui::byLabel("Area")).tap();
    EXPECT_TRUE(host->find(ui::byLabel("Area")).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_LT(host->find(ui::byLabel("North, Jun")).frame().height(), 4 * lineHeight);
    EXPECT_EQ(host->find(ui::byLabel("Jun 7, 2026")).frame(), visits);
    EXPECT_EQ(marksShown(*host, "South"), 6u);
}

TEST(ChartExample, VisitsArePlottedByDayAndTheEmptyChartSaysSo) {
    auto host = example_test::host(PelyxChartExample());
    const std::vector<std::pair<std::string, std::string>> visits{
        {"Jun 1, 2026", "120"}, {"Jun 2, 2026", "135"}, {"Jun 3, 2026", "128"}, {"Jun 4, 2026", "160"},
        {"Jun 5, 2026", "190"}, {"Jun 6, 2026", "240"}, {"Jun 7, 2026", "210"}};
    for (const auto& [day, value] : visits) EXPECT_EQ(host->find(ui::byLabel(day)).value(), value) << day;
    EXPECT_TRUE(host->find(ui::byText("Nothing measured yet")).exists());
    EXPECT_TRUE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::noData))).exists());
}

const std::string firstLatency = "182, ms, Down 6.2%, vs last week";
const std::string secondLatency = "175, ms, Down 9.8%, vs last week";

TEST(MetricCardExample, ShowsEveryLoadStateWithItsOwnContent) {
    auto host = example_test::host(PelyxMetricCardExample());
    for (const std::string& figure :
         {firstLatency, std::string("48,250.50, $, Up 4.2%, vs last month"),
          std::string("1,284, Up 8.2%, vs last week"), std::string("37, Steady, since yesterday")})
        EXPECT_TRUE(host->find(ui::byLabel(figure)).exists()) << figure;
    EXPECT_TRUE(host->find(ui::bySymbol("calendar")).exists());
    EXPECT_EQ(host->count(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::loading))), 1u);
    EXPECT_TRUE(host->find(ui::byText("The report could not be loaded.")).exists());
    EXPECT_EQ(host->count(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::retry))), 1u);
}

TEST(MetricCardExample, TheResponseTimeFailsReloadsAndRetriesToTheSecondReading) {
    auto host = example_test::host(PelyxMetricCardExample());
    const std::string loading = PelyxL10n::string(PelyxL10n::Key::loading);
    const std::string retry = PelyxL10n::string(PelyxL10n::Key::retry);

    press(*host, "Reload");
    press(*host, "Reload");
    EXPECT_EQ(host->count(ui::byLabel(loading)), 2u);
    EXPECT_FALSE(host->find(ui::byLabel(firstLatency)).exists());
    host->advance(std::chrono::seconds(30));
    EXPECT_EQ(host->count(ui::byLabel(loading)), 2u) << "nothing ends a reload by itself";

    press(*host, "Simulate a failure");
    EXPECT_TRUE(host->find(ui::byText("The probe did not answer.")).exists());
    ASSERT_EQ(host->count(ui::byLabel(retry)), 2u);
    press(*host, retry, 0);
    EXPECT_TRUE(host->find(ui::byLabel(secondLatency)).exists());
    EXPECT_FALSE(host->find(ui::byText("The probe did not answer.")).exists());
    EXPECT_FALSE(host->find(ui::byLabel(firstLatency)).exists());
}

TEST(MetricCardExample, TheChurnRetryChangesNothing) {
    auto host = example_test::host(PelyxMetricCardExample());
    press(*host, PelyxL10n::string(PelyxL10n::Key::retry));
    EXPECT_TRUE(host->find(ui::byText("The report could not be loaded.")).exists());
    EXPECT_TRUE(host->find(ui::byLabel(firstLatency)).exists());
}

// Each screen, made anew, starts from its initial state, and two screens never share a change.
struct IndependenceCase {
    const char* name;
    std::function<ui::View()> make;
    std::function<void(ui::TestHost&)> change;
    std::function<bool(ui::TestHost&)> isInitial;
};

class DataExampleIndependence : public ::testing::TestWithParam<IndependenceCase> {};

TEST_P(DataExampleIndependence, ScreensKeepTheirOwnStateAndStartAfreshWhenShownAgain) {
    const IndependenceCase& c = GetParam();
    auto first = example_test::host(c.make());
    auto second = example_test::host(c.make());
    ASSERT_TRUE(c.isInitial(*first));
    c.change(*first);
    ASSERT_FALSE(c.isInitial(*first));
    EXPECT_TRUE(c.isInitial(*second));

    first->setRootView(ui::Text("Elsewhere"));
    first->update();
    first->setRootView(c.make());
    EXPECT_TRUE(c.isInitial(*first));
}

const IndependenceCase independenceCases[] = {
    {"Chart", [] { return ui::View(PelyxChartExample()); }, [](ui::TestHost& host) { chooseSeries(host, "South"); },
     [](ui::TestHost& host) {
         return host.find(ui::byLabel("Series")).value() == "All" && marksShown(host, "North") == 6;
     }},
    {"MetricCard", [] { return ui::View(PelyxMetricCardExample()); },
     [](ui::TestHost& host) { press(host, "Simulate a failure"); },
     [](ui::TestHost& host) { return host.find(ui::byLabel(firstLatency)).exists(); }},
};

INSTANTIATE_TEST_SUITE_P(Screens, DataExampleIndependence, ::testing::ValuesIn(independenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen as a window shows it, over the window's background.
ui::View inWindow(const ui::View& screen) { return screen.background(ui::Color::windowBackground); }

TEST(DataExampleScreenshots, LightAndDark) {
    example_test::screenshots(inWindow(PelyxChartExample()), "chart", {.size = {900, 1100}});
    example_test::screenshots(inWindow(PelyxMetricCardExample()), "metric-card", {.size = {900, 800}});
}

TEST(DataExampleWalks, EveryControlCanBePressed) {
    example_test::walk(PelyxChartExample(), {.name = "chart"});
    example_test::walk(PelyxMetricCardExample(), {.name = "metric card"});
}

}  // namespace
