/*
 * Drives hosted charts with the pointer and reads the result in two places: the selection the
 * chart writes and the texts it shows. Marks are located by their spoken label, which works
 * because these charts have few enough points for each mark to have one.
 */
#include "DODivadData/PelyxChart.h"

#include <cmath>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/Owned.h"
#include "DataTestSupport.h"
#include "Platform/UI/Text.h"

namespace {

using kit_test::Owned;

// Apr with 61 comes last, so it is what the readout shows while nothing is selected.
std::vector<PelyxChartPoint> months() {
    return {PelyxChartPoint::labelled("Jan", 42), PelyxChartPoint::labelled("Feb", 48),
            PelyxChartPoint::labelled("Mar", 55), PelyxChartPoint::labelled("Apr", 61)};
}

}  // namespace

TEST(PelyxChartTests, HoverAndDragWriteTheSelectionAndTheReadoutFollowsIt) {
    Owned<std::optional<PelyxChartX>> selection{std::nullopt};
    auto host = data_test::host(
        PelyxChart(ui::LocalizedStringKey{"Energy"}, months(), {.unit = "MWh", .selection = selection.binding()}));
    // Without a selection the readout shows the latest x.
    EXPECT_TRUE(host->find(ui::byText("Apr")).exists());
    EXPECT_TRUE(host->find(ui::byText("61\u00A0MWh")).exists());

    host->movePointer(host->find(ui::byLabel("Feb")).frame().center());
    EXPECT_EQ(selection.get(), PelyxChartX::category("Feb"));

    // Without a binding the chart keeps the selection itself and reads it out.
    auto own = data_test::host(PelyxChart(ui::LocalizedStringKey{"Energy"}, months(), {.unit = "MWh"}));
    own->movePointer(own->find(ui::byLabel("Feb")).frame().center());
    // The chart's own selection is state inside the view, so the view is updated before its new
    // texts are read.
    own->update();
    EXPECT_TRUE(own->find(ui::byText("48\u00A0MWh")).exists());
    EXPECT_FALSE(own->find(ui::byText("61\u00A0MWh")).exists());

    // A drag is given as an offset, so the distance between the middles of the two marks takes the
    // pointer from Feb to Mar.
    host->find(ui::byLabel("Feb"))
        .drag({host->find(ui::byLabel("Mar")).frame().midX() - host->find(ui::byLabel("Feb")).frame().midX(), 0});
    EXPECT_EQ(selection.get(), PelyxChartX::category("Mar"));
}

TEST(PelyxChartTests, OnADateChartTheSelectionLandsOnThePointsDate) {
    std::vector<PelyxChartPoint> points;
    for (int day : {0, 1, 4})
        points.push_back(
            PelyxChartPoint::dated(fnd::Date::fromTimeIntervalSinceReferenceDate(day * 86400.0), day + 1.0));
    Owned<std::optional<PelyxChartX>> selection{std::nullopt};
    auto host = data_test::host(PelyxChart(ui::LocalizedStringKey{"Load"}, points, {.selection = selection.binding()}));
    const ui::Rect first = host->find(ui::byLabel("Jan 2, 2001")).frame(),
                   last = host->find(ui::byLabel("Jan 5, 2001")).frame();
    // The pointer stops 40% of the way from day 1 to day 4, at day 2.2. That is 1.2 days from the
    // first and 1.8 from the second, so the selection must be exactly day 1, or 86400 seconds, and
    // not the pointer's own instant.
    host->movePointer({first.midX() + (last.midX() - first.midX()) * 0.4, first.midY()});
    ASSERT_TRUE(selection.get().has_value());
    EXPECT_EQ(selection.get()->instant()->timeIntervalSinceReferenceDate(), 86400);
}

TEST(PelyxChartTests, EmptyChartsSubtitlesAndTheSpokenSummary) {
    // The only point is NaN and cannot be plotted, so the chart counts as empty although its list
    // is not.
    auto empty = data_test::host(PelyxChart(ui::LocalizedStringKey{"Nothing"}, {PelyxChartPoint::labelled("a", NAN)}));
    EXPECT_TRUE(empty->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::noData))).exists());

    auto quiet = data_test::host(PelyxChart(ui::LocalizedStringKey{"Energy"}, {PelyxChartPoint::labelled("Jan", 2)},
                                            {.yAxisTitle = "Energy", .showsSummary = false}));
    const std::string sentence = "1 points from Jan to Jan, ranging from 2 to 2. Trend: Steady.";
    // Turning the summary off removes it from the screen only; the same sentence remains as an
    // accessibility label.
    EXPECT_FALSE(quiet->find(ui::byText(sentence)).exists());
    EXPECT_TRUE(quiet->find(ui::byLabel(sentence)).exists());
    EXPECT_TRUE(quiet->find(ui::byText("Energy")).exists());
}
