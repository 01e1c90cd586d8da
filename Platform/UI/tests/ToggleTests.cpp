// Toggles as a person uses them: clicks on the label or the box, Space, the accessibility
// action, styles, hidden labels and bindings that refuse a change.

#include "Platform/UI/Controls/Toggle.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// Operates toggles by pointer, keyboard and accessibility action, and checks the bound value
// together with what the control shows and reports. The fixture's isOn stores the state and
// binding leads to it, so a test can follow a click from the host to the stored value and back to
// the toggle's accessibility value. Other tests bring their own storage, to refuse a change or to
// start switched on. The styles are checked by frames, by text colour and by the colour found in a
// dump of the display list.
struct ToggleFixture : ::testing::Test {
    uitest::BoundValue<bool> isOn{false};
    // Made from isOn, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    ui::Binding<bool> binding = isOn.binding();
};

TEST_F(ToggleFixture, ClickingTheLabelOrTheBoxFlipsTheBinding) {
    ui::TestHost host(ui::Toggle("Favourites only", binding), {.size = {300, 100}});
    ui::TestElement toggle = host.find(ui::byLabel("Favourites only"));
    EXPECT_EQ(toggle.role(), ui::AccessibilityRole::toggle);
    EXPECT_EQ(toggle.value(), "off");
    // Taps the text and not the toggle element, to show that the label is part of the clickable
    // area.
    host.find(ui::byText("Favourites only")).tap();
    EXPECT_TRUE(isOn.get());
    EXPECT_EQ(toggle.value(), "on");
    EXPECT_TRUE(toggle.traits().contains(ui::AccessibilityTraits::isSelected));
    // The box sits before the label in the checkbox style.
    const ui::Rect whole = toggle.frame();
    // Four points in from the left edge is on the box. This second click has to turn the toggle
    // off again.
    host.click({whole.minX() + 4, whole.midY()});
    EXPECT_FALSE(isOn.get());
}

TEST_F(ToggleFixture, SpaceAndTheAccessibilityActionFlipIt) {
    ui::TestHost host(ui::Toggle("Wi-Fi", binding), {.size = {300, 100}});
    ui::TestElement toggle = host.find(ui::byLabel("Wi-Fi"));
    // Space goes to the focused control, so the toggle needs focus before the key is pressed.
    toggle.focus();
    host.pressKey(ui::KeyEquivalent::space);
    EXPECT_TRUE(isOn.get());
    // The action flips the value by itself: Space left it on, so it must now be off.
    toggle.activate();
    EXPECT_FALSE(isOn.get());
}

TEST_F(ToggleFixture, ADisabledToggleIgnoresClicksAndKeys) {
    isOn.set(true);
    ui::TestHost host(ui::Toggle("Wi-Fi", binding).disabled(true), {.size = {300, 100}});
    ui::TestElement toggle = host.find(ui::byLabel("Wi-Fi"));
    EXPECT_FALSE(toggle.isEnabled());
    toggle.tap();
    host.pressKey(ui::KeyEquivalent::space);
    EXPECT_TRUE(isOn.get());
}

TEST(ToggleTests, ShowsWhatARefusingBindingKeeps) {
    bool stored = false;
    // The binding captures stored by reference, so stored is declared first and outlives the host.
    // The predicate turns down every value, and the setter's assignment has no effect on the
    // outcome.
    ui::Binding<bool> locked =
        ui::Binding<bool>([&] { return stored; }, [&](bool v) { stored = v; }).refusing([](bool) { return false; });
    ui::TestHost host(ui::Toggle("Locked", locked), {.size = {300, 100}});
    host.find(ui::byLabel("Locked")).tap();
    EXPECT_FALSE(stored);
    // The toggle has to report the value the binding kept, not the one the tap asked for.
    EXPECT_EQ(host.find(ui::byLabel("Locked")).value(), "off");
}

TEST(ToggleTests, TheSwitchStyleSitsAfterTheLabelAndAtTheTrailingEdgeOfAForm) {
    uitest::BoundValue<bool> on{true};
    ui::Binding<bool> binding = on.binding();
    // The first toggle has the switch style and a visible label, the second the default style and
    // a hidden one, so each check below concerns just one of them.
    ui::TestHost host(ui::VStack({ui::Toggle("Reduce Motion", binding)
                                      .toggleStyle(ui::ToggleStyle::switch_)
                                      .accessibilityIdentifier("switch"),
                                  ui::Toggle("Compact", binding).labelsHidden().accessibilityIdentifier("bare")})
                          .frame(300, 100),
                      {.size = {300, 100}});
    const ui::Rect label = host.find(ui::byText("Reduce Motion")).frame();
    const ui::Rect whole = host.find(ui::byId("switch")).frame();
    // At least 20 points must remain between the end of the label and the toggle's right edge,
    // which is where the switch stands.
    EXPECT_LT(label.maxX(), whole.maxX() - 20);  // the switch follows the label
    EXPECT_EQ(label.minX(), whole.minX());
    // A hidden label takes no room but is still spoken.
    EXPECT_LT(host.find(ui::byId("bare")).frame().width(), 40);
    EXPECT_EQ(host.find(ui::byId("bare")).label(), "Compact");
}

// Pairs a tint, written as 0xRRGGBB, with the colour expected for the check, written as the dump
// prints it: "#" and eight hex digits, the last two being the alpha.
struct CheckCase {
    std::uint32_t tint;
    const char* mark;  // the check's colour in the display list
};

class CheckmarkColorTests : public ::testing::TestWithParam<CheckCase> {};

// A white check would vanish on a light tint.
TEST_P(CheckmarkColorTests, TheCheckStandsOutFromTheTint) {
    uitest::BoundValue<bool> on{true};
    ui::TestHost host(ui::Toggle("Option", on.binding()).tint(ui::Color::fromHex(GetParam().tint)),
                      {.size = {200, 60}});
    const std::string drawn = host.displayList().dump();
    // Finds the first stroked path in the dump, then the first colour after it, and compares its
    // nine characters, "#" included. The check for npos has to come first, because searching from
    // there would find no colour to cut out.
    const auto check = drawn.find("stroke path(");
    ASSERT_NE(check, std::string::npos);
    EXPECT_EQ(drawn.substr(drawn.find('#', check), 9), GetParam().mark);
}

// The blue and green tints keep a white check; the pale grey and the yellow get black at alpha D9,
// which is 217 of 255 or about 85 percent.
INSTANTIATE_TEST_SUITE_P(Tints, CheckmarkColorTests,
                         ::testing::Values(CheckCase{0x007AFF, "#FFFFFFFF"}, CheckCase{0x34C759, "#FFFFFFFF"},
                                           CheckCase{0xD0D0D0, "#000000D9"}, CheckCase{0xFFD60A, "#000000D9"}));

TEST(ToggleTests, TheButtonStyleLooksPressedWhileOn) {
    uitest::BoundValue<bool> on{false};
    ui::TestHost host(ui::Toggle("Bold", on.binding()).toggleStyle(ui::ToggleStyle::button), {.size = {200, 100}});
    const ui::ResolvedColor white = ui::Color::white.resolve(ui::ColorScheme::light);
    // Makes sure the label is not white while the toggle is off; otherwise the check after the tap
    // would prove nothing.
    EXPECT_NE(host.find(ui::byText("Bold")).foregroundColor(), white);
    host.find(ui::byLabel("Bold")).tap();
    EXPECT_EQ(host.find(ui::byText("Bold")).foregroundColor(), white);
}

}  // namespace
