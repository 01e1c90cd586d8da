// The chart, metric card, table, data grid and timeline examples, driven as a person would.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadExamples/PelyxChartExample.h"
#include "DODivadExamples/PelyxDataGridExample.h"
#include "DODivadExamples/PelyxMetricCardExample.h"
#include "DODivadExamples/PelyxTableExample.h"
#include "DODivadExamples/PelyxTimelineExample.h"
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Testing/UpdateDifference.h"
#include "Platform/UI/Text.h"

namespace {

// Clicks the control where the window shows it.
void press(ui::TestHost& host, const std::string& label, std::size_t index = 0) {
    // `index` chooses among controls that share a label, counting from 0. The metric cards need it
    // when two of them offer a retry at the same time.
    host.find(ui::byLabel(label), index).tap();
}

const std::vector<std::string> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun"};

// How many of the energy chart's marks of `series` the screen shows.
std::size_t marksShown(ui::TestHost& host, const std::string& series) {
    // Marks are labelled with series and month, as in "North, Jan", so adding up the six labels
    // gives 6 for a complete series and 0 for one that is filtered out. A mark drawn twice would
    // push the sum above 6.
    std::size_t count = 0;
    for (const std::string& month : months) count += host.count(ui::byLabel(series + ", " + month));
    return count;
}

void chooseSeries(ui::TestHost& host, const std::string& series) {
    // The menu has to be open before its entries can be found. The second lookup is confined to
    // the menu, so that an element elsewhere on the screen with the same label, such as the picker
    // showing its current choice, is not tapped instead.
    host.find(ui::byLabel("Series")).tap();
    host.find(ui::byLabel(series).within(ui::byRole(ui::AccessibilityRole::menu))).tap();
}

// Goes from All to North, straight on to South and back to All, so each choice has to replace the
// one before it instead of narrowing it further. After the last step both series must be complete
// again.
TEST(ChartExample, TheSeriesMenuFiltersTheEnergyChartAndAllBringsBothBack) {
    auto host = example_test::host(PelyxChartExample());
    EXPECT_EQ(host->find(ui::byLabel("Series")).value(), "All");
    EXPECT_EQ(marksShown(*host, "North"), 6u);
    EXPECT_EQ(marksShown(*host, "South"), 6u);

    chooseSeries(*host, "North");
    EXPECT_EQ(host->find(ui::byLabel("Series")).value(), "North");
    EXPECT_EQ(marksShown(*host, "North"), 6u);
    EXPECT_EQ(marksShown(*host, "South"), 0u);
    // The figure and its unit are joined by a no-break space, U+00A0, so an ordinary space in the
    // expected text would not match.
    EXPECT_EQ(host->find(ui::byLabel("North, Jun")).value(), "70\u00A0MWh");

    chooseSeries(*host, "South");
    EXPECT_EQ(marksShown(*host, "North"), 0u);
    EXPECT_EQ(host->find(ui::byLabel("South, Jan")).value(), "65\u00A0MWh");

    chooseSeries(*host, "All");
    EXPECT_EQ(marksShown(*host, "North"), 6u);
    EXPECT_EQ(marksShown(*host, "South"), 6u);
    // Stored order: the North marks come before the South ones.
    const std::string summary = host->dumpAccessibility();
    // The dump lists elements in reading order, so the smaller offset belongs to the mark that is
    // read first.
    EXPECT_LT(summary.find("North, Jan"), summary.find("South, Jan"));
}

TEST(ChartExample, TheMarkPickerRedrawsOnlyTheEnergyChart) {
    auto host = example_test::host(PelyxChartExample());
    // The two baselines are taken before anything is pressed: the frame of a mark in the visits
    // chart, which must stay exactly equal throughout, and the height of a point in the line
    // chart, the measure for the bar and area marks.
    const ui::Rect visits = host->find(ui::byLabel("Jun 7, 2026")).frame();
    const double lineHeight = host->find(ui::byLabel("North, Jun")).frame().height();

    host->find(ui::byLabel("Bar")).tap();
    EXPECT_TRUE(host->find(ui::byLabel("Bar")).traits().contains(ui::AccessibilityTraits::isSelected));
    // A bar reaches down to the axis; a line's point is a small symbol.
    EXPECT_GT(host->find(ui::byLabel("North, Jun")).frame().height(), 4 * lineHeight);
    EXPECT_EQ(host->find(ui::byLabel("Jun 7, 2026")).frame(), visits);

    host->find(ui::byLabel("Area")).tap();
    EXPECT_TRUE(host->find(ui::byLabel("Area")).traits().contains(ui::AccessibilityTraits::isSelected));
    // The same factor of 4 is used from the other side: the June mark has to shrink again after
    // the bars, which shows that the area chart replaced them and is not drawn along with them.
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
    // The empty chart is checked twice: for the screen's own sentence and for the localised "no
    // data" label, so neither can stand in for the other.
    EXPECT_TRUE(host->find(ui::byText("Nothing measured yet")).exists());
    EXPECT_TRUE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::noData))).exists());
}

// A card is read as one label that joins the figure, its unit, the trend and the period compared.
// Cards without a unit skip that part, as in "1,284, Up 8.2%, vs last week". The two readings
// differ in figure and trend, so finding one rules out mistaking it for the other.
const std::string firstLatency = "182, ms, Down 6.2%, vs last week";
const std::string secondLatency = "175, ms, Down 9.8%, vs last week";

TEST(MetricCardExample, ShowsEveryLoadStateWithItsOwnContent) {
    auto host = example_test::host(PelyxMetricCardExample());
    // The literals are wrapped in std::string because a braced list in a range-based for must have
    // a single element type, and the first entry already is a std::string.
    for (const std::string& figure :
         {firstLatency, std::string("48,250.50, $, Up 4.2%, vs last month"),
          std::string("1,284, Up 8.2%, vs last week"), std::string("37, Steady, since yesterday")})
        EXPECT_TRUE(host->find(ui::byLabel(figure)).exists()) << figure;
    EXPECT_TRUE(host->find(ui::bySymbol("calendar")).exists());
    // One card is loading and one has failed from the start. The next test builds on these counts:
    // they rise to 2 when the response time card joins in either state.
    EXPECT_EQ(host->count(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::loading))), 1u);
    EXPECT_TRUE(host->find(ui::byText("The report could not be loaded.")).exists());
    EXPECT_EQ(host->count(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::retry))), 1u);
}

// Follows the response time card through its states: first reading, loading, failure, second
// reading. Its loading and retry elements come on top of the one that another card shows from the
// start, so 2 means that this card is in that state too.
TEST(MetricCardExample, TheResponseTimeFailsReloadsAndRetriesToTheSecondReading) {
    auto host = example_test::host(PelyxMetricCardExample());
    const std::string loading = PelyxL10n::string(PelyxL10n::Key::loading);
    const std::string retry = PelyxL10n::string(PelyxL10n::Key::retry);

    press(*host, "Reload");
    // The second press comes while the card is already loading. The count must still be 2, so
    // repeating a reload neither adds an indicator nor ends the wait.
    press(*host, "Reload");
    EXPECT_EQ(host->count(ui::byLabel(loading)), 2u);
    EXPECT_FALSE(host->find(ui::byLabel(firstLatency)).exists());
    host->advance(std::chrono::seconds(30));
    EXPECT_EQ(host->count(ui::byLabel(loading)), 2u) << "nothing ends a reload by itself";

    press(*host, "Simulate a failure");
    EXPECT_TRUE(host->find(ui::byText("The probe did not answer.")).exists());
    ASSERT_EQ(host->count(ui::byLabel(retry)), 2u);
    // Index 0 is the response time card's retry, index 1 the one offered from the start. The
    // checks below confirm it: the probe's message goes away and the second reading appears at
    // once, with no loading step to wait for.
    press(*host, retry, 0);
    EXPECT_TRUE(host->find(ui::byLabel(secondLatency)).exists());
    EXPECT_FALSE(host->find(ui::byText("The probe did not answer.")).exists());
    EXPECT_FALSE(host->find(ui::byLabel(firstLatency)).exists());
}

// The response time's card through a failure and a retry made with the screen reader: the grid
// takes each card's height as it is, so the buttons below it stand where a window opened with
// the cards as they are puts them.
TEST(MetricCardExample, TheGridFollowsTheResponseTimeCardThroughAFailureAndItsRetry) {
    auto host = example_test::host(PelyxMetricCardExample());
    const auto expectAsWhole = [&](const char* act) {
        // An empty optional means that the screen as updated step by step equals one evaluated as
        // a whole. The description in the message below is safe to dereference, because GoogleTest
        // evaluates the streamed text just when the expectation fails, and then the optional holds
        // a value.
        const std::optional<ui::UpdateDifference> difference = host->differenceFromWholeEvaluation();
        EXPECT_FALSE(difference) << act << ": " << difference->description();
    };
    // Comparing before any act gives a starting point, so a difference reported later comes from
    // the failure or the retry and not from the way the screen opened.
    expectAsWhole("opened");
    const ui::Rect reload = host->find(ui::byLabel("Reload")).frame();
    host->find(ui::byLabel("Simulate a failure")).activate();
    expectAsWhole("a failure");
    host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::retry))).activate();
    expectAsWhole("the retry");
    // The second reading's card is as tall as the first's.
    EXPECT_EQ(host->find(ui::byLabel("Reload")).frame(), reload);
}

// On a new screen just one retry is shown, so no index is needed. Its press must leave its own
// error in place and must not reach the response time card, whose retry would move on to the
// second reading.
TEST(MetricCardExample, TheChurnRetryChangesNothing) {
    auto host = example_test::host(PelyxMetricCardExample());
    press(*host, PelyxL10n::string(PelyxL10n::Key::retry));
    EXPECT_TRUE(host->find(ui::byText("The report could not be loaded.")).exists());
    EXPECT_TRUE(host->find(ui::byLabel(firstLatency)).exists());
}

// Fails unless the texts are shown in this order, top to bottom.
void expectTopToBottom(ui::TestHost& host, const std::vector<std::string>& texts) {
    // Comparing neighbours is enough, since the order carries over from pair to pair. The
    // comparison is strict, so texts on the same line fail; a list with fewer than two texts
    // checks nothing.
    for (std::size_t i = 1; i < texts.size(); ++i)
        EXPECT_LT(host.find(ui::byText(texts[i - 1])).frame().minY(), host.find(ui::byText(texts[i])).frame().minY())
            << texts[i - 1] << " above " << texts[i];
}

const std::vector<std::string> stationNames{"Harbour Square", "Élan–Université", "North Mills", "Parc des Érables",
                                            "Old Foundry"};

// The stations whose table row reads as selected. A row reads its cells in column order.
std::set<std::string> selectedStations(ui::TestHost& host) {
    // Collecting into a set makes the result independent of how the table is sorted, so tests can
    // compare selections without knowing the row order.
    std::set<std::string> selected;
    const ui::Query rows = ui::byRole(ui::AccessibilityRole::group).within(ui::byRole(ui::AccessibilityRole::list));
    for (const ui::TestElement& row : host.findAll(rows)) {
        if (!row.traits().contains(ui::AccessibilityTraits::isSelected)) continue;
        // The station is the first cell of the row's label, as in "Parc des Érables, Orange,
        // 22,310, 2016". Including the comma and space makes the whole cell match, not merely the
        // beginning of a longer name.
        for (const std::string& name : stationNames)
            if (row.label().starts_with(name + ", ")) selected.insert(name);
    }
    return selected;
}

// Parc des Érables has 22,310 riders and stands third, so the two stations with 9,640 are North
// Mills and Old Foundry, the last two. Their order shows that sorting in descending order does not
// reverse rows that compare equal.
TEST(TableExample, OpensByDailyRidersBusiestFirstWithOneStationSelected) {
    auto host = example_test::host(PelyxTableExample());
    // The two stations with 9,640 riders keep their stored order.
    expectTopToBottom(*host, {"Harbour Square", "Élan–Université", "Parc des Érables", "North Mills", "Old Foundry"});
    EXPECT_EQ(host->find(ui::byLabel("Daily riders")).value(), "descending");
    EXPECT_EQ(selectedStations(*host), (std::set<std::string>{"Élan–Université"}));
    EXPECT_TRUE(host->find(ui::byText("1 selected")).exists());
    EXPECT_TRUE(host->find(ui::byText("48,200")).exists());
    EXPECT_EQ(host->count(ui::byText("9,640")), 2u);
    EXPECT_EQ(host->count(ui::byText("Blue")), 2u);
    EXPECT_TRUE(host->find(ui::byLabel("Parc des Érables, Orange, 22,310, 2016")).exists());
}

TEST(TableExample, HeadersSortByYearAndByNameAsTheLocaleComparesText) {
    struct Case {
        const char* header;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"Opened", {"Old Foundry", "Harbour Square", "North Mills", "Élan–Université", "Parc des Érables"}},
        // An accented capital sorts with its plain letter, not after the Latin alphabet.
        {"Station", {"Élan–Université", "Harbour Square", "North Mills", "Old Foundry", "Parc des Érables"}},
        {"Line", {"Harbour Square", "North Mills", "Élan–Université", "Old Foundry", "Parc des Érables"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // Each header gets a new screen, so its first tap starts from the opening sort by daily
        // riders and must give ascending order, untouched by the case before.
        auto host = example_test::host(PelyxTableExample());
        host->find(ui::byLabel(c.header)).tap();
        EXPECT_EQ(host->find(ui::byLabel(c.header)).value(), "ascending");
        expectTopToBottom(*host, c.order);
    }
    auto host = example_test::host(PelyxTableExample());
    host->find(ui::byLabel("Opened")).tap();
    // The years match the station order expected above, from Old Foundry in 1979 to Parc des
    // Érables in 2016. They are shown without a thousands separator, unlike the rider counts,
    // hence the check against "1,979". A second tap on the same header reverses the order.
    expectTopToBottom(*host, {"1979", "1987", "1991", "2004", "2016"});
    EXPECT_FALSE(host->find(ui::byText("1,979")).exists());
    host->find(ui::byLabel("Opened")).tap();
    expectTopToBottom(*host, {"2016", "2004", "1991", "1987", "1979"});
}

TEST(TableExample, RowsAreSelectedTogetherAndTheEmptyStateKeepsTheSelection) {
    auto host = example_test::host(PelyxTableExample());
    // A plain tap replaces the selection: Élan–Université, selected when the table opens, is no
    // longer in the set.
    host->find(ui::byText("Harbour Square")).tap();
    EXPECT_EQ(selectedStations(*host), (std::set<std::string>{"Harbour Square"}));
    // Holding command adds a row instead of replacing the selection. This goes through click,
    // which takes a point, a click count and modifiers, so the row is aimed at by the centre of
    // its name.
    host->click(host->find(ui::byText("Old Foundry")).frame().center(), 1, ui::EventModifiers::command);
    EXPECT_EQ(selectedStations(*host), (std::set<std::string>{"Harbour Square", "Old Foundry"}));
    EXPECT_TRUE(host->find(ui::byText("2 selected")).exists());

    host->find(ui::byLabel("Show the empty state")).tap();
    EXPECT_TRUE(host->find(ui::byText("No station")).exists());
    EXPECT_FALSE(host->find(ui::byText("Harbour Square")).exists());
    // With no rows on screen the caption still counts two, so the selection is kept apart from the
    // rows shown. Once the rows return, the same two stations must read as selected.
    EXPECT_TRUE(host->find(ui::byText("2 selected")).exists());

    host->find(ui::byLabel("Show the empty state")).tap();
    EXPECT_FALSE(host->find(ui::byText("No station")).exists());
    EXPECT_EQ(selectedStations(*host), (std::set<std::string>{"Harbour Square", "Old Foundry"}));
}

TEST(DataGridExample, StartsWithTheThirdSampleSelectedAndShowsEachSamplesShare) {
    auto host = example_test::host(PelyxDataGridExample());
    EXPECT_TRUE(host->find(ui::byText("1 of 30000 samples selected")).exists());
    // The figures fit steps of 37 that wrap at 100: 0, 37, 74, then 111 leaving 11. The scrolling
    // test's figure fits as well: 29,999 times 37 is 1,109,963, which leaves 63.
    const std::vector<std::pair<std::string, std::string>> shares{
        {"Sample 1", "0%"}, {"Sample 2", "37%"}, {"Sample 3", "74%"}, {"Sample 4", "11%"}};
    for (const auto& [title, share] : shares) {
        const ui::Rect cell = host->find(ui::byText(title)).frame();
        const ui::Rect shown = host->find(ui::byText(share)).frame();
        // A share is tied to its sample by position: its top lies less than 12 points past the
        // bottom of the title, and their left edges agree to within a point.
        EXPECT_LT(shown.minY() - cell.maxY(), 12) << title << " shows " << share;
        EXPECT_NEAR(shown.minX(), cell.minX(), 1) << title;
    }
    EXPECT_EQ(host->count(ui::byText("Selected")), 1u);
    EXPECT_NEAR(host->find(ui::byText("Selected")).frame().minX(), host->find(ui::byText("Sample 3")).frame().minX(),
                1);
    EXPECT_EQ(host->count(ui::bySymbol("checkmark.circle.fill")), 1u);
}

// Here a plain tap toggles one cell and leaves the others alone, unlike the table's rows. Sample 3
// starts selected, so tapping Sample 1 gives 2, and tapping Sample 3 takes it out and gives 1,
// leaving Sample 1 to carry the selection through the layout switch.
TEST(DataGridExample, CellsToggleTheSelectionWhichSurvivesTheLayoutSwitch) {
    auto host = example_test::host(PelyxDataGridExample());
    host->find(ui::byText("Sample 1")).tap();
    EXPECT_TRUE(host->find(ui::byText("2 of 30000 samples selected")).exists());
    EXPECT_EQ(host->count(ui::byText("Selected")), 2u);
    host->find(ui::byText("Sample 3")).tap();
    EXPECT_TRUE(host->find(ui::byText("1 of 30000 samples selected")).exists());

    // Adaptive tracks of at least 110 points put the fourth sample in the first row; three
    // fixed columns move it under the first.
    const double firstRow = host->find(ui::byText("Sample 1")).frame().minY();
    EXPECT_EQ(host->find(ui::byText("Sample 4")).frame().minY(), firstRow);
    host->find(ui::byLabel("Three fixed columns")).tap();
    EXPECT_GT(host->find(ui::byText("Sample 4")).frame().minY(), firstRow);
    EXPECT_NEAR(host->find(ui::byText("Sample 4")).frame().minX(), host->find(ui::byText("Sample 1")).frame().minX(),
                1);
    EXPECT_TRUE(host->find(ui::byText("1 of 30000 samples selected")).exists());
    EXPECT_EQ(host->count(ui::byText("Selected")), 1u);
    EXPECT_NEAR(host->find(ui::byText("Selected")).frame().minX(), host->find(ui::byText("Sample 1")).frame().minX(),
                1);
}

TEST(DataGridExample, TheLastOfThirtyThousandSamplesIsReachedByScrolling) {
    auto host = example_test::host(PelyxDataGridExample());
    // The point is taken before scrolling starts, because Sample 1 will have left the screen by
    // the end while the spot inside the grid stays valid for each scroll.
    const ui::Point inGrid = host->find(ui::byText("Sample 1")).frame().center();
    // Stops as soon as the last sample appears. The cap of 100 scrolls, ten million points in all,
    // makes a grid that never gets there fail at the assertion below instead of looping forever.
    for (int i = 0; i < 100 && !host->find(ui::byText("Sample 30000")).exists(); ++i) host->scroll(inGrid, 0, 100'000);
    ASSERT_TRUE(host->find(ui::byText("Sample 30000")).exists());
    const ui::Rect last = host->find(ui::byText("Sample 30000")).frame();
    // Other samples on the screen may show 63% as well, so all matches are examined, and one of
    // them has to be aligned with Sample 30000 and lie below the top of its title.
    bool showsShare = false;
    for (const ui::TestElement& share : host->findAll(ui::byText("63%")))
        showsShare =
            showsShare || (std::abs(share.frame().minX() - last.minX()) < 1 && share.frame().minY() > last.minY());
    EXPECT_TRUE(showsShare);
    EXPECT_FALSE(host->find(ui::byText("Sample 1")).exists());
}

// Day headers may be set in capitals.
std::string asciiUppercased(std::string text) {
    // Works on its own copy and changes just the bytes from a to z, so the bytes of accented or
    // non-Latin letters in UTF-8 pass through untouched. "June 1," becomes "JUNE 1,".
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

example_test::HostOptions inTimeZone(const std::string& zone) {
    // The zone is captured by value because the returned options, and the function inside them,
    // outlive this call; a reference to the parameter could be left dangling.
    return {.size = {900, 1400},
            .environment = [zone](ui::EnvironmentValues& environment) { environment.set<ui::TimeZoneKey>(zone); }};
}

TEST(TimelineExample, ShowsNewestFirstAndOldestFirstOnRequest) {
    auto host = example_test::host(PelyxTimelineExample(), inTimeZone("UTC"));
    expectTopToBottom(*host, {"Delivered", "In transit 🚚", "Handed to the carrier", "Parcel packed",
                              "Payment confirmed", "Order placed"});
    host->find(ui::byLabel("Oldest first")).tap();
    EXPECT_TRUE(host->find(ui::byLabel("Oldest first")).traits().contains(ui::AccessibilityTraits::isSelected));
    expectTopToBottom(*host, {"Order placed", "Payment confirmed", "Parcel packed", "Handed to the carrier",
                              "In transit 🚚", "Delivered"});
    EXPECT_TRUE(host->find(ui::byText("مركز الفرز · Centre de tri")).exists());
}

TEST(TimelineExample, GroupsTheEventsByTheDaysOfTheWindowsTimeZone) {
    struct Case {
        const char* zone;
        // The day header each event falls under.
        std::vector<std::pair<std::string, std::string>> days;
    };
    // The same events are listed under two zones, and just "Parcel packed" changes its day. The
    // comma after each day belongs to the match: without it "June 1" would also be found in a
    // header such as "June 10, 2026".
    const Case cases[] = {
        {"UTC",
         {{"Order placed", "June 1,"},
          {"Payment confirmed", "June 1,"},
          {"Parcel packed", "June 2,"},
          {"Handed to the carrier", "June 2,"},
          {"In transit 🚚", "June 3,"},
          {"Delivered", "June 4,"}}},
        // Seven hours behind, the packing still falls on the first evening.
        {"America/Los_Angeles",
         {{"Order placed", "June 1,"},
          {"Payment confirmed", "June 1,"},
          {"Parcel packed", "June 1,"},
          {"Handed to the carrier", "June 2,"},
          {"In transit 🚚", "June 3,"},
          {"Delivered", "June 4,"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        auto host = example_test::host(PelyxTimelineExample(), inTimeZone(c.zone));
        host->find(ui::byLabel("Oldest first")).tap();
        for (const auto& [title, day] : c.days) {
            // The nearest day header above the event names its day.
            const double top = host->find(ui::byText(title)).frame().minY();
            std::string nearest;
            double nearestY = -1;
            // Headers are recognised among all static texts by the year they contain. Those level
            // with the event or below it are skipped, and of the rest the lowest one wins.
            // Starting at -1 lets a header at the very top, at 0, count too.
            for (const ui::TestElement& header : host->findAll(ui::byRole(ui::AccessibilityRole::staticText))) {
                const std::string text = header.text();
                if (text.find("2026") == std::string::npos || header.frame().minY() >= top) continue;
                if (header.frame().minY() > nearestY) {
                    nearestY = header.frame().minY();
                    nearest = text;
                }
            }
            // Both sides are put in capitals, so the header's styling does not matter. If no
            // header was found above the event, `nearest` is still empty, the search finds nothing
            // and the check fails.
            EXPECT_NE(asciiUppercased(nearest).find(asciiUppercased(day)), std::string::npos)
                << title << " under " << nearest;
        }
    }
}

TEST(TableAndTimelineExamples, TheEmptyStatesSaySoInTheScreensOwnWords) {
    auto table = example_test::host(PelyxTableExample());
    table->find(ui::byLabel("Show the empty state")).tap();
    EXPECT_TRUE(table->find(ui::byText("No station")).exists());
    auto timeline = example_test::host(PelyxTimelineExample());
    // The switch is tried both ways on the timeline: the events have to disappear with the message
    // and come back when it is pressed again, so the empty state hides them without discarding
    // them.
    timeline->find(ui::byLabel("Show the empty state")).tap();
    EXPECT_TRUE(timeline->find(ui::byText("Nothing has happened yet")).exists());
    EXPECT_FALSE(timeline->find(ui::byText("Order placed")).exists());
    timeline->find(ui::byLabel("Show the empty state")).tap();
    EXPECT_TRUE(timeline->find(ui::byText("Order placed")).exists());
}

// Each screen, made anew, starts from its initial state, and two screens never share a change.
using example_test::IndependenceCase;

class DataExampleIndependence : public ::testing::TestWithParam<IndependenceCase> {};

TEST_P(DataExampleIndependence, ScreensKeepTheirOwnStateAndStartAfreshWhenShownAgain) {
    example_test::expectIndependent(GetParam());
}

// Each case gives a name, a factory, a change and a test for the initial state. The change must
// make that test false, or a shared state would go unnoticed: choosing South, for example, moves
// the menu off "All" and removes the North marks.
const IndependenceCase dataIndependenceCases[] = {
    {"Chart", [] { return ui::View(PelyxChartExample()); }, [](ui::TestHost& host) { chooseSeries(host, "South"); },
     [](ui::TestHost& host) {
         return host.find(ui::byLabel("Series")).value() == "All" && marksShown(host, "North") == 6;
     }},
    {"MetricCard", [] { return ui::View(PelyxMetricCardExample()); },
     [](ui::TestHost& host) { press(host, "Simulate a failure"); },
     [](ui::TestHost& host) { return host.find(ui::byLabel(firstLatency)).exists(); }},
    {"Table", [] { return ui::View(PelyxTableExample()); },
     [](ui::TestHost& host) { host.find(ui::byLabel("Opened")).tap(); },
     [](ui::TestHost& host) {
         // Sorting by "Opened" is what breaks this condition, since the riders column is then no
         // longer the descending one; the selection is checked too, so a new table must also start
         // with its own station selected.
         return host.find(ui::byLabel("Daily riders")).value() == "descending" &&
                selectedStations(host) == std::set<std::string>{"Élan–Université"};
     }},
    {"DataGrid", [] { return ui::View(PelyxDataGridExample()); },
     [](ui::TestHost& host) { host.find(ui::byText("Sample 1")).tap(); },
     [](ui::TestHost& host) { return host.find(ui::byText("1 of 30000 samples selected")).exists(); }},
    {"Timeline", [] { return ui::View(PelyxTimelineExample()); },
     [](ui::TestHost& host) { host.find(ui::byLabel("Oldest first")).tap(); },
     [](ui::TestHost& host) {
         // True while the newest event is on top, the order in which the timeline opens; "Oldest
         // first" turns the comparison round.
         return host.find(ui::byText("Delivered")).frame().minY() <
                host.find(ui::byText("Order placed")).frame().minY();
     }},
};

// These names become parts of test names, so they contain letters alone, unlike "metric-card" or
// "data grid" used for the pictures and walks below.
INSTANTIATE_TEST_SUITE_P(Screens, DataExampleIndependence, ::testing::ValuesIn(dataIndependenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen as a window shows it, over the window's background.
ui::View inDataWindow(const ui::View& screen) { return screen.background(ui::Color::windowBackground); }

// No preparation is passed, so the screens are pictured as they open. Each has a window size of
// its own.
TEST(DataExampleScreenshots, LightAndDark) {
    example_test::screenshots(inDataWindow(PelyxChartExample()), "chart", {.size = {900, 1100}});
    example_test::screenshots(inDataWindow(PelyxMetricCardExample()), "metric-card", {.size = {900, 800}});
    example_test::screenshots(inDataWindow(PelyxTableExample()), "table", {.size = {700, 480}});
    example_test::screenshots(inDataWindow(PelyxDataGridExample()), "data-grid", {.size = {700, 600}});
    example_test::screenshots(inDataWindow(PelyxTimelineExample()), "timeline", {.size = {520, 820}});
}

// Each walk gets a newly made screen, so what one walk presses cannot affect the next. The name
// identifies the screen being walked.
TEST(DataExampleWalks, EveryControlCanBePressed) {
    example_test::walk(PelyxChartExample(), {.name = "chart"});
    example_test::walk(PelyxMetricCardExample(), {.name = "metric card"});
    example_test::walk(PelyxTableExample(), {.name = "table"});
    example_test::walk(PelyxDataGridExample(), {.name = "data grid"});
    example_test::walk(PelyxTimelineExample(), {.name = "timeline"});
}

}  // namespace
