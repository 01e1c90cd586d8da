// The preview options menu as a person uses it: each choice changes one condition, the reset
// keeps the theme, and the lists read in their order.

#include "PelyxStudioKit/Views/Preview/PreviewOptionsMenu.h"

#include <gtest/gtest.h>

#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/EnglishTextsTest.h"

namespace {

// Shows the preview options menu in a test host, picks entries by their visible labels and checks
// the configuration that results. The state lives in one shared configuration: the menu reads and
// writes it through a binding, and the tests look at it directly. Entries are found by their text,
// so the language set before the menu is opened decides which labels work.
class PreviewOptionsMenuTests : public EnglishTextsTest {
protected:
    std::shared_ptr<PreviewConfiguration> configuration = std::make_shared<PreviewConfiguration>();

    ui::View menu(std::vector<PelyxTheme> themes = PelyxTheme::builtIn()) {
        // Both functions hold the shared pointer, not a copy of the configuration, so what the
        // menu writes is what the test reads. Reading hands out a copy and writing replaces the
        // whole value.
        ui::Binding<PreviewConfiguration> binding(
            [c = configuration] { return *c; }, [c = configuration](const PreviewConfiguration& value) { *c = value; });
        return ui::VStack({PreviewOptionsMenu{.configuration = binding, .themes = std::move(themes)}, ui::Spacer()});
    }
    // Updates the host after the choice, so that the next one is made from a menu showing the new
    // configuration.
    void choose(ui::TestHost& host, const std::vector<std::string>& path) {
        ui::chooseMenuItem(host, ui::byId("preview-options"), path);
        host.update();
    }
};

TEST_F(PreviewOptionsMenuTests, EachChoiceChangesOneFieldAndResetKeepsTheTheme) {
    ui::TestHost host(menu(), {.size = {800, 700}});
    choose(host, {"Theme", "Ocean"});
    choose(host, {"Appearance", "Dark"});
    choose(host, {"Backdrop", "Checkerboard"});
    choose(host, {"Density", "Compact"});
    choose(host, {"Text size", "AX2"});
    choose(host, {"Reduce Transparency"});
    choose(host, {"Reduce Motion"});
    choose(host, {"Right-to-left layout"});
    // The expected value starts from the defaults and is compared as a whole, so a choice that
    // also touched some other field would be noticed.
    PreviewConfiguration expected;
    expected.themeID = PelyxThemeID("ocean");
    expected.appearance = PelyxAppearance::dark;
    expected.backdrop = PreviewBackdrop::checkerboard;
    expected.density = PelyxDensity::compact;
    // The sizes count from XS at 0 without the System entry: L is 3, XXXL is 6, AX1 is 7 and AX2
    // is 8.
    expected.textSizeIndex = 8;
    expected.simulateReduceTransparency = expected.simulateReduceMotion = expected.rightToLeft = true;
    EXPECT_EQ(*configuration, expected);

    // These two entries empty the optional fields again instead of storing a value of their own.
    choose(host, {"Density", "Theme default"});
    choose(host, {"Text size", "System"});
    expected.density.reset();
    expected.textSizeIndex.reset();
    EXPECT_EQ(*configuration, expected);

    choose(host, {"Reset preview options"});
    // Everything but the theme is back at its default, including the three switches that were
    // still on.
    PreviewConfiguration reset;
    reset.themeID = PelyxThemeID("ocean");
    EXPECT_EQ(*configuration, reset);
}

TEST_F(PreviewOptionsMenuTests, ThemesAreListedInTheGivenOrderAndAnUnknownThemeMarksNone) {
    std::vector<PelyxTheme> themes = PelyxTheme::builtIn();
    themes.push_back(PelyxTheme("custom-mine", "Mine"));
    themes.insert(themes.end(), PelyxTheme::examples().begin(), PelyxTheme::examples().end());
    // This id is in none of the listed themes, so no entry may be marked as selected.
    configuration->themeID = PelyxThemeID("custom-deleted");
    ui::TestHost host(menu(themes), {.size = {800, 900}});
    // The path ends at the submenu, which stays open so that its entries can be read and one of
    // them tapped below.
    ui::chooseMenuItem(host, ui::byId("preview-options"), {"Theme"});
    std::vector<std::string> names;
    for (const PelyxTheme& theme : themes) names.push_back(theme.name);
    EXPECT_EQ(ui::openMenuItems(host), names);
    for (const PelyxTheme& theme : themes)
        EXPECT_FALSE(host.find(ui::byLabel(theme.name)).traits().contains(ui::AccessibilityTraits::isSelected))
            << theme.name;
    // An unknown current theme must not stand in the way of choosing a listed one.
    host.find(ui::byLabel("Mine")).tap();
    EXPECT_EQ(configuration->themeID.rawValue, "custom-mine");
}

TEST_F(PreviewOptionsMenuTests, TextSizeLabelsStayTheSameInFrench) {
    StudioL10n::setLanguage("fr");
    ui::TestHost host(menu(), {.size = {800, 900}});
    // The submenu's title and its System entry are translated, while the twelve size names stay as
    // they are.
    ui::chooseMenuItem(host, ui::byId("preview-options"), {"Taille du texte"});
    EXPECT_EQ(ui::openMenuItems(host), (std::vector<std::string>{"Système", "XS", "S", "M", "L", "XL", "XXL", "XXXL",
                                                                 "AX1", "AX2", "AX3", "AX4", "AX5"}));
}

}  // namespace
