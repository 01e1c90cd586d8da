// Tables: header clicks write the sort order, the sorted column shows its direction, rows
// are selected by id and keep their selection when re-sorted, columns keep their widths.

#include "Platform/UI/Containers/Table.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// The id is the row's identity for selection and is separate from the name used for sorting.
struct Metric {
    std::string id;
    std::string name;
    int value = 0;
};

// The rows start out of name order (Revenue, Churn, Active), so a sort has a visible effect. The
// two bindings keep the sort order and selection across changes of the root view.
struct TableFixture : ::testing::Test {
    std::vector<Metric> rows{{"m1", "Revenue", 30}, {"m2", "Churn", 5}, {"m3", "Active", 12}};
    uitest::BoundValue<std::vector<ui::SortDescriptor>> sortOrder;
    uitest::BoundValue<std::optional<std::string>> selection;

    // Having a comparator is what makes a column sortable: Name has one, Value passes nullptr.
    // Value is also the fixed column, 80 points wide and aligned to the trailing edge, while Name
    // sets no width.
    std::vector<ui::TableColumn<Metric>> columns() {
        return {{.id = "name",
                 .title = "Name",
                 .cell = [](const Metric& m) { return ui::View(ui::Text(m.name)); },
                 .ascending = [](const Metric& a, const Metric& b) { return a.name < b.name; }},
                {.id = "value",
                 .title = "Value",
                 .cell = [](const Metric& m) { return ui::View(ui::Text(std::to_string(m.value))); },
                 .ascending = nullptr,
                 .width = 80,
                 .alignment = ui::HorizontalAlignment::trailing}};
    }
    // The caller sorts, as a kit table does.
    ui::View table() {
        // Sorts a copy, so the original order remains for when no sort is chosen.
        std::vector<Metric> shown = rows;
        if (!sortOrder.get().empty()) {
            const bool isAscending = sortOrder.get().front().isAscending;
            // Descending swaps the operands instead of negating the result: a negated comparison
            // would return true for equal names and break the strict ordering that
            // std::stable_sort requires. The descriptor's column id is not consulted, which works
            // because Name is the only column with a comparator.
            std::stable_sort(shown.begin(), shown.end(), [&](const Metric& a, const Metric& b) {
                return isAscending ? a.name < b.name : b.name < a.name;
            });
        }
        return ui::Table(shown, columns(), selection.binding(), sortOrder.binding());
    }
};

TEST_F(TableFixture, AHeaderClickSortsByItsColumnAndASecondClickReverses) {
    ui::TestHost host(table(), {.size = {500, 300}});
    host.find(ui::byLabel("Name")).tap();
    EXPECT_EQ(sortOrder.get(), (std::vector<ui::SortDescriptor>{{"name", true}}));
    // A header click only writes the binding. The rows were sorted when table() ran, so the table
    // must be built again before its new order and direction can be seen.
    host.setRootView(table());
    EXPECT_EQ(host.find(ui::byLabel("Name")).value(), "ascending");
    // Position on screen stands for row order: the smaller minY is the higher row.
    EXPECT_LT(host.find(ui::byText("Active")).frame().minY(), host.find(ui::byText("Churn")).frame().minY());
    host.find(ui::byLabel("Name")).tap();
    EXPECT_EQ(sortOrder.get(), (std::vector<ui::SortDescriptor>{{"name", false}}));
    host.setRootView(table());
    EXPECT_EQ(host.find(ui::byLabel("Name")).value(), "descending");
    EXPECT_GT(host.find(ui::byText("Active")).frame().minY(), host.find(ui::byText("Churn")).frame().minY());
    // A column without a comparator is a plain title.
    host.find(ui::byText("Value")).tap();
    // The tap on Value has added no second descriptor beside the one for Name.
    EXPECT_EQ(sortOrder.get().size(), 1u);
}

TEST_F(TableFixture, ASelectedRowStaysSelectedWhenResorted) {
    ui::TestHost host(table(), {.size = {500, 300}});
    host.find(ui::byText("Churn")).tap();
    // The binding receives the row's id, not its index or its text, which is what lets the
    // selection follow the row through a new order.
    EXPECT_EQ(selection.get(), std::optional<std::string>("m2"));
    host.find(ui::byLabel("Name")).tap();
    host.setRootView(table());
    // A row is found by a label made of its cells' texts joined with a comma, so "Churn, 5" names
    // the whole row and not just the name cell.
    EXPECT_TRUE(host.find(ui::byLabel("Churn, 5")).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_FALSE(host.find(ui::byLabel("Active, 12")).traits().contains(ui::AccessibilityTraits::isSelected));
}

TEST_F(TableFixture, FixedColumnsKeepTheirWidthAndAlignment) {
    ui::TestHost host(table(), {.size = {500, 300}});
    // Found by the text "30", the Revenue row's value, so this is the frame of the text itself and
    // not of the 80-point column around it. Its right edge therefore shows the alignment.
    const ui::Rect value = host.find(ui::byText("30")).frame();
    EXPECT_NEAR(value.maxX(), 500 - 8, 0.5);                                 // the rows' inset
    EXPECT_EQ(host.find(ui::byText("Value")).frame().maxX(), value.maxX());  // the title lines up with its column
}

}  // namespace
