// The desktop button styles: heights per control size, roles, glass, disabled ancestors and
// the platform's close label.

#include <gtest/gtest.h>

#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

// One row of the height table. The expected heights are whole numbers, which a double holds
// exactly, so the test can compare with equality.
struct SizeCase {
    ui::ControlSize size;
    double height;
};

class BorderedHeightTests : public ::testing::TestWithParam<SizeCase> {};

// No style is set, so this measures the default one, which TestsCanTellWhichStyleDrewAButton shows
// to be bordered. The window is 100 high against a tallest bezel of 36, so a button that stretched
// to fill its space would fail here.
TEST_P(BorderedHeightTests, BezelHeightFollowsTheControlSize) {
    ui::TestHost host(ui::Button("Go", [] {}).controlSize(GetParam().size).accessibilityIdentifier("go"),
                      {.size = {200, 100}});
    EXPECT_EQ(host.find(ui::byId("go")).frame().height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(ControlSizes, BorderedHeightTests,
                         ::testing::Values(SizeCase{ui::ControlSize::mini, 16}, SizeCase{ui::ControlSize::small, 20},
                                           SizeCase{ui::ControlSize::regular, 24}, SizeCase{ui::ControlSize::large, 30},
                                           SizeCase{ui::ControlSize::extraLarge, 36}));

// The table above gives a regular control a height of 24. The control size is left alone here, so
// anything beyond 24 comes from the text size in the environment. No exact height is fixed, which
// leaves the scale free to change.
TEST(ButtonStyleTests, ControlsGrowWithTheTextSize) {
    ui::TestHost host(ui::Button("Go", [] {}).accessibilityIdentifier("go"),
                      {.size = {200, 100}, .environment = [](ui::EnvironmentValues& e) {
                           e.set<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::accessibility3);
                       }});
    EXPECT_GT(host.find(ui::byId("go")).frame().height(), 24);
}

// The destructive role's red is a fallback: it colours the label in the bordered and borderless
// styles, and a tint set on the button takes its place.
TEST(ButtonStyleTests, DestructiveButtonsDrawInRedUnlessTinted) {
    const ui::ResolvedColor red = ui::Color::red.resolve(ui::ColorScheme::light);
    const ui::Color pink = ui::Color(0.95, 0.7, 0.75);
    ui::TestHost host(ui::VStack({
                          ui::Button(
                              "Delete", [] {}, ui::ButtonRole::destructive),
                          ui::Button(
                              "Erase", [] {}, ui::ButtonRole::destructive)
                              .buttonStyle(ui::BorderlessButtonStyle{}),
                          ui::Button("Keep", [] {}),
                          ui::Button(
                              "Remove", [] {}, ui::ButtonRole::destructive)
                              .tint(pink),
                          ui::Button(
                              "Drop", [] {}, ui::ButtonRole::destructive)
                              .buttonStyle(ui::BorderedProminentButtonStyle{})
                              .tint(pink),
                      }),
                      {.size = {300, 300}});
    EXPECT_EQ(host.find(ui::byText("Delete")).foregroundColor(), red);
    EXPECT_EQ(host.find(ui::byText("Erase")).foregroundColor(), red);
    EXPECT_NE(host.find(ui::byText("Keep")).foregroundColor(), red);
    EXPECT_EQ(host.find(ui::byText("Remove")).foregroundColor(), pink.resolve(ui::ColorScheme::light));
    // A tinted prominent one fills with its tint, not red.
    bool hasRedFill = false;
    bool hasPinkFill = false;
    // The display list holds the fills of all five buttons, so finding no red fill also means that
    // the untinted destructive bezels aren't painted in the full role colour.
    for (const auto* fill : host.displayList().all<ui::display::FillPath>()) {
        hasRedFill = hasRedFill || fill->paint.color == red;
        hasPinkFill = hasPinkFill || fill->paint.color == pink.resolve(ui::ColorScheme::light);
    }
    EXPECT_FALSE(hasRedFill);
    EXPECT_TRUE(hasPinkFill);
}

// In the prominent style the tint goes to the bezel instead of the label: green fills the shape
// and the text turns white. One matching fill is enough, since the window may draw others.
TEST(ButtonStyleTests, ProminentStylesDrawWhiteOnTheTint) {
    ui::TestHost host(ui::Button("Run", [] {}).buttonStyle(ui::BorderedProminentButtonStyle{}).tint(ui::Color::green),
                      {.size = {200, 100}});
    EXPECT_EQ(host.find(ui::byText("Run")).foregroundColor(), ui::Color::white.resolve(ui::ColorScheme::light));
    const ui::ResolvedColor green = ui::Color::green.resolve(ui::ColorScheme::light);
    bool hasGreenBezel = false;
    for (const auto* fill : host.displayList().all<ui::display::FillPath>())
        hasGreenBezel = hasGreenBezel || fill->paint.color == green;
    EXPECT_TRUE(hasGreenBezel);
}

TEST(ButtonStyleTests, GlassStylesPutTheLabelOnInteractiveGlass) {
    ui::TestHost host(
        ui::VStack({
            ui::Button("Plain glass", [] {}).buttonStyle(ui::GlassButtonStyle{}),
            ui::Button("Tinted glass", [] {}).buttonStyle(ui::GlassProminentButtonStyle{}).tint(ui::Color::orange),
        }),
        {.size = {300, 200}});
    const auto regions = host.displayList().all<ui::display::GlassRegion>();
    // Regions come in the order of the buttons in the stack: index 0 is the plain glass, index 1
    // the tinted one. The count is asserted because both are indexed below, and the second tint is
    // asserted present before it is dereferenced.
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_TRUE(regions[0]->isInteractive);
    EXPECT_FALSE(regions[0]->tint.has_value());
    ASSERT_TRUE(regions[1]->tint.has_value());
    EXPECT_EQ(*regions[1]->tint, ui::Color::orange.resolve(ui::ColorScheme::light));
}

TEST(ButtonStyleTests, TestsCanTellWhichStyleDrewAButton) {
    ui::TestHost host(ui::VStack({
                          ui::Button("A", [] {}),
                          ui::Button("B", [] {}).buttonStyle(ui::GlassProminentButtonStyle{}),
                          ui::Button("C", [] {}).buttonStyle(ui::PlainButtonStyle{}),
                      }),
                      {.size = {300, 200}});
    EXPECT_EQ(ui::buttonStyleName(host, ui::byLabel("A")), "bordered");
    EXPECT_EQ(ui::buttonStyleName(host, ui::byLabel("B")), "glassProminent");
    EXPECT_EQ(ui::buttonStyleName(host, ui::byLabel("C")), "plain");
}

TEST(ButtonStyleTests, BorderShapesChangeTheBezelOutline) {
    ui::TestHost host(ui::VStack({
                          ui::Button(ui::Image::system("plus"), [] {})
                              .buttonBorderShape(ui::ButtonBorderShape::circle())
                              .accessibilityIdentifier("round"),
                          ui::Button("Wide", [] {}).buttonBorderShape(ui::ButtonBorderShape::capsule()),
                      }),
                      {.size = {300, 200}});
    const ui::Rect round = host.find(ui::byId("round")).frame();
    EXPECT_EQ(round.width(), round.height());
    bool hasCapsule = false;
    // A capsule is recognised by its geometry: a rounded rectangle whose corner radius is half its
    // height, such as 12 on a bezel 24 high. The primitive is tested first, so radii are read just
    // from rounded rectangles.
    for (const auto* fill : host.displayList().all<ui::display::FillPath>())
        if (fill->path.primitive() == ui::Path::Primitive::roundedRect &&
            fill->path.primitiveRadii()[0] == fill->path.primitiveRect().height() / 2)
            hasCapsule = true;
    EXPECT_TRUE(hasCapsule);
}

TEST(ButtonStyleTests, AnEmptyCloseButtonShowsAndSpeaksThePlatformCloseLabel) {
    int closes = 0;
    ui::TestHost host(ui::Button(
                          ui::View(), [&] { ++closes; }, ui::ButtonRole::close),
                      {.size = {200, 100}});
    // The button's own label view is empty, so both the spoken name and the symbol have to come
    // from the close role.
    ui::TestElement close = host.find(ui::byLabel("Close"));
    EXPECT_EQ(close.role(), ui::AccessibilityRole::button);
    EXPECT_EQ(close.symbolName(), "xmark");
    close.tap();
    EXPECT_EQ(closes, 1);
}

TEST(ButtonStyleTests, ADisabledAncestorWinsOverAnEnabledButton) {
    int runs = 0;
    ui::TestHost host(
        ui::VStack(
            {ui::Button("Save", [&] { ++runs; }).disabled(false).keyboardShortcut(ui::KeyboardShortcut::defaultAction)})
            .disabled(true),
        {.size = {200, 100}});
    // The inner disabled(false) can't lift the outer disabled(true). Both ways to run the action
    // are tried, a tap and the Return key through the default shortcut, because blocking one
    // wouldn't prove that the other is blocked.
    ui::TestElement save = host.find(ui::byLabel("Save"));
    EXPECT_FALSE(save.isEnabled());
    save.tap();
    host.pressKey(ui::KeyEquivalent::return_);
    EXPECT_EQ(runs, 0);
}

// Every style shows a disabled button as unavailable, the plain one included.
TEST(ButtonStyleTests, APlainButtonDimsWhenDisabled) {
    bool isDisabled = false;
    // Each call builds a fresh host and reads isDisabled by reference, so the second call draws
    // the state set between the two.
    auto draw = [&isDisabled] {
        ui::TestHost host(ui::Button("Save", [] {}).buttonStyle(ui::PlainButtonStyle{}).disabled(isDisabled),
                          {.size = {200, 100}});
        return host.displayList().dump();
    };
    // The enabled button must draw with no opacity at all; otherwise finding one below would say
    // little about disabling.
    EXPECT_EQ(draw().find("opacity"), std::string::npos);
    isDisabled = true;
    EXPECT_NE(draw().find("layer opacity 0.4"), std::string::npos);
}

TEST(ButtonStyleTests, ReturnAndEscapeRunTheDefaultAndCancelButtons) {
    std::vector<std::string> log;
    ui::TestHost host(
        ui::HStack({
            ui::Button(
                "Cancel", [&] { log.push_back("cancel"); }, ui::ButtonRole::cancel)
                .keyboardShortcut(ui::KeyboardShortcut::cancelAction),
            ui::Button("OK", [&] { log.push_back("ok"); }).keyboardShortcut(ui::KeyboardShortcut::defaultAction),
        }),
        {.size = {300, 100}});
    // Cancel stands first in the row but Return is pressed first, so the order of the log shows
    // that each key reached its own button and not simply the first one.
    host.pressKey(ui::KeyEquivalent::return_);
    host.pressKey(ui::KeyEquivalent::escape);
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "cancel"}));
}

}  // namespace
