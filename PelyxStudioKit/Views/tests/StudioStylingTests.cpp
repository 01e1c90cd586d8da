// The studio's chips, icon tiles and card: how they look and how they read.

#include <gtest/gtest.h>

#include "PelyxStudioKit/Views/Styling/StudioCard.h"
#include "PelyxStudioKit/Views/Styling/StudioChip.h"
#include "PelyxStudioKit/Views/Styling/StudioIconTile.h"
#include "PelyxStudioKit/Views/Styling/StudioTint.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

// Renders single styling views in a small light window and checks what reaches the screen and the
// accessibility tree. Each test builds its own host with these options, so the exact coordinates
// expected further down follow from the 300 by 120 size, in which a lone view sits centred. The
// fixed light scheme matters as well, because the chip test judges its text colours by brightness.
ui::TestHost::Options lightWindow() {
    return {.size = {300, 120},
            .environment = [](ui::EnvironmentValues& e) { e.set<ui::ColorSchemeKey>(ui::ColorScheme::light); }};
}

TEST(StudioStylingTests, ASelectedChipIsInvertedAndSpokenAsSelected) {
    int presses = 0;
    // The two actions add different amounts, so one total tells both apart: one tap on each gives
    // 1 + 10 = 11.
    ui::TestHost host(ui::HStack({StudioChip{.title = "Default", .isSelected = true, .action = [&] { ++presses; }},
                                  StudioChip{.title = "Compact",
                                             .systemImage = "rectangle.compress.vertical",
                                             .action = [&] { presses += 10; }}}),
                      lightWindow());
    ui::TestElement selected = host.find(ui::byLabel("Default"));
    ui::TestElement other = host.find(ui::byLabel("Compact"));
    EXPECT_TRUE(selected.traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_FALSE(other.traits().contains(ui::AccessibilityTraits::isSelected));
    // Inverted: light text (the window background) on the selected chip, dark text on the other.
    EXPECT_GT(host.find(ui::byText("Default")).foregroundColor().red, 0.8);
    EXPECT_LT(host.find(ui::byText("Compact")).foregroundColor().red, 0.2);
    EXPECT_GE(selected.frame().height(), 36);
    // The title already names the chip, so its symbol must not be read out as a second element.
    EXPECT_TRUE(host.find(ui::bySymbol("rectangle.compress.vertical")).isHiddenFromAccessibility());

    selected.tap();
    other.tap();
    EXPECT_EQ(presses, 11);
}

TEST(StudioStylingTests, AChipWithoutSymbolStartsWithItsTitle) {
    ui::TestHost host(StudioChip{.title = "Default"}, lightWindow());
    // The title begins 14 points from the chip's leading edge. Space kept for a missing symbol
    // would push it further in.
    EXPECT_EQ(host.find(ui::byText("Default")).frame().x() - host.find(ui::byLabel("Default")).frame().x(), 14);
}

TEST(StudioStylingTests, AnIconTileScalesItsSymbolAndCornersWithItsSide) {
    ui::TestHost host(
        StudioIconTile{.systemImage = "bell", .tint = studioTint(PelyxComponentCategory::feedback), .size = 30},
        lightWindow());
    // The symbol's size is 0.46 of the side, 0.46 * 30 = 13.8, and the corner radius below is 0.28
    // of it, 0.28 * 30 = 8.4.
    EXPECT_EQ(host.find(ui::bySymbol("bell")).font().pointSize, 13.8);
    EXPECT_TRUE(host.find(ui::bySymbol("bell")).isHiddenFromAccessibility());
    const std::string drawn = host.displayList().dump();
    // A 30 point tile centred in the window starts at ((300 - 30) / 2, (120 - 30) / 2) = (135,
    // 45).
    EXPECT_NE(drawn.find("fill roundedRect(135,45,30,30; 8.4 continuous)"), std::string::npos) << drawn;
}

TEST(StudioStylingTests, TheCardDrawsItsBorderInsideItsEdge) {
    ui::TestHost host(ui::Color::clear.frame(100, 50).modifier(studioCard(20)), lightWindow());
    const std::string drawn = host.displayList().dump();
    EXPECT_NE(drawn.find("fill roundedRect(100,35,100,50; 20 continuous)"), std::string::npos) << drawn;
    // The fill covers the whole card from (100, 35), while the border's path is half a point
    // further in on each side, which makes it 99 by 49. A line one point wide along that path ends
    // exactly at the card's edge.
    EXPECT_NE(drawn.find("stroke roundedRect(100.5,35.5,99,49;"), std::string::npos) << drawn;
}

}  // namespace
