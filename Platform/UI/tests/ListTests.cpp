// Lists: selection by click and keys, sections, rows moved by dragging and by actions,
// deletion, and swipe actions.

#include "Platform/UI/Containers/List.h"

#include <set>

#include <gtest/gtest.h>

#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// The row data of these tests. The one string serves as the row's text, its selection tag and the
// end of its accessibility identifier, so a test can find a row and compare the selection by the
// same short name.
struct Item {
    std::string id;
};

std::vector<Item> items(std::initializer_list<const char*> ids) {
    std::vector<Item> result;
    for (const char* id : ids) result.push_back({id});
    return result;
}

// The tag is a std::string, which has to match the value type of the selection binding for the row
// to be selectable.
ui::View row(const Item& item) { return ui::Text(item.id).tag(item.id).accessibilityIdentifier("row-" + item.id); }

TEST(ListSelectionTests, AClickSelectsTheTaggedRowAndArrowKeysMoveTheSelection) {
    uitest::BoundValue<std::optional<std::string>> selection;
    ui::TestHost host(
        ui::List(selection.binding(), ui::Group({ui::Section("Components", ui::ForEach(items({"a", "b", "c"}), row)),
                                                 ui::Text("Untagged footer row").accessibilityIdentifier("untagged")})),
        {.size = {300, 400}});
    EXPECT_TRUE(host.find(ui::byText("Components")).traits().contains(ui::AccessibilityTraits::isHeader));
    host.find(ui::byId("row-b")).tap();
    EXPECT_EQ(selection.get(), std::optional<std::string>("b"));
    EXPECT_TRUE(host.find(ui::byId("row-b")).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_FALSE(host.find(ui::byId("row-a")).traits().contains(ui::AccessibilityTraits::isSelected));
    // A row without a tag has no value to select; clicking it neither changes nor clears the
    // selection.
    host.find(ui::byId("untagged")).tap();
    EXPECT_EQ(selection.get(), std::optional<std::string>("b"));
    host.pressKey(ui::KeyEquivalent::downArrow);
    EXPECT_EQ(selection.get(), std::optional<std::string>("c"));
    host.pressKey(ui::KeyEquivalent::downArrow);  // stays on the last row
    // From c, two steps up give b and then a. Had the extra press down wrapped round to the top,
    // they would not end on a.
    host.pressKey(ui::KeyEquivalent::upArrow);
    host.pressKey(ui::KeyEquivalent::upArrow);
    EXPECT_EQ(selection.get(), std::optional<std::string>("a"));
    EXPECT_EQ(host.find(ui::byRole(ui::AccessibilityRole::list)).role(), ui::AccessibilityRole::list);
    // Focused by a click, the list rings itself only once the keyboard moves the focus.
    EXPECT_EQ(host.displayList().dump().find("focusRing"), std::string::npos);
}

// The node a screen reader reads as focused: the first one marked so, outermost first.
const ui::AccessibilityNode* focusedNode(const ui::AccessibilityNode& node) {
    // A node is tested before its children, so a focused container wins over a focused descendant.
    // The result points into the tree passed in and must not outlive it.
    if (node.isFocused) return &node;
    for (const auto& child : node.children)
        if (const auto* found = focusedNode(child)) return found;
    return nullptr;
}

TEST(ListSelectionTests, AScreenReaderFindsTheFocusOnTheListOrOnTheControlInARowThatHoldsIt) {
    uitest::BoundValue<std::optional<std::string>> selection;
    ui::TestHost host(
        ui::List(selection.binding(), ui::Group({ui::ForEach(items({"a", "b"}), row),
                                                 ui::Button("Add", [] {}).accessibilityIdentifier("add")})),
        {.size = {300, 400}});
    // Reads the tree afresh on each call, since every Tab moves the focus.
    const auto focused = [&] { return focusedNode(host.window().accessibilityTree().root); };
    host.pressTab();
    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->role, ui::AccessibilityRole::list);
    // The second Tab goes from the list to the button inside one of its rows.
    host.pressTab();
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->identifier, "add") << "the list would be read out in the button's place";
}

TEST(ListSelectionTests, TabStopsAtAListOnlyWhereItHasASelectionToMove) {
    const auto firstStop = [](ui::View list) {
        // The button in front takes the first Tab, so the second one shows whether the list itself
        // is a stop or is passed over for a control in it.
        ui::TestHost host(ui::VStack({ui::Button("Before", [] {}), list}), {.size = {300, 400}});
        host.pressTab();
        host.pressTab();
        const ui::AccessibilityNode* node = focusedNode(host.window().accessibilityTree().root);
        // Gives the list a fixed name, other nodes their identifier, and an empty string when
        // nothing has focus.
        return node ? (node->role == ui::AccessibilityRole::list ? "the list" : node->identifier) : "";
    };
    // Both lists get the same rows, so the selection binding is the only difference between the
    // two cases.
    const ui::View rows =
        ui::Group({ui::Text("a").tag(std::string("a")), ui::Button("Open", [] {}).accessibilityIdentifier("open")});
    uitest::BoundValue<std::optional<std::string>> selection;
    EXPECT_EQ(firstStop(ui::List(selection.binding(), rows)), "the list");
    EXPECT_EQ(firstStop(ui::List(rows)), "open") << "a stop where the arrow keys have nothing to move";
}

TEST(ListSelectionTests, ASelectionThatRefusesEmptyValuesKeepsItsRowAndOtherTypesAreIgnored) {
    uitest::BoundValue<std::optional<int>> section{2};
    // The wrapped binding turns down nullopt, so a write that would empty the selection leaves the
    // old value.
    ui::Binding<std::optional<int>> keepsOne =
        section.binding().refusing([](const std::optional<int>& value) { return value.has_value(); });
    ui::TestHost host(ui::List(keepsOne, ui::Group({ui::Text("One").tag(1), ui::Text("Two").tag(2),
                                                    ui::Text("Named").tag(std::string("x"))})),
                      {.size = {300, 400}});
    // Row 2 is already selected; a tap that tried to clear it would be refused.
    host.find(ui::byText("Two")).tap();
    EXPECT_EQ(section.get(), std::optional<int>(2));
    // The tag is a string while the selection holds an int, so this row cannot supply a value and
    // 2 stays.
    host.find(ui::byText("Named")).tap();
    EXPECT_EQ(section.get(), std::optional<int>(2));
    // Refusing empty values does not block a change to another row.
    host.find(ui::byText("One")).tap();
    EXPECT_EQ(section.get(), std::optional<int>(1));
}

TEST(ListSelectionTests, AMultipleSelectionTakesOneRowPerClickCtrlAddsOrRemovesAndShiftTakesARange) {
    uitest::BoundValue<std::set<std::string>> selection{{"a", "c"}};
    ui::TestHost host(ui::List(selection.binding(), ui::ForEach(items({"a", "b", "c", "d", "e"}), row)),
                      {.size = {300, 400}});
    EXPECT_TRUE(host.find(ui::byId("row-a")).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_TRUE(host.find(ui::byId("row-c")).traits().contains(ui::AccessibilityTraits::isSelected));
    // Clicks the middle of a row once, with the given modifiers held.
    auto click = [&](const char* id, ui::EventModifiers held = {}) {
        host.click(host.find(ui::byId(id)).frame().center(), 1, held);
    };
    // A plain click replaces the whole set, so both a and c drop out.
    click("row-b");
    EXPECT_EQ(selection.get(), std::set<std::string>{"b"});
    click("row-d", ui::EventModifiers::command);
    EXPECT_EQ(selection.get(), (std::set<std::string>{"b", "d"}));
    // The second command click on b takes it out again, yet b remains the row from which the next
    // Shift range starts.
    click("row-b", ui::EventModifiers::command);
    EXPECT_EQ(selection.get(), std::set<std::string>{"d"});
    // The range runs from the row clicked last without Shift (b), either way.
    click("row-e", ui::EventModifiers::shift);
    EXPECT_EQ(selection.get(), (std::set<std::string>{"b", "c", "d", "e"}));
    // The new range replaces the old one instead of adding to it: c, d and e go, and the anchor b
    // stays.
    click("row-a", ui::EventModifiers::shift);
    EXPECT_EQ(selection.get(), (std::set<std::string>{"a", "b"}));
}

TEST(ListSelectionTests, ShiftArrowsGrowAndShrinkAMultipleSelectionFromItsAnchor) {
    uitest::BoundValue<std::set<std::string>> selection;
    ui::TestHost host(ui::List(selection.binding(), ui::ForEach(items({"a", "b", "c", "d", "e"}), row)),
                      {.size = {300, 400}});
    // The plain click makes c the anchor; the Shift steps below move the other end of the range.
    host.click(host.find(ui::byId("row-c")).frame().center());
    host.pressKey(ui::KeyEquivalent::downArrow, ui::EventModifiers::shift);
    host.pressKey(ui::KeyEquivalent::downArrow, ui::EventModifiers::shift);
    EXPECT_EQ(selection.get(), (std::set<std::string>{"c", "d", "e"}));
    host.pressKey(ui::KeyEquivalent::downArrow, ui::EventModifiers::shift);  // stays at the last row
    EXPECT_EQ(selection.get(), (std::set<std::string>{"c", "d", "e"}));
    // Back past the anchor, the range turns round it.
    for (int i = 0; i < 3; ++i) host.pressKey(ui::KeyEquivalent::upArrow, ui::EventModifiers::shift);
    // The moving end goes from e to d, c and b, which leaves the range from b to the anchor c.
    EXPECT_EQ(selection.get(), (std::set<std::string>{"b", "c"}));
    // A Shift click moves the same end; a plain arrow then leaves the range from it.
    host.click(host.find(ui::byId("row-a")).frame().center(), 1, ui::EventModifiers::shift);
    EXPECT_EQ(selection.get(), (std::set<std::string>{"a", "b", "c"}));
    // The moving end steps from a to b while the anchor stays at c, so the range shrinks.
    host.pressKey(ui::KeyEquivalent::downArrow, ui::EventModifiers::shift);
    EXPECT_EQ(selection.get(), (std::set<std::string>{"b", "c"}));
    // Without Shift the step starts at the moving end b, selects c alone and makes it the new
    // anchor, as the last step shows.
    host.pressKey(ui::KeyEquivalent::downArrow);
    EXPECT_EQ(selection.get(), std::set<std::string>{"c"});
    host.pressKey(ui::KeyEquivalent::upArrow, ui::EventModifiers::shift);
    EXPECT_EQ(selection.get(), (std::set<std::string>{"b", "c"}));
}

// A single selection has no range to grow, so the Shift step from a replaces it with b.
TEST(ListSelectionTests, ShiftArrowsInASingleSelectionMoveIt) {
    uitest::BoundValue<std::optional<std::string>> selection;
    ui::TestHost host(ui::List(selection.binding(), ui::ForEach(items({"a", "b", "c"}), row)), {.size = {300, 400}});
    host.click(host.find(ui::byId("row-a")).frame().center());
    host.pressKey(ui::KeyEquivalent::downArrow, ui::EventModifiers::shift);
    EXPECT_EQ(selection.get(), std::optional<std::string>("b"));
}

// Arrows that move the selection past the rows in view scroll the list to it, both ways, in a
// single and in a multiple selection.
TEST(ListSelectionTests, TheKeyboardScrollsTheListToTheRowItSelects) {
    std::vector<Item> many;
    for (int i = 0; i < 40; ++i) many.push_back({"r" + std::to_string(i)});
    // The whole row has to lie within the list's frame, with half a unit of tolerance at either
    // edge for rounding.
    const auto isInView = [](ui::TestHost& host, const std::string& id) {
        const ui::Rect list = host.find(ui::byRole(ui::AccessibilityRole::list)).frame();
        const ui::Rect row = host.find(ui::byId("row-" + id)).frame();
        return row.minY() >= list.minY() - 0.5 && row.maxY() <= list.maxY() + 0.5;
    };
    {
        uitest::BoundValue<std::optional<std::string>> selection;
        ui::TestHost host(ui::List(selection.binding(), ui::ForEach(many, row)), {.size = {300, 200}});
        host.click(host.find(ui::byId("row-r0")).frame().center());
        for (int i = 0; i < 30; ++i) host.pressKey(ui::KeyEquivalent::downArrow);
        // Stops here if the selection is wrong, so a failure in the next check points to the
        // scrolling.
        ASSERT_EQ(selection.get(), std::optional<std::string>("r30"));
        EXPECT_TRUE(isInView(host, "r30"));
        // 25 steps up from r30 lead to r5, which has to be scrolled back into view above.
        for (int i = 0; i < 25; ++i) host.pressKey(ui::KeyEquivalent::upArrow);
        ASSERT_EQ(selection.get(), std::optional<std::string>("r5"));
        EXPECT_TRUE(isInView(host, "r5"));
    }
    {
        uitest::BoundValue<std::set<std::string>> selection;
        ui::TestHost host(ui::List(selection.binding(), ui::ForEach(many, row)), {.size = {300, 200}});
        host.click(host.find(ui::byId("row-r0")).frame().center());
        for (int i = 0; i < 20; ++i) host.pressKey(ui::KeyEquivalent::downArrow, ui::EventModifiers::shift);
        // Twenty steps from the anchor r0 select r0 to r20, both ends included.
        ASSERT_EQ(selection.get().size(), 21u);
        EXPECT_TRUE(isInView(host, "r20"));
    }
}

// An editable list over bound rows. The handlers change rows, but a view built by list() holds the
// items as they were at that moment, so tests call setRootView(list()) after an edit before they
// look at rows again. The handlers capture this, so the fixture must outlive the host.
struct EditableFixture : ::testing::Test {
    uitest::BoundValue<std::vector<Item>> rows{items({"a", "b", "c", "d"})};
    uitest::BoundValue<std::optional<std::string>> selection;

    ui::View list() {
        return ui::List(selection.binding(), ui::ForEach(rows.get(), row)
                                                 .onMove([this](std::vector<std::size_t> from, std::size_t to) {
                                                     std::vector<Item> next = rows.get();
                                                     // Only the first index is used: these tests move one
                                                     // row at a time. The item is copied before erase
                                                     // removes it from the vector.
                                                     const Item moved = next[from.front()];
                                                     next.erase(next.begin() + long(from.front()));
                                                     // The target index counts the rows before the
                                                     // removal. Once the row is erased, later positions
                                                     // shift down by one, hence to - 1. Moving b down in
                                                     // abcd goes from 1 to 3: erasing gives acd, and
                                                     // inserting at 2 gives acbd. Moving up needs no
                                                     // correction: c from 2 to 0 gives cabd.
                                                     next.insert(next.begin() + long(to > from.front() ? to - 1 : to),
                                                                 moved);
                                                     rows.set(next);
                                                 })
                                                 .onDelete([this](std::vector<std::size_t> indices) {
                                                     std::vector<Item> next = rows.get();
                                                     // Erasing from the back keeps the remaining indices
                                                     // valid, provided they arrive in ascending order.
                                                     // For 1 and 3 in abcd, d goes first and then b,
                                                     // leaving ac; from the front, index 3 would already
                                                     // lie past the last row.
                                                     for (auto it = indices.rbegin(); it != indices.rend(); ++it)
                                                         next.erase(next.begin() + long(*it));
                                                     rows.set(next);
                                                 }));
    }
    // Joins the ids into one string, so a whole row order can be compared at once, such as "abcd"
    // at the start.
    std::string order() {
        std::string ids;
        for (const Item& item : rows.get()) ids += item.id;
        return ids;
    }
};

TEST_F(EditableFixture, DraggingARowMovesItBeforeTheRowItIsDroppedOn) {
    ui::TestHost host(list(), {.size = {300, 400}});
    const ui::Rect a = host.find(ui::byId("row-a")).frame();
    // The offset carries the middle of c to 2 below the top edge of a, inside its upper part, so
    // the drop lands before a.
    host.find(ui::byId("row-c")).drag({0, a.minY() + 2 - host.find(ui::byId("row-c")).frame().midY()});
    EXPECT_EQ(order(), "cabd");
    // Rebuilds the list from the changed rows, so the frames read next belong to the order cabd.
    host.setRootView(list());
    const ui::Rect d = host.find(ui::byId("row-d")).frame();
    // Ending 2 below the bottom of the last row drops c at the end: from 0 to 4, corrected to 3
    // after the removal, gives abdc.
    host.find(ui::byId("row-c")).drag({0, d.maxY() + 2 - host.find(ui::byId("row-c")).frame().midY()});
    EXPECT_EQ(order(), "abdc");
}

TEST_F(EditableFixture, RowsOfferMoveAndDeleteActionsAndDeleteRemovesTheSelection) {
    ui::TestHost host(list(), {.size = {300, 400}});
    ui::TestElement b = host.find(ui::byId("row-b"));
    EXPECT_EQ(b.customActions(), (std::vector<std::string>{"Move Up", "Move Down", "Delete"}));
    // An action works on its own row without a selection or a drag, and goes through the same
    // onMove handler.
    b.performAction("Move Down");
    EXPECT_EQ(order(), "acbd");
    host.setRootView(list());
    // The tap selects d, which the delete key then removes.
    host.find(ui::byId("row-d")).tap();
    host.pressKey(ui::KeyEquivalent::delete_);
    EXPECT_EQ(order(), "acb");
    host.setRootView(list());
    // The action removes its own row a, although the last row tapped was d.
    host.find(ui::byId("row-a")).performAction("Delete");
    EXPECT_EQ(order(), "cb");
}

TEST(ListDragTests, RowsCarryTextPayloadsToOtherRows) {
    std::vector<std::string> dropped;
    ui::TestHost host(
        ui::List(ui::ForEach(items({"a", "b", "c"}),
                             [&](const Item& item) {
                                 // The same row is both a drag source, with its id as payload, and
                                 // a drop target. The drop handler copies the id, because the item
                                 // reference may not last until a drop happens.
                                 return ui::Text(item.id)
                                     .accessibilityIdentifier("row-" + item.id)
                                     .draggable(item.id)
                                     .dropDestination(
                                         [&dropped, id = item.id](const std::vector<std::string>& payloads, ui::Point) {
                                             // Records source and target together, so the test can
                                             // tell which row received the payload.
                                             for (const auto& payload : payloads)
                                                 dropped.push_back(payload + "->" + id);
                                             // Reports that the drop was taken.
                                             return true;
                                         });
                             })),
        {.size = {300, 400}});
    const ui::Rect a = host.find(ui::byId("row-a")).frame();
    const ui::Rect c = host.find(ui::byId("row-c")).frame();
    // A negative offset: the drag goes up from the middle of c to the middle of a.
    host.find(ui::byId("row-c")).drag({0, a.midY() - c.midY()});
    EXPECT_EQ(dropped, std::vector<std::string>{"c->a"});
}

TEST(ListSwipeTests, SwipeActionsAreRevealedByDraggingAndAreNamedActions) {
    std::vector<std::string> removed;
    auto make = [&] {
        // The action merely records the id and leaves the rows alone, so x and y stay in the list
        // and can be used again.
        return ui::List(ui::ForEach(items({"x", "y"}), [&](const Item& item) {
            return ui::Text(item.id)
                .accessibilityIdentifier("row-" + item.id)
                .swipeActions(ui::Button(
                    ui::Label("Remove", "star.slash"), [&, id = item.id] { removed.push_back(id); },
                    ui::ButtonRole::destructive));
        }));
    };
    ui::TestHost host(make(), {.size = {300, 400}});
    // The button is not in the tree until a swipe reveals it, yet the next line can run it as a
    // named action of the row.
    EXPECT_FALSE(host.find(ui::byLabel("Remove")).exists());
    host.find(ui::byId("row-x")).performAction("Remove");
    EXPECT_EQ(removed, std::vector<std::string>{"x"});
    // A short drag to the left reveals the button without running it; y is recorded only after the
    // tap below.
    host.find(ui::byId("row-y")).drag({-60, 0});
    ASSERT_TRUE(host.find(ui::byLabel("Remove")).exists());
    EXPECT_EQ(host.find(ui::byText("Remove")).foregroundColor().red, 1);  // white on the red fill
    EXPECT_EQ(host.find(ui::byText("Remove")).foregroundColor().blue, 1);
    EXPECT_GE(host.find(ui::byLabel("Remove")).frame().height(),
              host.find(ui::byId("row-y")).frame().height());  // the row's height
    host.find(ui::byLabel("Remove")).tap();
    EXPECT_EQ(removed, (std::vector<std::string>{"x", "y"}));
    host.find(ui::byId("row-x")).drag({-250, 0});  // a full swipe runs the first action
    // The third entry is x once more, since its row was never removed from the list.
    EXPECT_EQ(removed.size(), 3u);
}

}  // namespace

namespace {

// A list of a header and two thousand numbered rows, in one ForEach.
ui::View longList(ui::Binding<std::optional<int>> selection) {
    // Index 0 becomes the header and 1 to 2000 become rows whose int tag equals their number,
    // matching the type of the selection.
    return ui::List(selection, ui::ForEach::indices(2001, [](int index) {
                        // The explicit View is needed because the lambda has no declared return
                        // type, so both of its returns must have the same one.
                        if (index == 0) return ui::View(ui::Section("Folders", ui::View()));
                        return ui::Text("Row " + std::to_string(index)).tag(index);
                    }));
}

TEST(ListRowLoadingTests, ALazyListBuildsTheRowsInViewAndTheOthersWhenScrolledTo) {
    uitest::BoundValue<std::optional<int>> selection;
    ui::TestHost host(longList(selection.binding()).listRowLoading(ui::ListRowLoading::lazy), {.size = {300, 400}});
    EXPECT_TRUE(host.find(ui::byText("Folders")).traits().contains(ui::AccessibilityTraits::isHeader));
    EXPECT_TRUE(host.find(ui::byText("Row 1")).exists());
    EXPECT_FALSE(host.find(ui::byText("Row 1500")).exists());
    // A loose upper limit, far below the 2001 entries, which shows that most rows were not built.
    EXPECT_LT(host.window().statistics().elementsCreated, 400u);

    host.find(ui::byText("Row 3")).tap();
    EXPECT_EQ(selection.get(), std::optional<int>(3));
    EXPECT_TRUE(host.find(ui::byText("Row 3")).traits().contains(ui::AccessibilityTraits::isSelected));

    // Scrolls in steps from the middle of the list and stops once the row has been built. The
    // limit of 40 steps makes a list that never gets there fail the next check instead of looping
    // forever.
    for (int step = 0; step < 40 && !host.find(ui::byText("Row 1500")).exists(); ++step)
        host.scroll({150, 200}, 0, 1200);
    EXPECT_TRUE(host.find(ui::byText("Row 1500")).exists());
    // Rows scrolled far out of view are dropped again, not just added as the list moves.
    EXPECT_FALSE(host.find(ui::byText("Row 1")).exists());
    // A row built late still carries its tag and responds to taps.
    host.find(ui::byText("Row 1500")).tap();
    EXPECT_EQ(selection.get(), std::optional<int>(1500));
}

TEST(ListRowLoadingTests, AListBuildsEveryRowUnlessAskedToLoadLazily) {
    uitest::BoundValue<std::optional<int>> selection;
    ui::TestHost host(longList(selection.binding()), {.size = {300, 400}});
    // The last row exists without any scrolling, so tests and callers that need rows out of view
    // can rely on the default.
    EXPECT_TRUE(host.find(ui::byText("Row 2000")).exists());
}

}  // namespace
