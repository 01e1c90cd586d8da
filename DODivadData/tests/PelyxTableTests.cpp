/*
 * Drives the table in a test host with taps, keys and modified clicks, and checks row positions
 * and bindings afterwards. A small owner component holds the sort and selection, so an input goes
 * through the table to a binding, which updates the view state and a shared value that the test
 * can read. Row order is judged by comparing the vertical positions of names on screen. Steps
 * within a test build on each other, since the selection and sort carry over.
 */
#include "DODivadData/PelyxTable.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DataTestSupport.h"

namespace {

struct Station {
    std::string id;
    std::string name;
    double riders;
};

std::vector<PelyxTableColumn<Station>> stationColumns() {
    return {PelyxTableColumn<Station>::text("Station", "name", [](const Station& s) { return s.name; }),
            PelyxTableColumn<Station>::sortingBy(
                "Riders", "riders", [](const Station& s) { return s.riders; },
                [](const Station& s) { return std::to_string(int(s.riders)); })
                .aligned(PelyxTableColumnAlignment::trailing)};
}

// Mills and Foundry tie on 9640 riders so that stability can be seen. Their names are out of
// alphabetical order, so a tie broken by name would fail.
const std::vector<Station> stations{
    {"s1", "Harbour", 48200}, {"s2", "Elan", 31750}, {"s3", "Mills", 9640}, {"s4", "Foundry", 9640}};

// Holds the sort and the selection in view state, as an owner would, so every change
// re-evaluates the table; the test reads them through the shared values it passes in.
struct TableOwner : ui::Component<TableOwner> {
    // Shared pointers, because the component is copied into the host while the test keeps its own
    // handle on the same values.
    std::shared_ptr<std::optional<PelyxTableSort>> sort;
    std::shared_ptr<std::set<std::string>> selected;

    ui::View body(ui::Context& cx) const {
        // The shared value only seeds the state; later changes come in through the binding's
        // setter.
        auto sortState = cx.state<std::optional<PelyxTableSort>>("sort", *sort);
        auto selection = cx.state<std::set<std::string>>("selection", *selected);
        const ui::Binding<std::optional<PelyxTableSort>> sortBinding{
            [sortState] { return sortState.get(); },
            [sortState, out = sort](const std::optional<PelyxTableSort>& v) {
                // Both writes are needed: setting the state re-evaluates the table, and writing
                // the shared value lets the test see the change.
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

}  // namespace

TEST(PelyxTableTests, HeadersSortStablyAndRowsAreSelectedWithTheMouseAndTheKeyboard) {
    auto sort = std::make_shared<std::optional<PelyxTableSort>>();
    auto selected = std::make_shared<std::set<std::string>>(std::set<std::string>{"s3"});
    auto host = data_test::host(TableOwner{.sort = sort, .selected = selected});
    // Looks the text up again on each call, because a sort moves the rows and an earlier frame
    // would be out of date.
    const auto y = [&](const char* name) { return host->find(ui::byText(name)).frame().origin.y; };
    host->find(ui::byText("Riders")).tap();
    EXPECT_EQ(*sort, (PelyxTableSort{"riders", PelyxSortOrder::forward}));
    // Equal riders keep their input order: Mills before Foundry, both ways.
    EXPECT_LT(y("Mills"), y("Foundry"));
    EXPECT_LT(y("Foundry"), y("Elan"));
    host->find(ui::byText("Riders")).tap();
    EXPECT_EQ(*sort, (PelyxTableSort{"riders", PelyxSortOrder::reverse}));
    EXPECT_LT(y("Harbour"), y("Mills"));
    EXPECT_LT(y("Mills"), y("Foundry"));
    EXPECT_EQ(*selected, (std::set<std::string>{"s3"}));  // selections follow rows, not positions

    // A plain tap replaces the selection, so s3 is dropped instead of joined by s2.
    host->find(ui::byText("Elan")).tap();
    EXPECT_EQ(*selected, (std::set<std::string>{"s2"}));
    // The arrow follows the order on screen. Reversed, that is Harbour, Elan, Mills, Foundry, so
    // down from Elan reaches Mills; in forward order it would have been Harbour.
    host->pressKey(ui::KeyEquivalent::downArrow);
    EXPECT_EQ(*selected, (std::set<std::string>{"s3"}));
    // With the command modifier a click adds to the selection, so s3 stays.
    host->click(host->find(ui::byText("Foundry")).frame().center(), 1, ui::EventModifiers::command);
    EXPECT_EQ(*selected, (std::set<std::string>{"s3", "s4"}));
}

TEST(PelyxTableTests, AnUnknownSortKeepsTheInputOrderAndNoRowsShowTheEmptyCard) {
    auto host = data_test::host(
        PelyxTable<Station>(stations, stationColumns(),
                            {.sort = ui::Binding<std::optional<PelyxTableSort>>::constant(PelyxTableSort{"nope"})}));
    EXPECT_LT(host->find(ui::byText("Harbour")).frame().origin.y, host->find(ui::byText("Elan")).frame().origin.y);
    auto empty = data_test::host(
        PelyxTable<Station>({}, stationColumns(), {.emptyTitle = ui::LocalizedStringKey{"No station"}}));
    EXPECT_TRUE(empty->find(ui::byText("No station")).exists());
    // Without an emptyTitle the card falls back to the localized text.
    auto fallback = data_test::host(PelyxTable<Station>({}, stationColumns()));
    EXPECT_TRUE(fallback->find(ui::byText(PelyxL10n::string(PelyxL10n::Key::noData))).exists());
}
