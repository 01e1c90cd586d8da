/*
 * Builds the previews of the five data descriptors in a test host, acts on them with taps, keys,
 * pointer moves and scrolling, and checks what is then on screen. preview() shows a builder with a
 * variant and changed values in place from the start. editableHost() starts from the defaults and
 * brings in the given changes only when "Apply change" is tapped, which is how the tests see what
 * a changed value does to state the user has built up. Elements are found by text, label, role or
 * symbol, and the display list is read where only colours or borders tell the result.
 */
#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "support/DescriptorTestSupport.h"
#include "support/EnglishFiguresTest.h"

namespace data_previews_tests {

namespace {

using descriptor_test::editableHost;

using descriptor_test::valuesOf;
using V = InspectorValue;

using DataPreviewsTests = EnglishFiguresTest;

// The caller owns the returned host and must keep it for as long as it queries the preview. A
// caller that passes its own options replaces the default size as well, so it has to give one.
std::unique_ptr<ui::TestHost> preview(DescriptorBuilder builder, const std::string& variant = "",
                                      const InspectorValueMap& changes = {},
                                      const descriptor_test::HostOptions& options = {.size = {800, 700}}) {
    return descriptor_test::previewHost(builder, variant, changes, options);
}

// --- Table --------------------------------------------------------------------------------------

// The rows' station names from top to bottom.
std::vector<std::string> stationOrder(ui::TestHost& host) {
    // Each name is paired with the top edge of its text, so that sorting the pairs gives the order
    // on screen rather than the order of the list below.
    std::vector<std::pair<double, std::string>> found;
    for (const char* name :
         {"Harbour Square", "\u00c9lan\u2013Universit\u00e9", "North Mills", "Parc des \u00c9rables", "Old Foundry"}) {
        // Stations that are not shown are skipped, so a table with one row gives one name and an
        // empty table gives an empty list.
        if (host.find(ui::byText(name)).exists()) found.emplace_back(host.find(ui::byText(name)).frame().minY(), name);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (const auto& [y, name] : found) names.push_back(name);
    return names;
}

// Looks for the first group element whose label begins with the given text, so the start of a
// station name is enough to pick its row.
bool isSelected(ui::TestHost& host, const std::string& rowLabelStart) {
    for (const ui::TestElement& row : host.findAll(ui::byRole(ui::AccessibilityRole::group))) {
        if (row.label().starts_with(rowLabelStart)) return row.traits().contains(ui::AccessibilityTraits::isSelected);
    }
    // Without this failure, an EXPECT_FALSE on the result would pass for a row that is not there
    // at all.
    ADD_FAILURE() << "no row " << rowLabelStart;
    return false;
}

// Sorting and selecting change state that lives in the preview. A changed inspector value must
// throw that state away and start again from the values.
TEST_F(DataPreviewsTests, TableSortsAndSelectsByClicksUntilAValueChangesAndReseedsBoth) {
    auto shown = editableHost(&DataDescriptors::table, {{"emptyTitle", V::text("None yet")}});
    // Riders in descending order are 48,200, 31,750, 22,310 and then 9,640 twice. North Mills
    // stands before Old Foundry because it comes first in the sample.
    const std::vector<std::string> byRidersDescending{"Harbour Square", "\u00c9lan\u2013Universit\u00e9",
                                                      "Parc des \u00c9rables", "North Mills", "Old Foundry"};
    EXPECT_EQ(stationOrder(*shown), byRidersDescending);
    EXPECT_TRUE(shown->find(ui::byText("48,200")).exists());
    EXPECT_TRUE(isSelected(*shown, "\u00c9lan"));

    // A click on the sorting header flips it; equal riders keep the sample order both ways.
    shown->find(ui::byLabel("Riders")).tap();
    // Ascending order is not the earlier list read backwards: the two rows with 9,640 move to the
    // top but keep North Mills first.
    EXPECT_EQ(stationOrder(*shown), (std::vector<std::string>{"North Mills", "Old Foundry", "Parc des \u00c9rables",
                                                              "\u00c9lan\u2013Universit\u00e9", "Harbour Square"}));
    // Single selection replaces the seeded row. The down arrow then follows the order on screen,
    // where Old Foundry comes after North Mills; in the sample order the next row would be Parc
    // des Érables.
    shown->find(ui::byText("North Mills")).tap();
    EXPECT_TRUE(isSelected(*shown, "North Mills"));
    EXPECT_FALSE(isSelected(*shown, "\u00c9lan"));
    shown->pressKey(ui::KeyEquivalent::downArrow);
    EXPECT_TRUE(isSelected(*shown, "Old Foundry"));

    // The applied change concerns only the title for an empty table, which this table does not
    // show, yet both the sort and the selection return to their starting values.
    shown->find(ui::byLabel("Apply change")).tap();
    EXPECT_EQ(stationOrder(*shown), byRidersDescending);
    EXPECT_TRUE(isSelected(*shown, "\u00c9lan"));
    EXPECT_FALSE(isSelected(*shown, "Old Foundry"));
}

TEST_F(DataPreviewsTests, TableVariantsShowTheirOrderSelectionAndEmptyState) {
    // Élan comes first because É sorts as a form of E. A plain comparison of bytes would put it
    // after the four other names.
    auto sorted = preview(&DataDescriptors::table, "sorted");
    EXPECT_EQ(stationOrder(*sorted), (std::vector<std::string>{"\u00c9lan\u2013Universit\u00e9", "Harbour Square",
                                                               "North Mills", "Old Foundry", "Parc des \u00c9rables"}));
    // This variant has no selection, so a tap on a row must leave it unselected.
    sorted->find(ui::byText("North Mills")).tap();
    EXPECT_FALSE(isSelected(*sorted, "North Mills"));

    auto multiple = preview(&DataDescriptors::table, "selection", {{"sort", V::choice("none")}});
    EXPECT_EQ(stationOrder(*multiple).front(), "Harbour Square");
    // A command click adds to the selection, so the seeded Élan row stays selected beside Old
    // Foundry.
    multiple->click(multiple->find(ui::byText("Old Foundry")).frame().center(), 1, ui::EventModifiers::command);
    EXPECT_TRUE(isSelected(*multiple, "\u00c9lan"));
    EXPECT_TRUE(isSelected(*multiple, "Old Foundry"));

    // With one row the seeded selection, the second station, is not in the table, and it must not
    // pass to the row that is left.
    auto single = preview(&DataDescriptors::table, "", {{"rows", V::number(1)}});
    EXPECT_EQ(stationOrder(*single), (std::vector<std::string>{"Harbour Square"}));
    EXPECT_FALSE(isSelected(*single, "Harbour Square"));

    auto empty = preview(&DataDescriptors::table, "empty");
    EXPECT_TRUE(empty->find(ui::byText("No station")).exists());
    // A blank title falls back to the library's own localized text for no data.
    auto untitled = preview(&DataDescriptors::table, "empty", {{"emptyTitle", V::text("")}});
    EXPECT_TRUE(untitled->find(ui::byText(PelyxL10n::string(PelyxL10n::Key::noData))).exists());
}

TEST_F(DataPreviewsTests, TableNameAndStatusesAreLookedUpAndKeepTheirBadgesInFrench) {
    // Each status keeps its tone: the same tinted badge backgrounds are painted in both languages.
    const auto fillColours = [](ui::TestHost& host) {
        // Collects the colour of each filled path. Sorting makes the paint order irrelevant, while
        // repeated colours stay in the list, so the number of badges of each colour is compared
        // too.
        std::vector<std::string> colours;
        for (const ui::display::FillPath* fill : descriptor_test::fills(host.displayList()))
            colours.push_back(fill->paint.color.hex());
        std::sort(colours.begin(), colours.end());
        return colours;
    };
    auto english = preview(&DataDescriptors::table);
    const std::vector<std::string> englishColours = fillColours(*english);
    // The table takes a Tab stop of its own, where a screen reader reads its name.
    EXPECT_EQ(english->find(ui::byRole(ui::AccessibilityRole::list)).label(), "Station ridership");
    // The English colours are taken before the language changes, and the French preview is built
    // after it. A badge tone chosen by comparing the translated status with "On time" would give
    // different colours here.
    StudioL10n::setLanguage("fr");
    auto french = preview(&DataDescriptors::table);
    EXPECT_EQ(french->find(ui::byRole(ui::AccessibilityRole::list)).label(), "Fr\u00e9quentation des stations");
    EXPECT_TRUE(french->find(ui::byText("\u00c0 l\u2019heure")).exists());
    EXPECT_TRUE(french->find(ui::byText("Ferm\u00e9e")).exists());
    EXPECT_TRUE(french->find(ui::byText("Donn\u00e9es d\u2019exemple fictives")).exists());
    EXPECT_EQ(fillColours(*french), englishColours);
}

// --- Chart --------------------------------------------------------------------------------------

TEST_F(DataPreviewsTests, ChartShowsTheSampleMonthsAndReadsOutTheHoveredOne) {
    auto shown = preview(&DataDescriptors::chart);
    EXPECT_TRUE(shown->find(ui::byText("Energy produced")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Month")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Fictitious sample data")).exists());
    // Before any hover the chart already shows 70 MWh, the figure for June, which is both the last
    // and the highest month. Figure and unit are joined by a no-break space, so the search text
    // needs one as well.
    EXPECT_TRUE(shown->find(ui::byText("70\u00a0MWh")).exists());
    // The label under the axis gives the horizontal position of the month. The host is updated
    // after the move and before the read-out for February, 48, is looked up.
    shown->movePointer(shown->find(ui::byLabel("Feb")).frame().center());
    shown->update();
    EXPECT_TRUE(shown->find(ui::byText("48\u00a0MWh")).exists());

    // With an empty unit the figures lose their suffix, so the text found in the first chart must
    // be absent here.
    auto series = preview(&DataDescriptors::chart, "series", {{"unit", V::text("")}});
    EXPECT_TRUE(series->find(ui::byText("North")).exists());
    EXPECT_TRUE(series->find(ui::byText("South")).exists());
    EXPECT_FALSE(series->find(ui::byText("70\u00a0MWh")).exists());

    auto empty = preview(&DataDescriptors::chart, "empty");
    EXPECT_TRUE(empty->find(ui::byText("Nothing measured yet")).exists());
    EXPECT_TRUE(empty->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::noData))).exists());
}

// --- Metric card --------------------------------------------------------------------------------

TEST_F(DataPreviewsTests, FailedMetricRetriesIntoLoadingUntilAValueChanges) {
    const std::string retry = PelyxL10n::string(PelyxL10n::Key::retry);
    // The failed state and the value 3 wait for "Apply change". Until then the card shows its
    // loaded default, with no retry button.
    auto shown = editableHost(&DataDescriptors::metricCard, {{"state", V::choice("failed")}, {"value", V::number(3)}});
    // The figure, unit, change and period are read out as one label, in which the negative change
    // becomes "Down 6%".
    EXPECT_TRUE(shown->find(ui::byLabel("182, ms, Down 6%, vs last week")).exists());
    EXPECT_FALSE(shown->find(ui::byLabel(retry)).exists());
    EXPECT_TRUE(shown->find(ui::byLabel("BOOKINGS")).exists());
    EXPECT_TRUE(shown->find(ui::byLabel("ERROR RATE")).exists());

    shown->find(ui::byLabel("Apply change")).tap();
    EXPECT_TRUE(shown->find(ui::byText("The report could not be loaded.")).exists());
    // A retry moves the preview from failed to loading, so the message has to go and the loading
    // label has to appear.
    shown->find(ui::byLabel(retry)).tap();
    EXPECT_FALSE(shown->find(ui::byText("The report could not be loaded.")).exists());
    EXPECT_TRUE(shown->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::loading))).exists());
}

// --- Data grid ----------------------------------------------------------------------------------

TEST_F(DataPreviewsTests, DataGridListsPricedListingsAndSelectsOnlyWhenSelectable) {
    auto shown = preview(&DataDescriptors::dataGrid, "", {{"items", V::number(24)}});
    EXPECT_TRUE(shown->find(ui::byText("Canal loft")).exists());
    EXPECT_TRUE(shown->find(ui::byText("1,450 $")).exists());
    // The scroll is aimed at a cell so that it reaches the grid, and the later price is looked up
    // only afterwards.
    shown->scroll(shown->find(ui::byText("Canal loft")).frame().center(), 0, 3000);
    EXPECT_TRUE(shown->find(ui::byText("1,720 $")).exists());

    // Changing the spacing of a grid that is not selectable must not bring in any selection mark.
    auto selectable = editableHost(&DataDescriptors::dataGrid, {{"spacing", V::choice("lg")}});
    selectable->find(ui::byLabel("Apply change")).tap();
    EXPECT_EQ(selectable->count(ui::bySymbol("checkmark.circle.fill")), 0u);
    auto grid = preview(&DataDescriptors::dataGrid, "selectable");
    // A selected cell wears a 2-point accent border.
    const auto borders = [&] {
        // Adds one for each stroke that has both the accent colour and the width 2, since a true
        // comparison counts as 1. The display list is fetched anew on each call, so the same
        // lambda serves before and after a tap.
        std::size_t count = 0;
        for (const ui::display::StrokePath* stroke : descriptor_test::strokes(grid->displayList()))
            count += stroke->paint.color.hex() == descriptor_test::roleHex(PelyxColorToken::accent) &&
                     stroke->style.lineWidth == 2;
        return count;
    };
    // A selectable grid starts with nothing selected. The first tap on a cell adds one mark and
    // one border, and a second tap on the same cell removes the mark again.
    EXPECT_EQ(borders(), 0u);
    grid->find(ui::byText("Maple house")).tap();
    EXPECT_EQ(grid->count(ui::bySymbol("checkmark.circle.fill")), 1u);
    EXPECT_EQ(borders(), 1u);
    grid->find(ui::byText("Maple house")).tap();
    EXPECT_EQ(grid->count(ui::bySymbol("checkmark.circle.fill")), 0u);

    auto plain = preview(&DataDescriptors::dataGrid);
    plain->find(ui::byText("Maple house")).tap();
    EXPECT_EQ(plain->count(ui::bySymbol("checkmark.circle.fill")), 0u);

    auto empty = preview(&DataDescriptors::dataGrid, "empty");
    EXPECT_TRUE(empty->find(ui::byText("No listing")).exists());
}

// --- Timeline -----------------------------------------------------------------------------------

std::unique_ptr<ui::TestHost> timelineIn(const std::string& zone, const std::string& variant = "",
                                         const InspectorValueMap& changes = {}) {
    // Fixing the zone keeps the grouping by day independent of the machine that runs the test. The
    // lambda holds its own copy of the zone, so it does not depend on how long the caller's string
    // lives.
    return preview(&DataDescriptors::timeline, variant, changes,
                   {.size = {800, 900}, .environment = [zone](ui::EnvironmentValues& environment) {
                        environment.set<ui::TimeZoneKey>(zone);
                    }});
}

TEST_F(DataPreviewsTests, TimelineGroupsTheOrderByDayInItsOrderWithTheChosenParts) {
    auto shown = timelineIn("UTC");
    // A smaller y is higher on screen, so "less than" means the first text stands above the
    // second.
    const auto y = [&](ui::TestHost& host, const std::string& text) {
        return host.find(ui::byText(text)).frame().minY();
    };
    EXPECT_LT(y(*shown, "Order placed"), y(*shown, "Delivered"));
    EXPECT_TRUE(shown->find(ui::byText("Warehouse 4, aisle 12")).exists());
    EXPECT_TRUE(shown->find(ui::bySymbol("cart.fill")).exists());
    // By the dates in the timeline snippets, the five events fall on three days in UTC: two on 1
    // June, two on 2 June and one on 4 June.
    for (const char* day : {"MONDAY, JUNE 1, 2026", "TUESDAY, JUNE 2, 2026", "THURSDAY, JUNE 4, 2026"})
        EXPECT_TRUE(shown->find(ui::byLabel(day)).exists()) << day;

    auto newest = timelineIn("UTC", "newest");
    EXPECT_GT(y(*newest, "Order placed"), y(*newest, "Delivered"));

    auto titles = timelineIn("UTC", "titles");
    EXPECT_TRUE(titles->find(ui::byText("Parcel packed")).exists());
    EXPECT_FALSE(titles->find(ui::byText("Warehouse 4, aisle 12")).exists());
    EXPECT_FALSE(titles->find(ui::bySymbol("cart.fill")).exists());

    // Six hours west of UTC the parcel is packed late on the first day, with the order.
    auto utcThree = timelineIn("UTC", "", {{"events", V::number(3)}});
    EXPECT_TRUE(utcThree->find(ui::byLabel("TUESDAY, JUNE 2, 2026")).exists());
    // Zone names of the form Etc/GMT+6 have their sign reversed: this one is six hours behind UTC.
    // The parcel packed at 05:00 UTC on 2 June falls at 23:00 on 1 June. Three events are used
    // because the fourth, at 11:30 UTC, would still be on 2 June and keep that heading.
    auto west = timelineIn("Etc/GMT+6", "", {{"events", V::number(3)}});
    EXPECT_TRUE(west->find(ui::byText("Parcel packed")).exists());
    EXPECT_TRUE(west->find(ui::byLabel("MONDAY, JUNE 1, 2026")).exists());
    EXPECT_FALSE(west->find(ui::byLabel("TUESDAY, JUNE 2, 2026")).exists());

    auto empty = timelineIn("UTC", "empty");
    EXPECT_TRUE(empty->find(ui::byText("Nothing has happened yet")).exists());
}

}  // namespace

}  // namespace data_previews_tests
