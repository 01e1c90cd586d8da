// Grouped forms (boxed sections, controls with the label leading and the control trailing),
// grids in both directions, and content-unavailable views.

#include <gtest/gtest.h>

#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/Containers/Form.h"
#include "Platform/UI/Containers/Grid.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Controls/ColorPicker.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Controls/Stepper.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// Lays out forms, grids and content-unavailable views in a test host of fixed size and checks the
// resulting frames, found by identifier, text, label or symbol. Controls in form rows are also
// operated by taps, clicks, menu choices and typing, with the result read back from a bound value.
// The expected positions are worked out from the host's size, the form's padding and row insets,
// and the fixed character width of body text, so a change to any of those metrics moves the
// numbers here.
TEST(FormTests, SectionsAreBoxedWithHeadersAndControlsSpanTheRow) {
    uitest::BoundValue<bool> reduceMotion{false};
    ui::TestHost host(ui::Form(ui::Group({
                          ui::Section(ui::Text("Previews"),
                                      ui::Group({ui::Toggle("Simulate Reduce Motion", reduceMotion.binding())
                                                     .accessibilityIdentifier("motion"),
                                                 ui::Text("Second row"),
                                                 ui::Stepper(
                                                     "Columns", [] {}, [] {})}),
                                      ui::Text("Simulations change previews only.")),
                          ui::Text("Loose row"),
                      })),
                      {.size = {500, 400}});
    EXPECT_TRUE(host.find(ui::byText("Previews")).traits().contains(ui::AccessibilityTraits::isHeader));
    const ui::Rect toggle = host.find(ui::byId("motion")).frame();
    const ui::Rect label = host.find(ui::byText("Simulate Reduce Motion")).frame();
    // The gap of 100 points tells a control at the far end of the row from one placed right after
    // its label.
    EXPECT_LT(label.maxX() + 100, toggle.maxX());  // the switch sits at the trailing end
    // 500 wide less 20 and 12 gives 468, the right edge that the row's content shares.
    EXPECT_EQ(toggle.maxX(), 500 - 20 - 12);       // form padding, row inset
    EXPECT_NEAR(host.find(ui::bySymbol("chevron.up")).frame().maxX(), toggle.maxX(), 7);  // so do a stepper's arrows
    host.find(ui::byId("motion")).tap();
    EXPECT_TRUE(reduceMotion.get());
    // Rows stack in the box, the footer under it.
    EXPECT_LT(toggle.maxY(), host.find(ui::byText("Second row")).frame().minY());
    EXPECT_LT(host.find(ui::byText("Second row")).frame().maxY(),
              host.find(ui::byText("Simulations change previews only.")).frame().minY());
    // A row outside any section comes after the whole section, footer included, as it does in the
    // source.
    EXPECT_GT(host.find(ui::byText("Loose row")).frame().minY(),
              host.find(ui::byText("Simulations change previews only.")).frame().maxY());
}

// An identifier on a labelled pop-up names the whole row; a click anywhere in it (its
// middle falls between the title and the pop-up) opens the menu.
TEST(FormTests, APopUpOpensFromAnywhereInItsRow) {
    uitest::BoundValue<std::string> variant{"regular"};
    ui::TestHost host(ui::Form(ui::Section(
                          ui::Picker("Variant", variant.binding(), {{"regular", "Regular"}, {"prominent", "Prominent"}})
                              .accessibilityIdentifier("variant"))),
                      {.size = {300, 200}});
    ui::chooseMenuItem(host, ui::byId("variant"), {"Prominent"});
    EXPECT_EQ(variant.get(), "prominent");
    // The first choice closed the menu, so this click on the title has to open it again by itself.
    host.click(host.find(ui::byText("Variant")).frame().center());
    EXPECT_EQ(ui::openMenuItems(host), (std::vector<std::string>{"Regular", "Prominent"}));
}

// A row too narrow for a pop-up and its title on one line wraps the title and keeps the
// pop-up's value whole, as long as the title keeps a few words' width; only then is the
// value cut.
TEST(FormTests, APopUpKeepsItsValueWholeWhileItsTitleCanWrap) {
    // Stays "automatic" throughout, so the pop-up shows whatever title a row gives that option.
    uitest::BoundValue<std::string> side{"automatic"};
    // Builds the same row with only the value's title and the window width changed. The hosts
    // refer to the binding's value, which is declared first and so outlives them.
    const auto row = [&](std::string value, double width) {
        return std::make_unique<ui::TestHost>(ui::Form(ui::Section(ui::Picker("Side of the arrow", side.binding(),
                                                                              {{"automatic", value}, {"top", "Top"}}))),
                                              ui::TestHost::Options{.size = {width, 200}});
    };
    // At 600 points there is room for both on one line; these sizes are the reference for the
    // narrow rows.
    auto wide = row("Automatic", 600);
    const ui::Rect wholeTitle = wide->find(ui::byText("Side of the arrow")).frame();
    const ui::Rect wholeValue = wide->find(ui::byText("Automatic")).frame();

    auto narrow = row("Automatic", 250);
    const ui::Rect title = narrow->find(ui::byText("Side of the arrow")).frame();
    const ui::Rect value = narrow->find(ui::byText("Automatic")).frame();
    // Equal to the wide row's width, so the value lost nothing: the title alone paid for the
    // missing room.
    EXPECT_EQ(value.width(), wholeValue.width());
    EXPECT_GT(title.height(), wholeTitle.height()) << "the title wraps";
    EXPECT_LT(title.maxX(), value.minX());

    // Same width as the narrow row but a longer value, so something beyond the title has to give
    // way.
    auto longValue = row("Automatic on the leading side", 250);
    const ui::Rect keptTitle = longValue->find(ui::byText("Side of the arrow")).frame();
    // The lookup still matches the full title, although the row has no room to show all of it.
    const ui::Rect cutValue = longValue->find(ui::byText("Automatic on the leading side")).frame();
    EXPECT_EQ(keptTitle.size, title.size) << "the title gives way no further than beside a short value";
    EXPECT_LT(keptTitle.maxX(), cutValue.minX());
}

TEST(FormTests, AColourWellOpensFromAnywhereInItsRow) {
    uitest::BoundValue<ui::Color> tint{ui::Color::blue};
    ui::TestHost host(
        ui::Form(ui::Section(ui::ColorPicker("Tint", tint.binding(), false).accessibilityIdentifier("tint"))),
        {.size = {300, 300}});
    host.find(ui::byId("tint")).tap();
    // The hex field is there only once the well is open, and the steps below need it.
    ASSERT_TRUE(host.find(ui::byLabel("Hex")).exists());
    host.find(ui::byLabel("Hex")).focus();
    // Selects the text already in the field, so the typing replaces it instead of adding to it.
    host.pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
    // The three-digit form doubles each digit, F00 to FF0000. No return key follows: the binding
    // has to change from the typing alone.
    host.typeText("#F00");
    EXPECT_EQ(ui::controls::hexText(tint.get().resolve(ui::ColorScheme::light), false), "#FF0000");
}

// A row's own insets replace the box's, whatever modifiers sit around them; other rows keep
// the standard room.
TEST(FormTests, RowInsetsLetARowReachTheEdgesOfItsBox) {
    ui::TestHost host(
        ui::Form(ui::Section(ui::Group({
            ui::Color::red.frame(std::nullopt, 40).listRowInsets(ui::EdgeInsets{}).accessibilityIdentifier("canvas"),
            ui::Text("Standard").frame({.maxWidth = ui::infinity}).accessibilityIdentifier("standard"),
            ui::Color::blue.frame(std::nullopt, 20)
                .accessibilityIdentifier("custom")
                .listRowInsets(ui::EdgeInsets{2, 4, 2, 30}),
        }))),
        {.size = {400, 300}});
    const ui::Rect canvas = host.find(ui::byId("canvas")).frame();
    EXPECT_EQ(canvas.minX(), 20);  // the form's padding, nothing more
    // 400 less the form's padding of 20 on both sides: the row fills its box from edge to edge.
    EXPECT_EQ(canvas.width(), 360);
    const ui::Rect standard = host.find(ui::byId("standard")).frame();
    // The form's padding of 20 and the standard row inset of 12.
    EXPECT_EQ(standard.minX(), 32);
    // A line of body text is 15.6 points high, so centring it in 30 leaves (30 - 15.6) / 2 = 7.2
    // above it, within the tolerance.
    EXPECT_NEAR(standard.minY() - canvas.maxY(), 7, 0.5);  // centred in a row of at least 30 points
    const ui::Rect custom = host.find(ui::byId("custom")).frame();
    // The padding of 20 and the row's own leading inset of 4, with no standard 12 added.
    EXPECT_EQ(custom.minX(), 24);
    // The leading 4 and trailing 30 come off the box's width, leaving 326.
    EXPECT_EQ(custom.width(), 360 - 34);
}

// A layout direction and the left edges expected for the first row's two cells, measured from the
// left of the window in either direction.
struct GridCase {
    ui::LayoutDirection direction;
    double firstColumnX;
    double secondColumnX;
};

class GridLayoutTests : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLayoutTests, ColumnsAreAsWideAsTheirWidestCell) {
    ui::TestHost host(ui::Grid(ui::Alignment::leading, 10, 4,
                               {
                                   ui::GridRow({ui::Text("ab").accessibilityIdentifier("a1"),
                                                ui::Text("x").accessibilityIdentifier("b1")}),
                                   ui::GridRow({ui::Text("abcd").accessibilityIdentifier("a2"),
                                                ui::Text("y").accessibilityIdentifier("b2")}),
                               })
                          .fixedSize()
                          .frame(200, 100, ui::Alignment::topLeading),
                      {.size = {200, 100}, .environment = [](ui::EnvironmentValues& e) {
                           // The direction comes in through the environment, so the grid itself is
                           // built the same way in both cases.
                           e.set<ui::LayoutDirectionKey>(GetParam().direction);
                       }});
    // Body text is 6.5 points a character: columns of 26 and 6.5 points, 10 apart.
    EXPECT_EQ(host.find(ui::byId("a1")).frame().minX(), GetParam().firstColumnX);
    EXPECT_EQ(host.find(ui::byId("b1")).frame().minX(), GetParam().secondColumnX);
    // The second row's first cell is wider than the first row's, yet both second cells start at
    // the same place: the column's width is shared by the rows.
    EXPECT_EQ(host.find(ui::byId("b2")).frame().minX(), GetParam().secondColumnX);
    // One line of text, 15.6 points, and the row spacing of 4.
    EXPECT_EQ(host.find(ui::byId("a2")).frame().minY(), 15.6 + 4);
}

// Left to right, the second column starts at 26 + 10 = 36. Right to left, the grid ends at 200:
// "ab" is 13 wide and starts at 187, and the second column's 6.5 points lie beyond 26 + 10, so
// they start at 200 - 42.5 = 157.5.
INSTANTIATE_TEST_SUITE_P(Directions, GridLayoutTests,
                         ::testing::Values(GridCase{ui::LayoutDirection::leftToRight, 0, 36},
                                           GridCase{ui::LayoutDirection::rightToLeft, 200 - 13, 200 - 42.5}));

TEST(ContentUnavailableViewTests, TheSearchFormNamesTheQuery) {
    ui::TestHost host(ui::VStack({ui::ContentUnavailableView::search("glass"), ui::ContentUnavailableView::search("")}),
                      {.size = {400, 400}});
    // The title is read as the label and the advice as the value of one element, with the query in
    // curly quotes.
    EXPECT_EQ(host.find(ui::byLabel("No Results for \u201Cglass\u201D")).value(),
              "Check the spelling or try a new search.");
    // An empty query leaves out "for" and the quotes, rather than showing an empty pair.
    EXPECT_TRUE(host.find(ui::byLabel("No Results")).exists());
    EXPECT_EQ(host.find(ui::bySymbol("magnifyingglass")).symbolName(), "magnifyingglass");
}

}  // namespace
