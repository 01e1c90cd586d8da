// Colour pickers: the well shows the bound colour, the panel's square, strips and hex field
// write sRGB colours, partial hex text waits, and opacity only when supported.

#include "Platform/UI/Controls/ColorPicker.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Locale.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// Writes eight digits, the last two for opacity, even when the picker doesn't support it; such a
// colour reads back ending in FF.
std::string hexOf(const ui::Color& color) { return ui::controls::hexText(color.resolve(ui::ColorScheme::light), true); }

// The host is declared after the colour so that it is destroyed first: the binding it is given
// reaches the colour through a plain pointer.
struct ColorPickerFixture : ::testing::Test {
    uitest::BoundValue<ui::Color> color{ui::Color(1, 0, 0)};
    std::unique_ptr<ui::TestHost> host;

    void show(bool supportsOpacity) {
        host = std::make_unique<ui::TestHost>(
            ui::VStack({ui::ColorPicker("Accent", color.binding(), supportsOpacity), ui::Spacer()}).padding(20),
            ui::TestHost::Options{.size = {500, 500}});
    }
};

TEST_F(ColorPickerFixture, TheWellShowsTheColourAndOpensThePicker) {
    show(true);
    ui::TestElement well = host->find(ui::byLabel("Accent"));
    EXPECT_EQ(well.value(), "#FF0000FF");
    const ui::Rect wellFrame = well.frame();
    EXPECT_FALSE(host->find(ui::byLabel("Hue")).exists());
    well.tap();
    // The panel hangs below the well.
    EXPECT_GT(host->find(ui::byLabel("Hue")).frame().minY(), wellFrame.maxY());
    // A step is 0.05. Hue 0.05 gives a green of 0.05 × 6 = 0.3, or 4D; opacity 0.95 gives F2;
    // brightness 0.95 takes red to F2 and green to 0.285, or 49. The steps build on each other, so
    // the expected values depend on their order.
    host->find(ui::byLabel("Hue")).increment();  // red toward yellow
    EXPECT_EQ(hexOf(color.get()), "#FF4D00FF");
    host->find(ui::byLabel("Opacity")).decrement();
    EXPECT_EQ(hexOf(color.get()), "#FF4D00F2");
    host->find(ui::byLabel("Saturation")).performAction("Darker");
    EXPECT_EQ(hexOf(color.get()), "#F24900F2");
}

TEST_F(ColorPickerFixture, ThePanelShowsAndSpeaksAFrenchWindowsLanguage) {
    host = std::make_unique<ui::TestHost>(
        ui::VStack({ui::ColorPicker("Accent", color.binding(), true), ui::Spacer()}).padding(20),
        ui::TestHost::Options{.size = {500, 500}, .environment = [](ui::EnvironmentValues& e) {
                                  e.set<ui::LocaleKey>(fnd::Locale("fr_FR"));
                              }});
    host->find(ui::byLabel("Accent")).tap();
    // Saturation isn't in this list because French spells it the same way, so its absence couldn't
    // be checked.
    for (const char* english : {"Hue", "Opacity", "Hex"})
        EXPECT_FALSE(host->find(ui::byLabel(english)).exists()) << english;
    EXPECT_TRUE(host->find(ui::byText("Hexa")).exists()) << "the label beside the hex field";
    EXPECT_EQ(host->find(ui::byLabel("Hexa")).value(), "#FF0000FF");
    host->find(ui::byLabel("Teinte")).increment();
    host->find(ui::byLabel("Opacité")).decrement();
    ui::TestElement square = host->find(ui::byLabel("Saturation"));
    square.performAction("Plus sombre");
    EXPECT_EQ(hexOf(color.get()), "#F24900F2");
    square.performAction("Plus clair");
    EXPECT_EQ(hexOf(color.get()), "#FF4D00F2");
}

TEST_F(ColorPickerFixture, AClickInTheSquareSetsSaturationAndBrightness) {
    show(false);
    host->find(ui::byLabel("Accent")).tap();
    const ui::Rect square = host->find(ui::byLabel("Saturation")).frame();
    // Saturation grows to the right and brightness upward, so a quarter of the way down is 0.75.
    // Red is then 0.75 × 255 = 191, or BF, and at half saturation the other channels are half as
    // bright, 96 or 60.
    host->click({square.minX() + square.width() * 0.5, square.minY() + square.height() * 0.25});
    EXPECT_EQ(hexOf(color.get()), "#BF6060FF");  // half saturated, three quarters bright
    EXPECT_FALSE(host->find(ui::byLabel("Opacity")).exists());
}

TEST_F(ColorPickerFixture, TheHexFieldWritesOnlyWholeColours) {
    show(false);
    host->find(ui::byLabel("Accent")).tap();
    ui::TestElement field = host->find(ui::byLabel("Hex"));
    EXPECT_EQ(field.value(), "#FF0000");
    field.focus();
    // Selects the whole text so that typing replaces it.
    host->pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
    host->typeText("#00f");
    EXPECT_EQ(hexOf(color.get()), "#0000FFFF");  // three digits are a colour
    // The field must keep the text as typed after a write: had it been rewritten as #0000FF, this
    // digit would not make four.
    host->typeText("8");
    EXPECT_EQ(hexOf(color.get()), "#0000FFFF");  // four are not: nothing written
    EXPECT_EQ(field.value(), "#00f8");
    host->typeText("80");
    EXPECT_EQ(hexOf(color.get()), "#00F880FF");
}

struct HexCase {
    const char* text;
    std::optional<std::string> expected;
};

class HexTests : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexTests, ReadsShortLongAndOpaqueForms) {
    const auto color = ui::controls::colorFromHex(GetParam().text);
    // Both or neither must hold a value. Past this assertion a parsed colour implies an expected
    // text, so both can be dereferenced.
    ASSERT_EQ(color.has_value(), GetParam().expected.has_value());
    if (color) {
        EXPECT_EQ(ui::controls::hexText(*color, true), *GetParam().expected);
    }
}

// Short forms double each digit, so #abc reads as AABBCC. The leading # may be left out, and
// without opacity digits the colour is opaque.
INSTANTIATE_TEST_SUITE_P(Cases, HexTests,
                         ::testing::Values(HexCase{"#abc", "#AABBCCFF"}, HexCase{"12ab34", "#12AB34FF"},
                                           HexCase{"#11223380", "#11223380"}, HexCase{"#12", std::nullopt},
                                           HexCase{"#zzzzzz", std::nullopt}, HexCase{"", std::nullopt}));

}  // namespace
