/*
 * Renders badges in a test host and checks what is drawn, how large it is, which colours it gets
 * and what is spoken. Most tests wrap the badge with a fixed identifier, host it under a chosen
 * theme, and then read either the found element or the list of drawn shapes. The element gives
 * text, label and frame, while the shapes show whether there is a capsule fill or a border. The
 * overlay test instead attaches a count to another view and compares the two frames.
 */
#include "DODivadComponents/PelyxBadge.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Shape.h"

using kit_test::Conditions;

namespace {

// The dark label colour expected on light fills, written as 8-bit channels over 255 to give about
// 0.043, 0.043 and 0.059.
constexpr ui::ResolvedColor nearBlack{11.0f / 255, 11.0f / 255, 15.0f / 255, 1};

// Gives the badge the identifier that the tests search for, so it can be found whatever text it
// shows.
ui::View identified(PelyxBadge badge) { return ui::View(std::move(badge)).accessibilityIdentifier("badge"); }

// A theme whose success colour is a light green, so labels on it must be near-black.
PelyxTheme lightGreenSuccessTheme() {
    // Just the light palette is changed, so tests with this theme count on the host drawing in the
    // light colour scheme.
    PelyxTheme theme = kit_test::paletteTheme();
    theme.light.set(PelyxColorToken::success, PelyxRGBA::fromRgb(0x34C759));
    return theme;
}

}  // namespace

TEST(PelyxBadgeTests, CountBadgesShowTheFormattedCountAndSpeakIt) {
    // An empty "shown" means that the badge draws nothing at all; the label of such a row is not
    // compared.
    struct Case {
        PelyxBadge badge;
        std::optional<std::string> shown;
        std::string label;
    };
    const Case cases[] = {
        {PelyxBadge::count(0), std::nullopt, ""},
        {PelyxBadge::count(0, {.showsZero = true}), "0", PelyxL10n::format(PelyxL10n::Key::badgeCount, {0})},
        {PelyxBadge::count(-4, {.showsZero = true}), "0", PelyxL10n::format(PelyxL10n::Key::badgeCount, {0})},
        {PelyxBadge::count(7), "7", PelyxL10n::format(PelyxL10n::Key::badgeCount, {7})},
        {PelyxBadge::count(100), "99+", PelyxL10n::format(PelyxL10n::Key::badgeMoreThan, {99})},
        {PelyxBadge::count(1234, {.maximum = 9999}), "1,234", PelyxL10n::format(PelyxL10n::Key::badgeCount, {1234})},
    };
    for (const Case& c : cases) {
        auto shown = kit_test::host(identified(c.badge));
        // A hidden badge has no element to look up, so the check is made on the display list and
        // the rest of the loop body is skipped.
        if (!c.shown) {
            EXPECT_TRUE(shown->displayList().isEmpty());
            continue;
        }
        auto element = shown->find(ui::byId("badge"));
        EXPECT_EQ(element.text(), *c.shown);
        EXPECT_EQ(element.label(), c.label);
    }
}

TEST(PelyxBadgeTests, CapsuleIsNeverSmallerThanTwentyOnePoints) {
    auto digit = kit_test::host(identified(PelyxBadge::count(7)));
    // One character is 5 points wide plus 14 of padding, which makes 19, so the minimum of 21
    // takes over.
    EXPECT_EQ(digit->find(ui::byId("badge")).frame().size, (ui::Size{21, 21}));

    // A single space is still text and gets a full capsule, while the empty string below draws
    // nothing.
    auto space = kit_test::host(identified(PelyxBadge(" ")));
    EXPECT_EQ(space->find(ui::byId("badge")).frame().size, (ui::Size{21, 21}));

    auto word = kit_test::host(identified(PelyxBadge("Beta")));
    // Four characters give 20 + 14 = 34 points, above the minimum, so here the text decides the
    // width.
    EXPECT_EQ(word->find(ui::byId("badge")).frame().width(), 4 * 5 + 14);  // caption: 5 points a character

    auto empty = kit_test::host(identified(PelyxBadge("")));
    EXPECT_TRUE(empty->displayList().isEmpty());
}

TEST(PelyxBadgeTests, StatusWithoutStyleIsTheColouredSymbolAndStillSpeaksItsText) {
    auto shown =
        kit_test::host(identified(PelyxBadge::status("Online", PelyxBadgeTone::success, {.showsLabel = false})),
                       {.theme = lightGreenSuccessTheme()});
    auto badge = shown->find(ui::byId("badge"));
    // Hiding the label removes the drawn text but not the spoken one; without it the symbol would
    // have no name for assistive technologies.
    EXPECT_EQ(badge.label(), "Online");
    EXPECT_EQ(badge.symbolName(), "checkmark.circle.fill");
    EXPECT_FALSE(shown->find(ui::byText("Online")).exists());
    EXPECT_TRUE(shown->displayList().all<ui::display::FillPath>().empty());  // no capsule
}

TEST(PelyxBadgeTests, SolidStatusPutsSymbolAndTextInTheFillsLabelColour) {
    const PelyxTheme theme = lightGreenSuccessTheme();
    auto shown = kit_test::host(
        identified(PelyxBadge::status("Online", PelyxBadgeTone::success, {.style = PelyxBadgeStyle::solid})),
        {.theme = theme});
    EXPECT_EQ(shown->find(ui::byText("Online")).foregroundColor(), nearBlack);
    EXPECT_EQ(shown->find(ui::bySymbol("checkmark.circle.fill")).foregroundColor(), nearBlack);
    // The display list may hold further fills, so it is enough that one of them has the theme's
    // green.
    bool isFilledGreen = false;
    for (const auto* fill : shown->displayList().all<ui::display::FillPath>())
        isFilledGreen =
            isFilledGreen || fill->paint.color == ui::ResolvedColor{0x34 / 255.0f, 0xC7 / 255.0f, 0x59 / 255.0f, 1};
    EXPECT_TRUE(isFilledGreen);
}

TEST(PelyxBadgeTests, NeutralOutlineHasNoFillAndASeparatorBorder) {
    const PelyxTheme theme = kit_test::paletteTheme();
    auto shown = kit_test::host(identified(PelyxBadge("Draft", PelyxBadgeTone::neutral, PelyxBadgeStyle::outline)),
                                {.theme = theme});
    EXPECT_EQ(shown->find(ui::byText("Draft")).foregroundColor(),
              kit_test::roleColor(theme, PelyxColorToken::textPrimary));
    // An outline badge may still draw a capsule path, so the test asks for zero opacity and not
    // for an absence of fills.
    for (const auto* fill : shown->displayList().all<ui::display::FillPath>()) EXPECT_EQ(fill->paint.color.opacity, 0);
    auto strokes = shown->displayList().all<ui::display::StrokePath>();
    // Guards front() below, which is undefined on an empty vector, and also rules out a second
    // border.
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes.front()->style.lineWidth, 1);
    EXPECT_EQ(strokes.front()->paint.color, kit_test::roleColor(theme, PelyxColorToken::separator));
}

TEST(PelyxBadgeTests, OverlayCentresTheCountTwoPointsInsideTheTopTrailingCorner) {
    for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
        // The view has a fixed size and its own identifier, so the corner can be worked out from
        // its frame without counting the badge.
        ui::View icon = ui::Color::blue.frame(100, 60).accessibilityIdentifier("icon").modifier(pelyxBadge(3));
        auto shown = kit_test::host(icon, {.layoutDirection = direction});
        const ui::Rect content = shown->find(ui::byId("icon")).frame();
        // This is the frame of the text, not of the capsule; it serves because just the centre is
        // compared.
        const ui::Rect badge = shown->find(ui::byText("3")).frame();
        // The trailing edge changes sides with the layout direction. For a content 100 points wide
        // the centre lies 98 points from its left edge in left-to-right layout and 2 points from
        // it in right-to-left. The vertical position is the same in both.
        const double expectedX =
            direction == ui::LayoutDirection::leftToRight ? content.maxX() - 2 : content.minX() + 2;
        EXPECT_DOUBLE_EQ(badge.midX(), expectedX);
        EXPECT_DOUBLE_EQ(badge.midY(), content.minY() + 2);
    }
    auto hidden = kit_test::host(ui::Color::blue.frame(100, 60).modifier(pelyxBadge(0)));
    EXPECT_FALSE(hidden->find(ui::byText("0")).exists());
}
