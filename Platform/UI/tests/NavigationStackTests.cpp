// Navigation stacks: links push values shown by destinations, back writes the shortened
// path, screens below keep their state, the bar shows titles and toolbar items by placement.

#include "Platform/UI/Navigation/NavigationStack.h"

#include <gtest/gtest.h>

#include "Platform/UI/Navigation/NavigationLink.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Presentations/Sheet.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"
#include "Platform/UI/tests/CountingButton.h"

namespace {

// Drives navigation stacks and their toolbars through a test host and checks both the screen and
// the path its owner sees. The fixture keeps that path outside the stack: a tapped link appends
// its value, the destination for the last value is shown, and going back writes a shorter path.
// The later tests give the stack no path, or look at how links are drawn and where titles and
// toolbar items land.
struct StackFixture : ::testing::Test {
    uitest::BoundValue<std::vector<std::string>> path;

    ui::View stack() {
        // The links carry different types: a std::string, which is what the path holds and what
        // the destination accepts, and an int, which is neither.
        ui::View root =
            ui::VStack({uitest::CountingButton{.name = "root"},
                        ui::NavigationLink("Open slider", std::string("slider")),
                        ui::NavigationLink("Open number", ui::AnyHashable(7))})
                .navigationTitle("Catalogue")
                .navigationDestination<std::string>([](const std::string& id) {
                    // Each detail screen links one level further by adding a plus sign to its own
                    // id, so "slider" leads to "slider+" and one destination serves any depth.
                    return ui::VStack({ui::Text("Detail " + id), ui::NavigationLink("Deeper", std::string(id + "+"))})
                        .navigationTitle(id);
                });
        return ui::NavigationStack(path.binding(), root);
    }
};

TEST_F(StackFixture, ALinkPushesItsValueAndTheDestinationShowsIt) {
    ui::TestHost host(stack(), {.size = {600, 400}});
    EXPECT_TRUE(host.find(ui::byText("Catalogue")).exists());
    host.find(ui::byLabel("Open slider")).tap();
    EXPECT_EQ(path.get(), std::vector<std::string>{"slider"});
    EXPECT_TRUE(host.find(ui::byText("Detail slider")).exists());
    EXPECT_TRUE(host.find(ui::byText("slider")).exists());  // the pushed screen's title
    // The covered root is checked as hidden, not as absent, because it stays beneath the pushed
    // screen.
    EXPECT_TRUE(host.find(ui::byText("Catalogue")).isHiddenFromAccessibility());
    host.find(ui::byLabel("Deeper")).tap();
    // The extra parentheses keep the macro from reading the comma inside the braces as the start
    // of another argument.
    EXPECT_EQ(path.get(), (std::vector<std::string>{"slider", "slider+"}));
}

TEST_F(StackFixture, AValueOfAnotherTypeIsNotPushedIntoATypedPath) {
    ui::TestHost host(stack(), {.size = {600, 400}});
    // The tap tries to push the int 7 into a path of strings, so the path has to stay empty.
    host.find(ui::byLabel("Open number")).tap();
    EXPECT_TRUE(path.get().empty());
}

TEST_F(StackFixture, BackWritesTheShortenedPathAndTheRootKeepsItsState) {
    ui::TestHost host(stack(), {.size = {600, 400}});
    // Raises the root's counter from 0 to 1 before anything is pushed; finding "root 1" at the end
    // then proves the state outlived both screens.
    host.find(ui::byText("root 0")).tap();
    // Writing the path from outside pushes two screens at once without a link, and the update lets
    // the host take it in before the next search.
    path.set({"a", "b"});
    host.update();
    EXPECT_TRUE(host.find(ui::byText("Detail b")).exists());
    host.find(ui::byLabel("Back")).tap();
    EXPECT_EQ(path.get(), std::vector<std::string>{"a"});
    // Command-[ is the second way back: the button took the path from two values to one, and this
    // empties it.
    host.pressKey(ui::KeyEquivalent{'['}, ui::EventModifiers::command);
    EXPECT_TRUE(path.get().empty());
    EXPECT_FALSE(host.find(ui::byLabel("Back")).exists());  // the root has none
    EXPECT_TRUE(host.find(ui::byText("root 1")).exists());
}

TEST(NavigationStackTests, AStackOfItsOwnPushesViewsAndValues) {
    // With no path bound, the stack keeps its own, which is not tied to one type: it takes a link
    // holding a view as well as one holding an int.
    ui::TestHost host(
        ui::NavigationStack(ui::VStack({ui::NavigationLink::to(ui::Text("About"), ui::Text("About this kit")),
                                        ui::NavigationLink("Unknown", ui::AnyHashable(3))})),
        {.size = {600, 400}});
    host.find(ui::byLabel("About")).tap();
    EXPECT_TRUE(host.find(ui::byText("About this kit")).exists());
    host.find(ui::byLabel("Back")).tap();
    EXPECT_FALSE(host.find(ui::byText("About this kit")).exists());
    host.find(ui::byLabel("Unknown")).tap();  // no destination: an empty screen with a way back
    EXPECT_TRUE(host.find(ui::byLabel("Back")).exists());
}

TEST(NavigationStackTests, ALinkIsARowWithAChevronUnlessAButtonStyleDrawsIt) {
    ui::TestHost host(
        ui::NavigationStack(ui::VStack(
            {ui::NavigationLink::to(ui::Text("Row"), ui::Text("Row page")),
             ui::NavigationLink::to(ui::Text("Card"), ui::Text("Card page")).buttonStyle(ui::PlainButtonStyle{})})),
        {.size = {600, 400}});
    // The search is limited to the link's own element, so one row's chevron cannot count for the
    // other.
    EXPECT_TRUE(host.find(ui::bySymbol("chevron.right").within(ui::byLabel("Row"))).exists());
    EXPECT_FALSE(host.find(ui::bySymbol("chevron.right").within(ui::byLabel("Card"))).exists());
    // Equal widths show that the plain style adds nothing beside the label and does not stretch
    // the link across the row.
    EXPECT_EQ(host.find(ui::byLabel("Card")).frame().width(), host.find(ui::byText("Card")).frame().width());
    host.find(ui::byLabel("Card")).tap();
    EXPECT_TRUE(host.find(ui::byText("Card page")).exists());
}

TEST(ToolbarTests, ItemsTakeTheirPlacesInTheBar) {
    // The button actions hold this log by reference, so it is declared before the host and
    // outlives it.
    std::vector<std::string> log;
    ui::View content =
        ui::Text("Body")
            .navigationTitle("Playground")
            .navigationSubtitle("3 elements")
            .toolbar(ui::Group({
                ui::ToolbarItem(
                    ui::ToolbarItemPlacement::primaryAction,
                    ui::Button(ui::Label("Export", "square.and.arrow.up"), [&] { log.push_back("export"); })),
                ui::ToolbarItem(
                    ui::ToolbarItemPlacement::navigation,
                    ui::Button(ui::Label("All components", "square.grid.2x2"), [&] { log.push_back("gallery"); })),
            }));
    ui::TestHost host(ui::NavigationStack(content), {.size = {600, 400}});
    const ui::Rect gallery = host.find(ui::byLabel("All components")).frame();
    const ui::Rect title = host.find(ui::byText("Playground")).frame();
    const ui::Rect exportButton = host.find(ui::byLabel("Export")).frame();
    // The primary action is declared first but must come last from left to right: placement
    // decides the order, not the sequence in the group.
    EXPECT_LT(gallery.maxX(), title.minX());
    EXPECT_LT(title.maxX(), exportButton.minX());
    EXPECT_LT(exportButton.maxY(), host.find(ui::byText("Body")).frame().minY());
    EXPECT_EQ(host.find(ui::byLabel("Export")).symbolName(), "square.and.arrow.up");  // icons in bars
    // The title is not drawn as text, yet the button is still found by it as a label.
    EXPECT_FALSE(host.find(ui::byText("Export")).exists());
    EXPECT_TRUE(host.find(ui::byText("3 elements")).exists());
    host.find(ui::byLabel("Export")).tap();
    EXPECT_EQ(log, std::vector<std::string>{"export"});
}

TEST(ToolbarTests, InASheetCancelAndConfirmGoToTheBottom) {
    // Starts as true, so the sheet is up from the first frame and needs no tap to open.
    uitest::BoundValue<bool> isPresented{true};
    ui::TestHost host(
        ui::Text("Window").sheet(
            isPresented.binding(),
            [] {
                return ui::NavigationStack(ui::Text("Form").frame(400, 300).navigationTitle("Edit").toolbar(ui::Group({
                    ui::ToolbarItem(ui::ToolbarItemPlacement::cancellationAction, ui::Button("Cancel", [] {})),
                    ui::ToolbarItem(ui::ToolbarItemPlacement::confirmationAction, ui::Button("Save", [] {})),
                })));
            }),
        {.size = {800, 600}});
    const ui::Rect form = host.find(ui::byText("Form")).frame();
    const ui::Rect cancel = host.find(ui::byLabel("Cancel")).frame();
    const ui::Rect save = host.find(ui::byLabel("Save")).frame();
    // Allows a one-point overlap: if the form ended at 400, a button starting just past 399 would
    // pass.
    EXPECT_GT(cancel.minY(), form.maxY() - 1);
    EXPECT_LT(cancel.maxX(), save.minX());
    EXPECT_LT(host.find(ui::byText("Edit")).frame().maxY(), form.minY());
}

}  // namespace
