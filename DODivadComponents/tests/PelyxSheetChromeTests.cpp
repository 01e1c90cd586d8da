/*
 * Hosts the sheet's chrome alone, without a presentation, and checks its title bar, close button
 * and content. The environment is given a dismiss action that only counts, so a test can see that
 * closing was requested while the chrome stays on screen.
 */
#include "DODivadComponents/PelyxSheetChrome.h"

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"

namespace {

// The chrome as a presentation shows it: with a dismiss action that counts its calls.
std::unique_ptr<ui::TestHost> showChrome(PelyxSheetChrome chrome, int& dismissals) {
    // The action keeps a reference to the caller's counter, so each test declares the counter
    // before the host that uses it.
    auto shown = std::make_unique<ui::TestHost>(
        ui::View(std::move(chrome)).accessibilityIdentifier("sheet"),
        ui::TestHost::Options{.size = {500, 400}, .environment = [&dismissals](ui::EnvironmentValues& environment) {
                                  environment.set<ui::DismissKey>(ui::DismissAction{[&dismissals] { ++dismissals; }});
                              }});
    shown->update();
    return shown;
}

// Changes this one setting and leaves the rest at their defaults, under which the button is shown.
PelyxSheetConfiguration withoutCloseButton() {
    PelyxSheetConfiguration configuration;
    configuration.showsCloseButton = false;
    return configuration;
}

}  // namespace

TEST(PelyxSheetChromeTests, WithoutTitleOrCloseButtonTheContentStandsAlone) {
    int dismissals = 0;
    auto shown =
        showChrome(PelyxSheetChrome{.configuration = withoutCloseButton(), .content = ui::Text("Filters")}, dismissals);
    EXPECT_EQ(shown->count(ui::byRole(ui::AccessibilityRole::button)), 0u);
    // Equal frames show that no empty title bar is left behind when there is nothing to put in it.
    EXPECT_EQ(shown->find(ui::byId("sheet")).frame(), shown->find(ui::byText("Filters")).frame());
}

TEST(PelyxSheetChromeTests, TheCloseButtonDismissesTheSheet) {
    int dismissals = 0;
    auto shown = showChrome(PelyxSheetChrome{.content = ui::Text("Filters")}, dismissals);
    auto close = shown->find(ui::byRole(ui::AccessibilityRole::button));
    EXPECT_EQ(close.label(), "Close");
    close.tap();
    EXPECT_EQ(dismissals, 1);
    // The counting action closes nothing, so the same chrome can be dismissed again: Escape raises
    // the count from 1 to 2.
    shown->pressKey(ui::KeyEquivalent::escape);
    EXPECT_EQ(dismissals, 2);
    // The title bar sits above the content.
    EXPECT_LT(close.frame().maxY(), shown->find(ui::byText("Filters")).frame().minY());
}

TEST(PelyxSheetChromeTests, ATitleShowsInTheBarWithoutACloseButtonWhenNoneIsWanted) {
    int dismissals = 0;
    auto shown = showChrome(
        PelyxSheetChrome{
            .title = ui::Text("Sort by"), .configuration = withoutCloseButton(), .content = ui::Text("Newest first")},
        dismissals);
    auto title = shown->find(ui::byText("Sort by"));
    EXPECT_TRUE(title.traits().contains(ui::AccessibilityTraits::isHeader));
    // A title is enough to bring the bar back above the content, even with the button turned off.
    EXPECT_LT(title.frame().maxY(), shown->find(ui::byText("Newest first")).frame().minY());
    EXPECT_EQ(shown->count(ui::byRole(ui::AccessibilityRole::button)), 0u);
}
