/*
 * Taps toggles, pickers and segmented controls in a test host and checks both the bound value and
 * the form the control takes. That form depends on the requested presentation, the text size, the
 * width and the number of options. Where a test builds several hosts they share one binding, so a
 * value chosen in the first is what the later ones show, and the order of the blocks matters.
 */
#include <gtest/gtest.h>

#include "DODivadForms/PelyxPicker.h"
#include "DODivadForms/PelyxSegmentedControl.h"
#include "DODivadForms/PelyxToggle.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/Owned.h"
#include "FormsTestSupport.h"
#include "Platform/UI/Accessibility.h"

using kit_test::Owned;

TEST(PelyxToggleTests, FlipsItsBindingAndLightsItsTileWhileOn) {
    Owned<bool> wifi(false);
    auto host = kit_test::host(PelyxToggle(ui::Text("Alerts"), wifi.binding(),
                                           {.description = ui::Text("Sounds and banners"),
                                            .systemImage = "bell",
                                            .appearance = PelyxToggleAppearance::switch_}));
    ui::TestElement tile = host->find(ui::bySymbol("bell"));
    // The icon adds nothing for a screen reader, so it must stay out of the accessibility tree
    // while still being drawn.
    EXPECT_TRUE(tile.isHiddenFromAccessibility());
    // The colour is stored before the tap, since the check after it compares the two states.
    const ui::ResolvedColor off = tile.foregroundColor();
    host->find(ui::byRole(ui::AccessibilityRole::toggle)).tap();
    EXPECT_TRUE(wifi.get());
    EXPECT_NE(host->find(ui::bySymbol("bell")).foregroundColor(), off);
    EXPECT_TRUE(host->find(ui::byText("Sounds and banners")).exists());

    // This host shares the binding, which is on by now. Only the text size option differs from the
    // first host in a way that the width comparison depends on.
    auto large = kit_test::host(PelyxToggle(ui::Text("Alerts"), wifi.binding(), {.systemImage = "bell"}),
                                {.textSize = ui::DynamicTypeSize::accessibility2});
    EXPECT_GT(large->find(ui::bySymbol("bell")).frame().width(), tile.frame().width())
        << "the tile grows with the text";
}

TEST(PelyxToggleTests, AnUnknownSymbolDrawsNothingAndNeverFails) {
    Owned<bool> on(true);
    // Spelled in two pieces, as a name typed in an inspector would arrive.
    const std::string unknown = std::string("no.such") + ".glyph";
    auto host = kit_test::host(PelyxToggle(ui::Text("Beta"), on.binding(), {.systemImage = unknown}));
    // The binding starts true, so one tap must make it false: the toggle keeps working and keeps
    // its title when its icon can't be found.
    host->find(ui::byRole(ui::AccessibilityRole::toggle)).tap();
    EXPECT_FALSE(on.get());
    EXPECT_TRUE(host->find(ui::byText("Beta")).exists());
}

TEST(PelyxPickerTests, InlineOptionsAreRadioButtonsOnTheDesktopAndWritesTheSelection) {
    Owned<std::string> size("Medium");
    auto host = kit_test::host(PelyxPicker<std::string>(ui::Text("Size"), size.binding(), {"Small", "Medium", "Large"},
                                                        PelyxPickerPresentation::inline_));
    ui::TestElement large = host->find(ui::byLabel("Large"));
    ASSERT_TRUE(large.exists());
    // The selected trait must follow the bound value, which starts as "Medium", before any tap.
    EXPECT_TRUE(host->find(ui::byLabel("Medium")).traits().contains(ui::AccessibilityTraits::isSelected));
    large.tap();
    EXPECT_EQ(size.get(), "Large");

    auto wheel = kit_test::host(
        PelyxPicker<std::string>(ui::Text("Size"), size.binding(), {"Small", "Large"}, PelyxPickerPresentation::wheel));
    // The selection made above, "Large", is now the value of a single element labelled with the
    // picker's title. A closed pop-up doesn't expose its options, which is why "Small" can't be
    // found.
    ui::TestElement popup = wheel->find(ui::byLabel("Size"));
    EXPECT_EQ(popup.value(), "Large") << "a wheel is a pop-up menu here";
    EXPECT_FALSE(wheel->find(ui::byLabel("Small")).exists());
}

TEST(PelyxSegmentedControlTests, SegmentsFallBackToAMenuWhenTheyCannotWork) {
    Owned<std::string> view("Week");
    const std::vector<std::string> three{"Day", "Week", "Month"};
    auto segments = kit_test::host(PelyxSegmentedControl<std::string>(ui::Text("View"), view.binding(), three));
    ASSERT_TRUE(segments->find(ui::byLabel("Month")).exists());
    segments->find(ui::byLabel("Month")).tap();
    EXPECT_EQ(view.get(), "Month");

    // The three options are the same as above, so the larger text alone causes the menu. The
    // separate segments are gone, and the control is one element whose value is the "Month" tapped
    // before.
    auto large = kit_test::host(PelyxSegmentedControl<std::string>(ui::Text("View"), view.binding(), three),
                                {.textSize = ui::DynamicTypeSize::accessibility1});
    EXPECT_FALSE(large->find(ui::byLabel("Day")).exists());
    EXPECT_EQ(large->find(ui::byLabel("View")).value(), "Month");

    // Here the count and the text size would allow segments; the width of 90 is what rules them
    // out. The bound "Month" is not among these options, and the check asks only that the control
    // exists, not what it shows.
    auto narrow = kit_test::host(ui::View(PelyxSegmentedControl<std::string>(ui::Text("View"), view.binding(),
                                                                             {"Yesterday", "This week", "Next month"}))
                                     .frame(90, std::nullopt),
                                 {.windowSize = {120, 100}});
    EXPECT_FALSE(narrow->find(ui::byLabel("Yesterday")).exists()) << "segments wider than the space become a menu";
    EXPECT_TRUE(narrow->find(ui::byLabel("View")).exists());

    // A single option leaves nothing to switch between, so it becomes a menu however much room
    // there is.
    auto single = kit_test::host(PelyxSegmentedControl<std::string>(ui::Text("View"), view.binding(), {"Month"}));
    EXPECT_EQ(single->find(ui::byLabel("View")).value(), "Month");
}
