// The theme sample and specimen drawn with a theme: colours and gaps from the resolved theme,
// inert sample buttons, and a specimen that is light then dark whatever the window shows.

#include "PelyxStudioKit/Views/Themes/ThemeSampleView.h"

#include <gtest/gtest.h>

#include "DODivadThemes/PelyxSystemColors.h"
#include "DODivadThemes/PelyxThemeModifier.h"
#include "PelyxStudioKit/Views/Themes/ThemeSpecimen.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/EnglishTextsTest.h"

namespace {

class ThemeSampleViewTests : public EnglishTextsTest {
protected:
    // The theme wraps the view as a modifier, outside the sample and inside the padding. Each call
    // builds a host of its own, so a test can keep two samples drawn with different themes and
    // compare them.
    static std::unique_ptr<ui::TestHost> sample(const PelyxTheme& theme) {
        return std::make_unique<ui::TestHost>(ThemeSampleView{}.modifier(pelyxTheme(theme)).padding(20),
                                              ui::TestHost::Options{.size = {700, 500}});
    }
    // Runs from the bottom edge of the first text to the top edge of the second, so `above` has to
    // name the upper one; swapped, the result turns negative.
    static double gap(ui::TestHost& host, const std::string& above, const std::string& below) {
        return host.find(ui::byText(below)).frame().minY() - host.find(ui::byText(above)).frame().maxY();
    }
};

TEST_F(ThemeSampleViewTests, ThemeColoursAndDensityReachTheSample) {
    PelyxTheme theme = PelyxTheme::system();
    // Only the light palette is changed, and the colours expected below are the light ones too.
    // 0x123456 splits into the channels 0x12, 0x34 and 0x56, each divided by 255.
    theme.light.set(PelyxColorToken::textPrimary, PelyxRGBA::fromRgb(0x123456));
    theme.density = PelyxDensity::compact;
    auto compact = sample(theme);
    EXPECT_EQ(compact->find(ui::byText("Sample heading")).foregroundColor(),
              (ui::ResolvedColor{0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0, 1}));
    // A role without a colour of its own draws with its system colour.
    EXPECT_EQ(compact->find(ui::byText("Success")).foregroundColor(),
              PelyxSystemColors::color(PelyxColorToken::success).resolve(ui::ColorScheme::light));

    theme.density = PelyxDensity::comfortable;
    auto comfortable = sample(theme);
    const std::string body = "Body text shows how readable this theme is on its background and on its surface.";
    // 16 times 0.8 is 12.8, yet the gap must be exactly 13, so the scaled step has to arrive as a
    // whole number of points.
    EXPECT_DOUBLE_EQ(gap(*compact, "Sample heading", body), 13);  // md 16 scaled by 0.8
    EXPECT_DOUBLE_EQ(gap(*comfortable, "Sample heading", body), 19);
}

TEST_F(ThemeSampleViewTests, TheSampleButtonsDoNothingAndTheToggleOnlyFlipsItself) {
    auto host = sample(PelyxTheme::ocean());
    ui::TestElement option = host->find(ui::byLabel("Option"));
    EXPECT_EQ(option.value(), "on");
    for (const char* label : {"Primary", "Secondary", "Delete"}) host->find(ui::byLabel(label)).tap();
    // The same element is read before and after each tap, so its value must follow the current
    // state of the window.
    EXPECT_EQ(option.value(), "on");
    option.tap();
    EXPECT_EQ(option.value(), "off");
    EXPECT_TRUE(host->find(ui::byText("Floating glass surface")).exists());
}

TEST_F(ThemeSampleViewTests, TheSpecimenDrawsLightThenDarkInADarkWindowAndIsHidden) {
    ui::TestHost host(ThemeSpecimen{.theme = PelyxTheme::ocean()}.frame(240, 118),
                      {.size = {300, 200}, .environment = [](ui::EnvironmentValues& e) {
                           e.set<ui::ColorSchemeKey>(ui::ColorScheme::dark);
                       }});
    // The window is dark, so a specimen that followed it would give two dark regions. The regions
    // come in drawing order, which makes the first one the light half.
    const auto glass = host.displayList().all<ui::display::GlassRegion>();
    ASSERT_EQ(glass.size(), 2u);
    EXPECT_EQ(glass[0]->colorScheme, ui::ColorScheme::light);
    EXPECT_EQ(glass[1]->colorScheme, ui::ColorScheme::dark);
    EXPECT_EQ(host.count(ui::byText("Aa")), 2u);
    EXPECT_TRUE(host.find(ui::byText("Aa")).isHiddenFromAccessibility());
}

}  // namespace
