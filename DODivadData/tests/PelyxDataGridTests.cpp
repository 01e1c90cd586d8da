/*
 * Hosts the grid inside a small owner that keeps the selection as component state, and checks
 * toggling, lazy building and the empty state. Two shared values let the test look inside: a count
 * of built cells and a copy of the latest selection.
 */
#include "DODivadData/PelyxDataGrid.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DataTestSupport.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Text.h"

namespace {

struct Cell {
    int id;
};

struct GridOwner : ui::Component<GridOwner> {
    std::shared_ptr<const std::vector<Cell>> cells;
    std::shared_ptr<int> built;
    std::shared_ptr<std::set<int>> selected;

    ui::View body(ui::Context& cx) const {
        auto selection = cx.state<std::set<int>>("selection", {});
        // A write goes to the state, which the grid reads back through the getter, and to the
        // shared set, which the test can read from outside the component.
        const ui::Binding<std::set<int>> binding{[selection] { return selection.get(); },
                                                 [selection, out = selected](const std::set<int>& v) {
                                                     selection.set(v);
                                                     *out = v;
                                                 }};
        return PelyxDataGrid<std::vector<Cell>>(
            cells,
            [built = built](const Cell& c, bool) {
                // Counts every build, including repeated ones of the same cell, so the limits
                // below also catch needless rebuilding.
                ++*built;
                return ui::Text("Cell " + std::to_string(c.id)).frame(std::nullopt, 40);
            },
            {.layout = PelyxGridLayout::fixed(3), .selection = binding});
    }
};

}  // namespace

TEST(PelyxDataGridTests, CellsToggleTheSelectionAndScrollingBuildsOnlyWhatIsInView) {
    auto cells = std::make_shared<const std::vector<Cell>>([] {
        std::vector<Cell> all;
        for (int i = 0; i < 30000; ++i) all.push_back({i});
        return all;
    }());
    auto built = std::make_shared<int>(0);
    auto selected = std::make_shared<std::set<int>>();
    auto host = data_test::host(GridOwner{.cells = cells, .built = built, .selected = selected});
    // Three columns of 40-point cells in a window 360 points high show some 27 cells, so 200
    // leaves ample margin yet is far below 30000.
    EXPECT_LT(*built, 200);
    host->find(ui::byText("Cell 4")).tap();
    EXPECT_EQ(*selected, (std::set<int>{4}));
    EXPECT_TRUE(host->find(ui::bySymbol("checkmark.circle.fill")).exists());
    // Either sign is enough: the selected trait on the text, or exactly one checkmark in the grid.
    EXPECT_TRUE(host->find(ui::byText("Cell 4")).traits().contains(ui::AccessibilityTraits::isSelected) ||
                host->count(ui::bySymbol("checkmark.circle.fill")) == 1);
    // A second tap on the same cell takes it out of the selection again.
    host->find(ui::byText("Cell 4")).tap();
    EXPECT_TRUE(selected->empty());
    EXPECT_FALSE(host->find(ui::bySymbol("checkmark.circle.fill")).exists());

    *built = 0;
    // The count was reset just before, so it covers this scroll alone. Without gaps, 4000 points
    // would pass 100 rows, or 300 cells; asking only for more than 150 allows for spacing between
    // the rows.
    host->scroll({240, 180}, 0, 4000);
    EXPECT_FALSE(host->find(ui::byText("Cell 1")).exists());
    // Stays at -1 if none of the first 1000 cells is shown, which then fails the check that
    // follows.
    int firstShown = -1;
    for (int i = 0; i < 1000 && firstShown < 0; ++i)
        if (host->find(ui::byText("Cell " + std::to_string(i))).exists()) firstShown = i;
    EXPECT_GT(firstShown, 150);
    EXPECT_LT(*built, 200);
}

TEST(PelyxDataGridTests, AnEmptyCollectionShowsTheEmptyTitle) {
    // The collection is empty but its pointer is not null.
    auto host = data_test::host(PelyxDataGrid<std::vector<Cell>>(std::make_shared<const std::vector<Cell>>(),
                                                                 [](const Cell&, bool) { return ui::Text("x"); }));
    EXPECT_TRUE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::noData))).exists());
}
