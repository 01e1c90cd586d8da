// Screenshots of the theme library and the theme editor drawn by the Qt renderer, kept in
// <build>/screenshots/studio/ for a person to judge. Each test also checks that the frame holds
// what the screen is about.

#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "PelyxStudioKit/Views/Themes/ThemeCard.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/UI.h"
#include "tests/support/BuildFolders.h"

namespace {

// Opens the studio on its Themes section, drives the library and the editor through identifiers
// and visible labels, and writes a frame at each stage worth looking at. Every `themes` call goes
// through `window`, which replaces the fixture's `model`, so `model` belongs to the window opened
// last. The data folder lives as long as the test, so the light and dark passes of one test share
// it. Steps within a test build on each other: a scroll, an open menu or an edited name carries
// over into the next frame.
class ThemesScreenshotTests : public StudioWindowFixture {
protected:
    // The Themes section of a studio started with `options`, in the given colour scheme.
    std::unique_ptr<ui::TestHost> themes(std::vector<std::string> options, ui::ColorScheme scheme,
                                         ui::UserInterfaceSizeClass sizeClass = ui::UserInterfaceSizeClass::regular) {
        // Put in front of the caller's options, so a test names only what differs, such as the
        // theme: {"-studioTheme", "crystal"} becomes section, themes, theme, crystal.
        options.insert(options.begin(), {"-studioSection", "themes"});
        return window(std::move(options), scheme, sizeClass);
    }
};

TEST_F(ThemesScreenshotTests, LibraryInLightAndDark) {
    for (const auto& [scheme, name] : {std::pair{ui::ColorScheme::light, "themes-library-light"},
                                       std::pair{ui::ColorScheme::dark, "themes-library-dark"}}) {
        auto host = themes({"-studioTheme", "crystal"}, scheme);
        EXPECT_TRUE(host->find(ui::byId("themes")).exists());
        EXPECT_TRUE(host->find(ui::byId("theme-crystal")).traits().contains(ui::AccessibilityTraits::isSelected));
        keep(*host, name);
    }
}

TEST_F(ThemesScreenshotTests, NarrowWindowLibraryAndEditor) {
    // The compact class only picks the 420 by 820 size here; the class the views see is worked out
    // again from that width.
    auto host = themes({"-studioTheme", "emerald"}, ui::ColorScheme::light, ui::UserInterfaceSizeClass::compact);
    EXPECT_TRUE(host->find(ui::byId("themes")).exists());
    keep(*host, "themes-narrow-library");
    host->find(ui::byId("new-theme")).tap();
    EXPECT_TRUE(host->find(ui::byId("theme-save")).exists());
    keep(*host, "themes-narrow-editor");
    host->find(ui::byLabel("Compare with the version before editing")).scroll(0, 600);
    keep(*host, "themes-narrow-editor-colours");
    host->find(ui::byId("color-focusRing")).scroll(0, 900);
    keep(*host, "themes-narrow-editor-tokens");
}

TEST_F(ThemesScreenshotTests, ImportOfABrokenFileInDark) {
    auto host = themes({}, ui::ColorScheme::dark);
    const std::string path = data.path + "/notes.json";
    // An assertion that ends the test, because without the file on disk the import would fail for
    // another reason than its content.
    ASSERT_TRUE(fnd::Files::writeAtomically(path, "Dear diary").ok());
    // Queued before the tap, so that the file dialog the button asks for already has its answer.
    host->fakeFileDialogs().queueAnswer({path});
    host->find(ui::byId("import-theme")).tap();
    EXPECT_TRUE(host->find(ui::byText("The theme file cannot be read: it is not valid JSON.")).exists());
    keep(*host, "themes-import-error-dark");
}

TEST_F(ThemesScreenshotTests, EditorOnANewThemeInLightAndDark) {
    for (const auto& [scheme, name] : {std::pair{ui::ColorScheme::light, "themes-editor-light"},
                                       std::pair{ui::ColorScheme::dark, "themes-editor-dark"}}) {
        auto host = themes({"-studioTheme", "ocean"}, scheme);
        host->find(ui::byId("new-theme")).tap();
        // Stops the whole test, the dark pass included, since the scrolls below need the editor's
        // controls.
        ASSERT_TRUE(host->find(ui::byId("theme-save")).exists()) << name;
        keep(*host, name);
        host->find(ui::byId("color-primary")).scroll(0, 600);
        // `name` is a plain character pointer, so it becomes a string before the suffix is added,
        // giving "themes-editor-light-colours".
        keep(*host, std::string(name) + "-colours");
        host->find(ui::byId("color-primary")).scroll(0, 1400);
        keep(*host, std::string(name) + "-tokens");
    }
}

TEST_F(ThemesScreenshotTests, EditorMoreMenuAndSwiftCode) {
    auto host = themes({"-studioTheme", "aurora"}, ui::ColorScheme::light);
    host->find(ui::byId("new-theme")).tap();
    ui::chooseMenuItem(*host, ui::byLabel("More"), {"Show Swift code"});
    // Choosing an item has already used the menu once; this opens it again so that it stands open
    // in the frame.
    host->find(ui::byLabel("More")).tap();
    EXPECT_TRUE(host->find(ui::byText("Reset to the version before editing")).exists());
    keep(*host, "themes-editor-more-menu");
    // Closes the menu, so that it does not cover the editor in the next frame.
    host->pressKey(ui::KeyEquivalent::escape);
    host->find(ui::byLabel("Compare with the version before editing")).scroll(0, 3000);
    EXPECT_TRUE(host->find(ui::byText("Swift")).exists());
    keep(*host, "themes-editor-swift-code");
}

TEST_F(ThemesScreenshotTests, EditorComparingASystemThemeWithoutAName) {
    auto host = themes({"-studioTheme", "system"}, ui::ColorScheme::dark);
    host->find(ui::byId("new-theme")).tap();
    host->find(ui::byLabel("Compare with the version before editing")).tap();
    // The field takes the focus first, as the two key presses go to the host and not to a named
    // control: one selects the whole name, the other deletes it.
    host->find(ui::byLabel("Name")).focus();
    host->pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
    host->pressKey(ui::KeyEquivalent::delete_);
    host->advance(std::chrono::seconds(1));  // the switch settles
    EXPECT_TRUE(host->find(ui::byText("Before")).exists());
    EXPECT_FALSE(host->find(ui::byId("theme-save")).isEnabled());
    keep(*host, "themes-editor-compare-dark");
    host->find(ui::byLabel("Compare with the version before editing")).scroll(0, 1000);
    EXPECT_TRUE(host->find(ui::byLabel("The theme has no name.")).exists());
    keep(*host, "themes-editor-system-roles-dark");
}

TEST_F(ThemesScreenshotTests, LibraryWithCustomThemesInFrench) {
    auto host = themes({"-studioLanguage", "fr", "-studioTheme", "ocean"}, ui::ColorScheme::light);
    host->find(ui::byId("new-theme")).tap();
    // Labels are looked up in the window's language, and this one holds a typographic apostrophe
    // that a straight one would not match. Identifiers stay the same in French.
    host->find(ui::byLabel("Comparer avec la version d’avant la modification")).scroll(0, 600);
    keep(*host, "themes-editor-colours-fr");
    host->find(ui::byId("color-focusRing")).scroll(0, 800);
    keep(*host, "themes-editor-tokens-fr");
    host->find(ui::byId("theme-save")).tap();
    // The save button going away shows that saving closed the editor, which the steps on the
    // library below rely on.
    EXPECT_FALSE(host->find(ui::byId("theme-save")).exists());
    host->find(ui::byId("themes")).scroll(0, 1000);
    EXPECT_TRUE(host->find(ui::byText("Mes thèmes")).exists());
    keep(*host, "themes-library-custom-fr");
    // The search is narrowed to the card of the theme just saved, since the label alone does not
    // say which card's menu is meant.
    host->find(ui::byLabel("Actions du thème").within(ui::byId("theme-custom-ocean"))).tap();
    EXPECT_TRUE(host->find(ui::byText("Supprimer")).exists());
    keep(*host, "themes-card-menu-fr");
}

TEST_F(ThemesScreenshotTests, CardsCloseUpInLightAndDark) {
    // Called only for the `model` it leaves in the fixture. The returned window is destroyed at
    // the end of this statement, while the shared model lives on for the cards.
    themes({"-studioTheme", "aurora"}, ui::ColorScheme::light);
    // Constant bindings are enough, as the cards are only drawn and nothing is pressed.
    ui::Binding<std::optional<PelyxTheme>> editing = ui::Binding<std::optional<PelyxTheme>>::constant(std::nullopt);
    ui::Binding<std::optional<std::string>> message = ui::Binding<std::optional<std::string>>::constant(std::nullopt);
    ui::View cards =
        ui::HStack(ui::VerticalAlignment::top, 14,
                   {ThemeCard{.model = model, .theme = PelyxTheme::aurora(), .editing = editing, .message = message},
                    ThemeCard{.model = model, .theme = PelyxTheme::obsidian(), .editing = editing, .message = message}})
            .padding(16)
            .background(ui::Color::windowBackground);
    for (const auto& [scheme, name] : {std::pair{ui::ColorScheme::light, "themes-cards-light"},
                                       std::pair{ui::ColorScheme::dark, "themes-cards-dark"}}) {
        // Draws the bare view without a studio window, so `keep`, which takes a host, does not
        // fit. The 500 by 200 frame at scale 2 gives 1000 by 400 pixels; less 16 of padding on
        // each side and 14 between, 454 points of width remain for the two cards. The scheme comes
        // from the environment set here, not from the window opened above.
        const auto written = render::capture(
            cards,
            {.size = {500, 200},
             .scale = 2,
             .environment = [scheme = scheme](ui::EnvironmentValues& e) { e.set<ui::ColorSchemeKey>(scheme); }},
            render::screenshotPath("studio", name, build::binaryFolder()));
        EXPECT_TRUE(written.ok()) << name;
    }
}

}  // namespace
