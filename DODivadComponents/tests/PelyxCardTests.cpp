/*
 * Lays out cards in a test host and checks their frames, glass and clicks. `identified` tags a
 * card so that `byId` finds its outer frame, against which the positions of header, content and
 * footer are measured. The expected sizes are sums of fixed line heights, paddings and the
 * hairline, so a change in text metrics or theme spacing shifts them. The later tests read the
 * display list for glass and dimming, and drive the card with pointer events.
 */
#include "DODivadComponents/PelyxCard.h"

#include <gtest/gtest.h>

#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"
#include "Platform/UI/Text.h"

using kit_test::Conditions;

namespace {

// The fixed-metrics text engine: body text is 13 points (each character 6.5 wide, lines 15.6
// high), callout 12 (lines 14.4 high).
constexpr double bodyLine = 15.6;
// The footer is set in callout, which is why its height is compared with this and not with
// `bodyLine`.
constexpr double calloutLine = 14.4;

// The identifier goes on the finished card, so the frame found through it includes the padding.
ui::View identified(PelyxCard card) { return ui::View(std::move(card)).accessibilityIdentifier("card"); }

}  // namespace

TEST(PelyxCardTests, ContentBlockHugsItsTextUnlessAFooterOrMediaStretchesIt) {
    // Four characters of 6.5 make 26 points of text; 16 points of padding on either side give a
    // card of 58 x 47.6.
    auto bare = kit_test::host(identified(PelyxCard{.content = ui::Text("abcd")}));
    EXPECT_EQ(bare->find(ui::byId("card")).frame().size, (ui::Size{26 + 32, bodyLine + 32}));

    auto withFooter = kit_test::host(identified(PelyxCard{.content = ui::Text("abcd"), .footer = ui::Text("ef")}));
    EXPECT_EQ(withFooter->find(ui::byId("card")).frame().width(), 600);

    auto withMedia = kit_test::host(
        identified(PelyxCard{.media = ui::Color::blue.frame(std::nullopt, 40), .content = ui::Text("abcd")}));
    const ui::Rect card = withMedia->find(ui::byId("card")).frame();
    EXPECT_EQ(card.width(), 600);
    // The text starts 16 points below the 40-point media, and the media touches the card's top
    // edge without padding.
    EXPECT_EQ(withMedia->find(ui::byText("abcd")).frame().minY(), card.minY() + 40 + 16);
}

TEST(PelyxCardTests, FooterSitsBelowAHairlineWithItsOwnVerticalPadding) {
    struct Case {
        PelyxSpacingStep padding;
        double inset;
        double footerPadding;  // the larger of xs (8) and three quarters of the inset
    };
    // With md the inset is 16 and three quarters of it, 12, beats 8; with xxs the inset is 4,
    // three quarters of it are 3, and the floor of 8 applies.
    for (const Case& c : {Case{PelyxSpacingStep::md, 16, 12}, Case{PelyxSpacingStep::xxs, 4, 8}}) {
        auto shown = kit_test::host(
            identified(PelyxCard{.padding = c.padding, .content = ui::Text("abcd"), .footer = ui::Text("ef")}));
        const ui::Rect card = shown->find(ui::byId("card")).frame();
        const ui::Rect footer = shown->find(ui::byText("ef")).frame();
        // Adds the content line, its padding above and below, the 1-point hairline and the
        // footer's own padding: md gives 15.6 + 32 + 1 + 12 = 60.6, xxs gives 15.6 + 8 + 1 + 8 =
        // 32.6.
        EXPECT_DOUBLE_EQ(footer.minY() - card.minY(), bodyLine + 2 * c.inset + 1 + c.footerPadding) << c.inset;
        EXPECT_DOUBLE_EQ(card.maxY() - footer.maxY(), c.footerPadding) << c.inset;
        EXPECT_DOUBLE_EQ(footer.minX() - card.minX(), c.inset) << c.inset;
        EXPECT_DOUBLE_EQ(footer.height(), calloutLine);
    }
}

TEST(PelyxCardTests, HeaderIsAHeadingAboveTheContentAndAnEmptyHeaderIsAbsent) {
    auto titled = kit_test::host(identified(PelyxCard{.header = ui::Text("Loft"), .content = ui::Text("2 guests")}));
    EXPECT_TRUE(titled->find(ui::byText("Loft")).traits().contains(ui::AccessibilityTraits::isHeader));
    const double gap =
        titled->find(ui::byText("2 guests")).frame().minY() - titled->find(ui::byText("Loft")).frame().maxY();
    EXPECT_DOUBLE_EQ(gap, 8);  // the theme's xs spacing
    EXPECT_EQ(titled->find(ui::byText("Loft")).font().weight, 600);

    // An `EmptyView` header must leave neither a line nor the 8-point gap: the height is the same
    // 47.6 as for a card with content alone, and the text starts right after the 16-point padding.
    auto untitled = kit_test::host(identified(PelyxCard{.header = ui::EmptyView(), .content = ui::Text("2 guests")}));
    EXPECT_EQ(untitled->find(ui::byId("card")).frame().height(), bodyLine + 32);
    EXPECT_EQ(untitled->find(ui::byText("2 guests")).frame().minY() - untitled->find(ui::byId("card")).frame().minY(),
              16);
}

TEST(PelyxCardTests, PaddingsFollowTheThemesDensity) {
    // The two checked values round in opposite directions, 12.8 up to 13 and 6.4 down to 6, so
    // plain truncation or rounding up would fail one of them.
    Conditions compact{.theme = kit_test::themeWithDensity(PelyxDensity::compact)};
    auto shown =
        kit_test::host(identified(PelyxCard{.header = ui::Text("Loft"), .content = ui::Text("abcd")}), compact);
    const ui::Rect card = shown->find(ui::byId("card")).frame();
    const ui::Rect header = shown->find(ui::byText("Loft")).frame();
    const ui::Rect content = shown->find(ui::byText("abcd")).frame();
    EXPECT_DOUBLE_EQ(header.minX() - card.minX(), 13);    // 16 x 0.8, rounded
    EXPECT_DOUBLE_EQ(content.minY() - header.maxY(), 6);  // 8 x 0.8, rounded
}

TEST(PelyxCardTests, FloatingCardsAreOnGlassThatReactsOnlyWhenTheCardIsAButton) {
    auto still = kit_test::host(PelyxCard{.style = PelyxCardStyle::floating, .content = ui::Text("a")});
    auto glass = still->displayList().all<ui::display::GlassRegion>();
    ASSERT_EQ(glass.size(), 1u);
    EXPECT_FALSE(glass.front()->isInteractive);
    EXPECT_FALSE(glass.front()->tint.has_value());

    auto tappable =
        kit_test::host(PelyxCard{.style = PelyxCardStyle::floating, .action = [] {}, .content = ui::Text("a")});
    // `glass` holds pointers to display list entries, so it is read again from the new host.
    glass = tappable->displayList().all<ui::display::GlassRegion>();
    ASSERT_EQ(glass.size(), 1u);
    EXPECT_TRUE(glass.front()->isInteractive);

    // Without the floating style there is no glass, even though transparency is allowed here.
    auto opaque = kit_test::host(PelyxCard{.content = ui::Text("a")});
    EXPECT_TRUE(opaque->displayList().all<ui::display::GlassRegion>().empty());

    // Either setting alone, the kit's or the system's, has to remove the glass.
    for (Conditions conditions :
         {Conditions{.reduceTransparency = true}, Conditions{.systemReducesTransparency = true}}) {
        auto reduced =
            kit_test::host(PelyxCard{.style = PelyxCardStyle::floating, .content = ui::Text("a")}, conditions);
        EXPECT_TRUE(reduced->displayList().all<ui::display::GlassRegion>().empty());
    }
}

TEST(PelyxCardTests, TappableCardDimsWhilePressedAndRunsOnlyWhenReleasedInside) {
    // Captured by reference below, so it must be declared before the host that keeps the callback.
    int runs = 0;
    auto shown = kit_test::host(identified(PelyxCard{.action = [&] { ++runs; }, .content = ui::Text("Open")}));
    const ui::Rect card = shown->find(ui::byId("card")).frame();
    const ui::Point centre{card.midX(), card.midY()};

    shown->sendPointer({.kind = ui::PointerEvent::Kind::down, .location = centre});
    // Other layers may be pushed too, so the test looks for one at exactly 0.72 among them.
    bool isDimmed = false;
    for (const auto* layer : shown->displayList().all<ui::display::PushLayer>())
        isDimmed = isDimmed || layer->opacity == 0.72;
    EXPECT_TRUE(isDimmed);
    // Releasing 100 points past the right edge ends the press without a run, so the count is still
    // 0 before the full tap raises it to 1.
    shown->sendPointer({.kind = ui::PointerEvent::Kind::up, .location = {card.maxX() + 100, centre.y}});
    EXPECT_EQ(runs, 0);

    shown->find(ui::byId("card")).tap();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(shown->find(ui::byId("card")).traits().contains(ui::AccessibilityTraits::isButton));
}

TEST(PelyxCardTests, CardWithoutActionIsAContainerOfItsParts) {
    auto shown = kit_test::host(identified(PelyxCard{.header = ui::Text("Loft"), .content = ui::Text("2 guests")}));
    EXPECT_FALSE(shown->find(ui::byId("card")).traits().contains(ui::AccessibilityTraits::isButton));
    // `within` restricts the search to the card: header and content stay separate elements inside
    // it.
    EXPECT_TRUE(shown->find(ui::byText("Loft").within(ui::byId("card"))).exists());
    EXPECT_TRUE(shown->find(ui::byText("2 guests").within(ui::byId("card"))).exists());
}
