// Pickers in each style as a person uses them: pop-up menus of check items, segments, radio
// groups, palettes, pickers inside menus, keys and selections that match no option.

#include "Platform/UI/Controls/Picker.h"

#include <gtest/gtest.h>

#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// Puts pickers through their styles in a test host: open or find the options, click or press a
// key, then read the bound value and the accessibility traits. Most tests share a fixture whose
// three-option picker writes to a value held outside the view, so a choice can be checked apart
// from what is drawn. Others bring their own bindings for narrow segments, unmatched selections
// and optional values, and the last ones repeat a single check over several styles.
enum class Appearance { system, light, dark };

struct PickerFixture : ::testing::Test {
    uitest::BoundValue<Appearance> appearance{Appearance::system};

    // The style is the one thing that varies between callers. The spacer takes the height left
    // over, so the picker does not have to fill the window.
    ui::View picker(ui::PickerStyle style) {
        return ui::VStack(
                   {ui::Picker(
                        "Appearance", appearance.binding(),
                        {{Appearance::system, "System"}, {Appearance::light, "Light"}, {Appearance::dark, "Dark"}})
                        .pickerStyle(style)
                        .accessibilityIdentifier("appearance"),
                    ui::Spacer()})
            .padding(20);
    }
};

TEST_F(PickerFixture, APopUpShowsTheChoiceAndOffersTheOptionsAsCheckItems) {
    ui::TestHost host(picker(ui::PickerStyle::automatic), {.size = {400, 400}});
    // This handle is read again after the choice, so it has to report the picker's current value
    // and not the one from when it was found.
    ui::TestElement popUp = host.find(ui::byLabel("Appearance"));
    EXPECT_EQ(popUp.role(), ui::AccessibilityRole::popUpButton);
    EXPECT_EQ(popUp.value(), "System");
    popUp.tap();
    EXPECT_EQ(ui::openMenuItems(host), (std::vector<std::string>{"System", "Light", "Dark"}));
    // The search is kept inside the open menu because the pop-up itself also shows "System", as
    // its value.
    EXPECT_TRUE(host.find(ui::byLabel("System").within(ui::byRole(ui::AccessibilityRole::menu)))
                    .traits()
                    .contains(ui::AccessibilityTraits::isSelected));
    host.find(ui::byLabel("Dark")).tap();
    EXPECT_EQ(appearance.get(), Appearance::dark);
    // Choosing an option also closes the menu, so no items are left to list.
    EXPECT_TRUE(ui::openMenuItems(host).empty());
    EXPECT_EQ(popUp.value(), "Dark");
}

TEST_F(PickerFixture, SegmentsAreEqualAndSelectByClickOrArrowKeys) {
    ui::TestHost host(picker(ui::PickerStyle::segmented), {.size = {400, 400}});
    ui::TestElement light = host.find(ui::byLabel("Light"));
    // The two titles differ in length, so equal frames mean the segments share the width and are
    // not fitted to their text.
    EXPECT_EQ(light.frame().width(), host.find(ui::byLabel("System")).frame().width());
    light.tap();
    EXPECT_EQ(appearance.get(), Appearance::light);
    EXPECT_TRUE(light.traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_FALSE(host.find(ui::byLabel("System")).traits().contains(ui::AccessibilityTraits::isSelected));
    light.focus();  // Tab reaches the segments; clicks do not focus them
    // The arrow key moves the selection itself, from the second option to the third, with no
    // further key to confirm it.
    host.pressKey(ui::KeyEquivalent::rightArrow);
    EXPECT_EQ(appearance.get(), Appearance::dark);
    host.pressKey(ui::KeyEquivalent::rightArrow);  // no wrap at the end
    EXPECT_EQ(appearance.get(), Appearance::dark);
}

TEST_F(PickerFixture, SegmentsTooNarrowToBeEqualKeepEachLabelWholeWhileTheirLabelsFit) {
    uitest::BoundValue<std::string> tab{"a"};
    const auto segments = [&](std::optional<double> width) {
        return ui::VStack({ui::Picker("Tab", tab.binding(), {{"a", "A"}, {"b", "B"}, {"doc", "Documentation"}})
                               .pickerStyle(ui::PickerStyle::segmented)
                               .frame(width, std::nullopt),
                           ui::Spacer()})
            .padding(20);
    };
    // Without a set width the picker takes its natural size, which gives the measurements the
    // narrow case is built from. If a segment came out at 120 points, the narrow picker would be
    // 240 wide and an equal share only 80.
    ui::TestHost wide(segments(std::nullopt), {.size = {600, 200}});
    const double segment = wide.find(ui::byLabel("Documentation")).frame().width();
    const double label = wide.find(ui::byText("Documentation")).frame().width();
    // Two thirds of an equal share would cut the long label; the three labels still fit.
    ui::TestHost narrow(segments(2 * segment), {.size = {600, 200}});
    // The text must be at least as wide as when it had room, so it was not cut short.
    EXPECT_GE(narrow.find(ui::byText("Documentation")).frame().width(), label);
    const ui::Rect a = narrow.find(ui::byLabel("A")).frame();
    const ui::Rect b = narrow.find(ui::byLabel("B")).frame();
    const ui::Rect doc = narrow.find(ui::byLabel("Documentation")).frame();
    // Each segment ends before the next begins, so the long label gets its room without
    // overlapping its neighbours.
    EXPECT_LE(a.maxX(), b.minX());
    EXPECT_LE(b.maxX(), doc.minX());
    EXPECT_DOUBLE_EQ(a.width(), b.width());  // the short ones share what is left alike
}

TEST_F(PickerFixture, RadioGroupsAndPalettesChooseByClick) {
    for (ui::PickerStyle style : {ui::PickerStyle::radioGroup, ui::PickerStyle::inline_, ui::PickerStyle::palette}) {
        // The bound value outlives each host, so it is reset for every style; otherwise the second
        // round would start on Dark and the tap would prove nothing.
        appearance.set(Appearance::system);
        ui::TestHost host(picker(style), {.size = {400, 400}});
        host.find(ui::byLabel("Dark")).tap();
        // Prints the style's number on failure, to tell which round of the loop it was.
        EXPECT_EQ(appearance.get(), Appearance::dark) << int(style);
        EXPECT_TRUE(host.find(ui::byLabel("Dark")).traits().contains(ui::AccessibilityTraits::isSelected));
    }
}

TEST_F(PickerFixture, NoOptionIsChosenWhenTheSelectionMatchesNone) {
    // The selection is a string that none of the options carries, as when a saved choice no longer
    // exists.
    uitest::BoundValue<std::string> theme{"deleted-theme"};
    ui::TestHost host(ui::Picker("Theme", theme.binding(), {{"system", "System"}, {"ocean", "Ocean"}}),
                      {.size = {300, 300}});
    EXPECT_EQ(host.find(ui::byLabel("Theme")).value(), "");
    host.find(ui::byLabel("Theme")).tap();
    // Both options are checked, so falling back to the first one would fail here.
    for (const char* title : {"System", "Ocean"})
        EXPECT_FALSE(host.find(ui::byLabel(title)).traits().contains(ui::AccessibilityTraits::isSelected));
    host.find(ui::byLabel("Ocean")).tap();
    // A choice replaces the unmatched value like any other selection.
    EXPECT_EQ(theme.get(), "ocean");
}

TEST_F(PickerFixture, InsideAMenuAPickerIsASubmenuOrAnInlineSection) {
    // Here nullopt is a value with an option of its own, "Theme default", so the picker starts
    // with a match.
    uitest::BoundValue<std::optional<int>> density{std::nullopt};
    ui::View menu =
        ui::VStack(
            {ui::Menu(
                 "Preview options",
                 ui::Group({
                     ui::Picker(
                         "Appearance", appearance.binding(),
                         {{Appearance::system, "System"}, {Appearance::light, "Light"}, {Appearance::dark, "Dark"}}),
                     ui::Picker("Density", density.binding(),
                                {{std::nullopt, "Theme default"}, {1, "Compact"}, {2, "Comfortable"}})
                         .pickerStyle(ui::PickerStyle::inline_),
                 }))
                 .accessibilityIdentifier("options"),
             ui::Spacer()})
            .padding(20);
    ui::TestHost host(menu, {.size = {600, 500}});
    // The titles are followed level by level: "Appearance" opens the submenu and "Light" is chosen
    // in it.
    ui::chooseMenuItem(host, ui::byId("options"), {"Appearance", "Light"});
    EXPECT_EQ(appearance.get(), Appearance::light);
    host.find(ui::byId("options")).tap();
    // One list shows both forms: the first picker is a single item that hides its options, while
    // the inline one puts its three straight into the menu.
    EXPECT_EQ(ui::openMenuItems(host),
              (std::vector<std::string>{"Appearance", "Theme default", "Compact", "Comfortable"}));
    EXPECT_TRUE(host.find(ui::byText("Density")).exists());  // the section's header
    host.find(ui::byLabel("Compact")).tap();
    EXPECT_EQ(density.get(), std::optional<int>(1));
}

TEST_F(PickerFixture, ADisabledPickerDoesNotOpen) {
    // Disabling is applied to the view around the picker, so it has to reach down to the control.
    ui::TestHost host(picker(ui::PickerStyle::menu).disabled(true), {.size = {400, 400}});
    host.find(ui::byLabel("Appearance")).tap();
    EXPECT_TRUE(ui::openMenuItems(host).empty());
}

// Joins the fixture's binding with a style parameter, so each style runs as a test of its own with
// a fresh value.
class DisabledPickerStyleTests : public PickerFixture, public ::testing::WithParamInterface<ui::PickerStyle> {};

TEST_P(DisabledPickerStyleTests, ClickingAnOptionOfADisabledPickerChoosesNothing) {
    ui::TestHost host(picker(GetParam()).disabled(true), {.size = {400, 400}});
    // These styles show their options without opening a menu, so the tap lands on an option
    // directly and has to be refused there.
    host.find(ui::byLabel("Dark")).tap();
    EXPECT_EQ(appearance.get(), Appearance::system);
    // The option itself must report that it is disabled, not just ignore the click.
    EXPECT_FALSE(host.find(ui::byLabel("Dark")).isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Styles, DisabledPickerStyleTests,
                         ::testing::Values(ui::PickerStyle::segmented, ui::PickerStyle::radioGroup,
                                           ui::PickerStyle::palette));

}  // namespace
