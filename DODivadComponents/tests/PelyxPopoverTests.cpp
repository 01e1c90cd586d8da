/*
 * Checks the rule that decides when an adapted popover needs its own close button, then the layout
 * of the chrome drawn around popover content. The rule is called directly with each adaptation,
 * while the chrome is hosted and measured by its accessibility identifiers. The last test joins
 * the two by hosting chrome in a compact environment and counting its buttons.
 */
#include <gtest/gtest.h>

#include "DODivadComponents/PelyxPopoverChrome.h"
#include "DODivadTesting/KitTestHost.h"
#include "Platform/UI/Color.h"

using kit_test::Conditions;

TEST(PelyxPopoverAdaptationTests, OnlyCompactTouchSpacesThatDoNotStayAPopoverGetACloseButton) {
    for (PelyxPopoverAdaptation adaptation : allCases<PelyxPopoverAdaptation>) {
        const bool staysPopover = adaptation == PelyxPopoverAdaptation::popover;
        // With the compact flag and iOS fixed, the adaptation alone decides; the next two checks
        // change one of those conditions at a time and expect no button. The raw value names the
        // failing case.
        EXPECT_EQ(showsCloseButton(adaptation, true, PelyxPlatform::iOS), !staysPopover) << rawValue(adaptation);
        EXPECT_FALSE(showsCloseButton(adaptation, false, PelyxPlatform::iOS)) << rawValue(adaptation);
        EXPECT_FALSE(showsCloseButton(adaptation, true, PelyxPlatform::macOS)) << rawValue(adaptation);
    }
    EXPECT_EQ(fromRawValue<PelyxPopoverAdaptation>("fullScreenCover"), PelyxPopoverAdaptation::fullScreenCover);
    // Raw values are matched with their case, so a capital first letter gives no adaptation
    // instead of a near match.
    EXPECT_EQ(fromRawValue<PelyxPopoverAdaptation>("FullScreenCover"), std::nullopt);
}

TEST(PelyxPopoverChromeTests, WithoutTitleTheContentStandsAlone) {
    auto shown = kit_test::host(
        ui::View(PelyxPopoverChrome{.content = ui::Color::blue.frame(220, 60).accessibilityIdentifier("content")})
            .accessibilityIdentifier("popover"));
    // Equal frames mean that the chrome adds neither padding nor an empty title row around the 220
    // x 60 content.
    EXPECT_EQ(shown->find(ui::byId("popover")).frame(), shown->find(ui::byId("content")).frame());
}

TEST(PelyxPopoverChromeTests, ATitleIsAHeadingWithTheContentRightBelowIt) {
    auto shown = kit_test::host(
        ui::View(PelyxPopoverChrome{.title = ui::Text("Price details"),
                                    .content = ui::Color::blue.frame(220, 60).accessibilityIdentifier("content")})
            .accessibilityIdentifier("popover"));
    const ui::Rect popover = shown->find(ui::byId("popover")).frame();
    auto title = shown->find(ui::byText("Price details"));
    EXPECT_TRUE(title.traits().contains(ui::AccessibilityTraits::isHeader));
    EXPECT_EQ(title.font().weight, 600);
    EXPECT_DOUBLE_EQ(title.frame().minY() - popover.minY(), 16);
    EXPECT_DOUBLE_EQ(title.frame().minX() - popover.minX(), 16);
    // No gap is added under the title, so any space there has to come from the content itself.
    EXPECT_DOUBLE_EQ(shown->find(ui::byId("content")).frame().minY(), title.frame().maxY());
}

TEST(PelyxPopoverChromeTests, TheDesktopNeverShowsACloseButtonEvenWhenCompact) {
    for (auto adaptation : {PelyxPopoverAdaptation::sheet, PelyxPopoverAdaptation::fullScreenCover}) {
        ui::TestHost shown(
            PelyxPopoverChrome{
                .title = ui::Text("Price details"), .adaptation = adaptation, .content = ui::Text("€12")},
            {.size = {400, 300}, .environment = [](ui::EnvironmentValues& environment) {
                 // The size class is set in the environment, so the chrome is told it is compact
                 // whatever the window's size would suggest. Both adaptations used here would
                 // otherwise qualify for a button.
                 environment.set<ui::HorizontalSizeClassKey>(ui::UserInterfaceSizeClass::compact);
             }});
        EXPECT_EQ(shown.count(ui::byRole(ui::AccessibilityRole::button)), 0u);
    }
}
