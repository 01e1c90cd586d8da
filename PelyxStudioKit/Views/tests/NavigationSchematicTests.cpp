// The drawn stand-ins for components that take over a window's navigation.

#include "PelyxStudioKit/Views/Preview/NavigationSchematic.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadThemes/PelyxThemeKey.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

// Shows one NavigationSchematic at a time in a small window and reads its symbols, colours, frames
// and drawing commands. The theme made here has near-black text for light windows, near-white text
// for dark ones and a blue light primary, so a colour read back tells which palette was used.
// show() puts that theme into the environment together with the colour scheme and the layout
// direction. Each call makes a new host, so the cases do not affect one another.
PelyxTheme themeWithDarkText() {
    PelyxTheme theme("schematic-test", "Schematic test");
    theme.light.set(PelyxColorToken::textPrimary, PelyxRGBA::fromRgb(0x111111));
    theme.dark.set(PelyxColorToken::textPrimary, PelyxRGBA::fromRgb(0xEEEEEE));
    theme.light.set(PelyxColorToken::primary, PelyxRGBA::fromRgb(0x0044CC));
    return theme;
}

// The defaults describe a plain light window read from left to right, so a test names just the
// setting it changes.
struct Window {
    ui::ColorScheme scheme = ui::ColorScheme::light;
    ui::LayoutDirection direction = ui::LayoutDirection::leftToRight;
    bool reducesTransparency = false;
};

std::unique_ptr<ui::TestHost> show(const std::string& componentID, Window window = {}, ui::Size size = {700, 300}) {
    ui::View view = NavigationSchematic{.componentID = componentID};
    // Reduced transparency is applied as a modifier around the view, whereas the other settings go
    // in through the environment.
    if (window.reducesTransparency) view = view.modifier(pelyxAccessibilityOverrides({.reduceTransparency = true}));
    return std::make_unique<ui::TestHost>(
        view, ui::TestHost::Options{.size = size, .environment = [window](ui::EnvironmentValues& e) {
                                        e.set<ui::ColorSchemeKey>(window.scheme);
                                        e.set<ui::LayoutDirectionKey>(window.direction);
                                        e.set<PelyxThemeKey>(themeWithDarkText());
                                    }});
}

TEST(NavigationSchematicTests, EachNavigationComponentHasItsDrawingAndOthersGetTheNavigationBar) {
    const struct {
        const char* componentID;
        const char* symbol;
    } cases[] = {{"pelyx-tab-bar", "books.vertical"},
                 {"pelyx-toolbar", "square.and.pencil"},
                 {"pelyx-sidebar", "archivebox"},
                 {"pelyx-navigation-bar", "chevron.left"},
                 {"pelyx-search-field", "chevron.left"}};
    // The last case has no drawing of its own: it must show the back arrow, the same symbol as the
    // navigation bar.
    for (const auto& each : cases) {
        auto host = show(each.componentID);
        EXPECT_TRUE(host->find(ui::bySymbol(each.symbol)).exists()) << each.componentID;
    }
}

TEST(NavigationSchematicTests, ColoursComeFromTheActivePaletteAndTheSelectedTabIsPrimary) {
    auto tabBar = show("pelyx-tab-bar");
    // The light primary 0x0044CC split into its channels: no red, 0x44 of green and 0xCC of blue.
    EXPECT_EQ(tabBar->find(ui::bySymbol("house.fill")).foregroundColor(),
              (ui::ResolvedColor{0, 0x44 / 255.0, 0xCC / 255.0, 1}));
    auto light = show("pelyx-navigation-bar");
    auto dark = show("pelyx-navigation-bar", {.scheme = ui::ColorScheme::dark});
    // Red alone is enough, because the three channels of both text colours are equal. 0x11 is
    // about 0.07 and 0xEE about 0.93, far apart next to the tolerance of 0.01.
    EXPECT_NEAR(light->find(ui::bySymbol("chevron.left")).foregroundColor().red, 0x11 / 255.0, 0.01);
    EXPECT_NEAR(dark->find(ui::bySymbol("chevron.left")).foregroundColor().red, 0xEE / 255.0, 0.01);
}

TEST(NavigationSchematicTests, TheComponentsPartsAreGlassUnlessTransparencyIsReduced) {
    const auto hasGlass = [](ui::TestHost& host) {
        return host.displayList().dump().find("glass ") != std::string::npos;
    };
    for (const char* componentID : {"pelyx-tab-bar", "pelyx-toolbar", "pelyx-sidebar", "pelyx-navigation-bar"}) {
        // Checked first with glass present, so that its absence in the next check means something.
        EXPECT_TRUE(hasGlass(*show(componentID))) << componentID;
        EXPECT_FALSE(hasGlass(*show(componentID, {.reducesTransparency = true}))) << componentID;
    }
}

TEST(NavigationSchematicTests, RightToLeftMovesTheBackButtonAndTheSidebarToTheRight) {
    auto host = show("pelyx-navigation-bar", {.direction = ui::LayoutDirection::rightToLeft});
    // In a window 700 points wide, this places the button in the last 100 points. The symbol keeps
    // its name; its position is what changes.
    EXPECT_GT(host->find(ui::bySymbol("chevron.left")).frame().x(), 600);
    auto sidebar = show("pelyx-sidebar", {.direction = ui::LayoutDirection::rightToLeft});
    EXPECT_GT(sidebar->find(ui::bySymbol("tray")).frame().x(), 500);
}

TEST(NavigationSchematicTests, InAShortFrameThePageCardShrinksBelowTheBar) {
    auto host = show("pelyx-navigation-bar", {}, {700, 300});
    const ui::Rect back = host->find(ui::bySymbol("chevron.left")).frame();
    // The bar itself is inset 18 points, so nothing of it may start higher.
    EXPECT_GE(back.y(), 18);
    const std::string drawn = host->displayList().dump();
    // The card fills what the bar (18 + 46 points) leaves, inset 18 points; its title stays at the top.
    EXPECT_NE(drawn.find("fill roundedRect(18,82,664,200; 18 continuous)"), std::string::npos) << drawn;
    // The card starts at 18 + 46 + 18 = 82 and ends 18 points above the bottom, so its height is
    // 300 − 82 − 18 = 200. The title is inset another 18 points, to 36 across and 100 down.
    EXPECT_NE(drawn.find("fill roundedRect(36,100,110,12;"), std::string::npos) << drawn;
}

}  // namespace
