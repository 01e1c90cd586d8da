// The pure rules of the map components: heading and zoom arithmetic, the panel's layout, the
// location button's presentation and the pin's texts and outline.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "DODivadMaps/PelyxHeading.h"
#include "DODivadMaps/PelyxLocationPresentation.h"
#include "DODivadMaps/PelyxMapPanelLayout.h"
#include "DODivadMaps/PelyxMapPinFormatting.h"
#include "DODivadMaps/PelyxMapPinLayout.h"
#include "DODivadMaps/PelyxMapPinShape.h"
#include "DODivadMaps/PelyxMapResult.h"
#include "DODivadMaps/PelyxMapZoom.h"

namespace {

// The C library also has a function called nan; within this namespace the plain name means this
// value.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(PelyxHeading, NormalizesIntoAFullTurn) {
    // Results lie from 0 up to but not including 360. Adding 360 to -1e-20 rounds to exactly 360,
    // so that case checks that the upper end still folds to 0. Angles that are not finite count as
    // 0.
    const std::pair<double, double> cases[] = {
        {720, 0}, {-90, 270}, {359.9999, 359.9999}, {-1e-20, 0}, {nan, 0}, {inf, 0}, {-inf, 0}, {45, 45}};
    for (const auto& [angle, expected] : cases) EXPECT_DOUBLE_EQ(PelyxHeading::normalized(angle), expected) << angle;
    // The comparison above treats 0 and -0 as equal, so only the sign bit can show this.
    EXPECT_TRUE(std::signbit(PelyxHeading::normalized(-0.0)));  // a negative zero stays one
}

TEST(PelyxHeading, TurnsTheShortWayWithTheHalfTurnCounterClockwise) {
    struct Case {
        double from, to, turn;
    };
    // Turns lie from -180 up to but not including 180: 0 to 181 is 181 - 360 = -179, and a half
    // turn comes out as -180 from either side. A start that is not a number counts as 0.
    const Case cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 181, -179}, {0, 180, -180}, {180, 0, -180}, {nan, 90, 90}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PelyxHeading::shortestDelta(c.from, c.to), c.turn) << c.from << " to " << c.to;
}

TEST(PelyxHeading, DisplaysWholeDegreesAndAccumulatesTheNeedle) {
    // Rounding comes before the last wrap: 359.5 rounds to 360 and shows as 0, and -0.4 is 359.6
    // as a heading, which ends at 0 too.
    const std::pair<double, int> shown[] = {{359.4, 359}, {359.5, 0}, {0.5, 1}, {-0.4, 0}, {nan, 0}};
    for (const auto& [angle, degrees] : shown) EXPECT_EQ(PelyxHeading::displayDegrees(angle), degrees) << angle;
    struct Case {
        double current, heading, next;
    };
    // The needle turns against the heading and adds the short turn to where it stands. From 350
    // with heading 20 the target is -20, the same as 340, so it moves by -10 to 340. The sum is
    // not folded back: 720 with heading 0 stays 720, because folding it would make an animated
    // needle spin back two turns.
    const Case needles[] = {{0, 90, -90}, {0, 180, -180}, {350, 20, 340}, {nan, 90, -90}, {720, 0, 720}};
    for (const Case& c : needles)
        EXPECT_DOUBLE_EQ(PelyxHeading::needleRotation(c.current, c.heading), c.next) << c.current << ", " << c.heading;
}

TEST(PelyxHeading, SpeaksTheHeadingOrItsAbsence) {
    EXPECT_EQ(PelyxHeading::accessibilityValue(std::nullopt), "Heading unavailable");
    // displayDegrees gives 0 for the same input, so only this text tells a missing heading from
    // north.
    EXPECT_EQ(PelyxHeading::accessibilityValue(nan), "Heading unavailable");
    EXPECT_EQ(PelyxHeading::accessibilityValue(inf), "Heading unavailable");
    // The spoken number is rounded and wrapped like the shown one, so 359.6 is read as 0 and never
    // as 360.
    EXPECT_EQ(PelyxHeading::accessibilityValue(359.6), "Heading 0 degrees");
    EXPECT_EQ(PelyxHeading::accessibilityValue(90.2), "Heading 90 degrees");
}

TEST(PelyxMapZoom, OffersStepsInsideTheRangeOnly) {
    const ui::ClosedRange range{150, 20'000'000};
    // The distance is how far the camera is, so zooming in makes it smaller. At either end of the
    // range that direction is off, while one unit inside it is on again.
    EXPECT_FALSE(PelyxMapZoom::canZoomIn(150, range));
    EXPECT_TRUE(PelyxMapZoom::canZoomIn(151, range));
    EXPECT_FALSE(PelyxMapZoom::canZoomOut(20'000'000, range));
    EXPECT_TRUE(PelyxMapZoom::canZoomOut(151, range));
    // An unknown distance offers neither direction.
    EXPECT_FALSE(PelyxMapZoom::canZoomIn(nan, range));
    EXPECT_FALSE(PelyxMapZoom::canZoomOut(nan, range));
}

TEST(PelyxMapZoom, StepsByTheFactorWithinTheRange) {
    using Direction = PelyxMapZoom::Direction;
    const ui::ClosedRange range{150, 20'000'000};
    struct Case {
        Direction direction;
        double distance, factor, result;
    };
    // Results are held within the range: 200 / 2 = 100 becomes 150, and 15,000,000 * 2 becomes
    // 20,000,000. A distance that is not a number, zero or negative starts from the farthest one,
    // so zooming in gives 10,000,000. A factor of 1 or less, or one that is not a number, is
    // replaced by 2, so 1000 still becomes 500; otherwise such a step would stand still or go the
    // wrong way.
    const Case cases[] = {
        {Direction::in, 1000, 2, 500},       {Direction::out, 1000, 2, 2000},
        {Direction::in, 200, 2, 150},        {Direction::out, 15'000'000, 2, 20'000'000},
        {Direction::in, nan, 2, 10'000'000}, {Direction::in, 0, 2, 10'000'000},
        {Direction::in, -5, 2, 10'000'000},  {Direction::in, 1000, 1, 500},
        {Direction::in, 1000, 0.5, 500},     {Direction::in, 1000, nan, 500},
        {Direction::in, 3000, 3, 1000},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PelyxMapZoom::distanceAfter(c.direction, c.distance, c.factor, range), c.result)
            << c.distance << " by " << c.factor;
}

TEST(PelyxMapPanelLayout, DockedHeightsKeepTheirMargins) {
    using enum PelyxMapPanelDetent;
    struct Case {
        double container, margin, peek, half, full;
    };
    // Peek is 96, or less where the container minus both margins is smaller: 100 - 16 = 84, and 10
    // - 16 stops at 0. Half is 0.55 of the container, so 800 gives 440, and full leaves 40 free,
    // so 800 gives 760. Neither goes below peek: at 150 half would be 82.5 and is raised to 96.
    const Case cases[] = {{800, 8, 96, 440, 760}, {150, 8, 96, 96, 110}, {100, 8, 84, 84, 84},
                          {10, 8, 0, 0, 0},       {112, 8, 96, 96, 96},  {400, 8, 96, 220, 360}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PelyxMapPanelLayout::dockedHeight(peek, c.container, c.margin), c.peek) << c.container;
        EXPECT_DOUBLE_EQ(PelyxMapPanelLayout::dockedHeight(half, c.container, c.margin), c.half) << c.container;
        EXPECT_DOUBLE_EQ(PelyxMapPanelLayout::dockedHeight(full, c.container, c.margin), c.full) << c.container;
    }
}

TEST(PelyxMapPanelLayout, SideWidthStaysWithinItsBoundsAndTheContainer) {
    // The width is 0.34 of the container, held between 280 and 380: 900 gives 306, 600 would give
    // 204 and is raised to 280, and 1500 would give 510 and is cut to 380. The container less both
    // margins wins over the lower bound, so 300 gives 300 - 32 = 268, and 20 gives 0.
    const std::pair<double, double> cases[] = {{1000, 340}, {600, 280}, {1500, 380}, {300, 268},
                                               {20, 0},     {700, 280}, {900, 306}};
    for (const auto& [container, width] : cases)
        EXPECT_NEAR(PelyxMapPanelLayout::sideWidth(container, 16), width, 1e-9) << container;
}

TEST(PelyxMapPanelLayout, ChoosesFormsAndMovesBetweenDetents) {
    using enum PelyxMapPanelDetent;
    // Named so that the bare bool argument can be read in the calls below.
    constexpr bool isCompactWidth = true;
    constexpr bool isRegularWidth = false;
    // On macOS a compact width still gets the side panel, whereas iOS and iPadOS change to the
    // sheet.
    EXPECT_EQ(PelyxMapPanelLayout::form(isCompactWidth, PelyxPlatform::macOS), PelyxMapPanelForm::side);
    EXPECT_EQ(PelyxMapPanelLayout::form(isCompactWidth, PelyxPlatform::iOS), PelyxMapPanelForm::sheet);
    EXPECT_EQ(PelyxMapPanelLayout::form(isCompactWidth, PelyxPlatform::iPadOS), PelyxMapPanelForm::sheet);
    EXPECT_EQ(PelyxMapPanelLayout::form(isRegularWidth, PelyxPlatform::iOS), PelyxMapPanelForm::side);
    // Toggling opens only as far as half and closes from either open detent, so it never leads to
    // full.
    EXPECT_EQ(PelyxMapPanelLayout::toggled(peek), half);
    EXPECT_EQ(PelyxMapPanelLayout::toggled(half), peek);
    EXPECT_EQ(PelyxMapPanelLayout::toggled(full), peek);
    EXPECT_TRUE(PelyxMapPanelLayout::isMapInteractive(peek));
    EXPECT_TRUE(PelyxMapPanelLayout::isMapInteractive(half));
    EXPECT_FALSE(PelyxMapPanelLayout::isMapInteractive(full));
    struct Case {
        PelyxMapPanelDetent from;
        double translation;
        PelyxMapPanelDetent to;
    };
    // A negative translation is a drag upward. The threshold of 36 is inclusive, so -36 moves and
    // -35.9 does not. However long the drag, it moves one detent: -500 from peek ends at half, not
    // full. Drags past either end, and translations that are not finite, leave the detent alone.
    const Case drags[] = {{peek, -35.9, peek}, {peek, -36, half}, {full, 36, half},
                          {half, 400, peek},   {full, -36, full}, {peek, 36, peek},
                          {peek, -500, half},  {half, nan, half}, {half, -inf, half}};
    for (const Case& c : drags)
        EXPECT_EQ(PelyxMapPanelLayout::detentAfter(c.from, c.translation, 36), c.to) << c.translation;
    // With a threshold of 0, a translation of 0 reaches it in both directions, so this settles
    // which one wins.
    EXPECT_EQ(PelyxMapPanelLayout::detentAfter(half, 0, 0), peek);  // no drag at all counts as down
}

TEST(PelyxMapPanelDetent, ReadsExactlyItsRawValues) {
    EXPECT_EQ(fromRawValue<PelyxMapPanelDetent>("half"), PelyxMapPanelDetent::half);
    // Matching is exact, including case, so a stored value that differs gives no detent instead of
    // a near guess.
    for (const char* other : {"Half", "", "medium"})
        EXPECT_FALSE(fromRawValue<PelyxMapPanelDetent>(other).has_value()) << other;
    // Adding a detent fails here, a prompt to extend the layout tables above.
    EXPECT_EQ(allCases<PelyxMapPanelDetent>.size(), 3u);
}

TEST(PelyxLocationPresentation, PresentsEachState) {
    struct Case {
        PelyxLocationState state;
        const char* symbol;
        const char* label;
        bool enabled, emphasized, busy;
    };
    // Following alone is emphasized and locating alone is busy. The button test expects the same
    // symbols, labels, enabled and busy flags, so a change to a row belongs in both tables.
    const Case cases[] = {
        {PelyxLocationState::idle, "location", "Show My Location", true, false, false},
        {PelyxLocationState::locating, "location", "Locating…", true, false, true},
        {PelyxLocationState::following, "location.fill", "Following your location", true, true, false},
        {PelyxLocationState::denied, "location.slash", "Location access denied", true, false, false},
        {PelyxLocationState::unavailable, "location.slash", "Location unavailable", false, false, false},
    };
    for (const Case& c : cases) {
        const PelyxLocationPresentation look(c.state);
        EXPECT_EQ(look.symbolName, c.symbol);
        EXPECT_EQ(look.label(), c.label);
        EXPECT_EQ(look.isEnabled, c.enabled);
        EXPECT_EQ(look.isEmphasized, c.emphasized);
        EXPECT_EQ(look.isBusy, c.busy);
        // Going to the raw value and back must give the same state, which fails if two states
        // share a raw value.
        EXPECT_EQ(fromRawValue<PelyxLocationState>(rawValue(c.state)), c.state);
    }
    EXPECT_FALSE(fromRawValue<PelyxLocationState>("Denied").has_value());
}

TEST(PelyxMapPinFormatting, ShortensMarkersAndCapsClusters) {
    EXPECT_EQ(PelyxMapPinFormatting::markerText("  ok \n"), "ok");
    EXPECT_EQ(PelyxMapPinFormatting::markerText("Gare Rive Sud"), "Gare");
    // Trimming comes before the cut to four; the other way round the leading space would use up a
    // place and leave "Hôt". The count is in characters, not bytes, as ô takes two bytes in UTF-8.
    EXPECT_EQ(PelyxMapPinFormatting::markerText(" Hôtel "), "Hôte");
    // The family is several code points joined into one visible character. It counts as one and is
    // never split, which leaves room for three more.
    EXPECT_EQ(PelyxMapPinFormatting::markerText("👩‍👩‍👧🍕🍕🍕🍕"),
              "👩‍👩‍👧🍕🍕🍕");
    EXPECT_EQ(PelyxMapPinFormatting::markerText("   "), "");
    // A fixed locale, because the grouping in "1,500" depends on it.
    const fnd::Locale english("en_US");
    EXPECT_EQ(PelyxMapPinFormatting::clusterText(120, 99, english), "99+");
    // The limit itself is still shown as a number; the plus sign starts one above it.
    EXPECT_EQ(PelyxMapPinFormatting::clusterText(99, 99, english), "99");
    // A negative count shows as 0, and a limit below 1 is raised to 1, which is why 5 with a limit
    // of 0 gives "1+".
    EXPECT_EQ(PelyxMapPinFormatting::clusterText(-3, 99, english), "0");
    EXPECT_EQ(PelyxMapPinFormatting::clusterText(5, 0, english), "1+");
    EXPECT_EQ(PelyxMapPinFormatting::clusterText(1500, 5000, english), "1,500");
}

TEST(PelyxMapPinFormatting, LabelsPinsForAssistiveTechnologies) {
    using Content = PelyxMapPinContent;
    EXPECT_EQ(PelyxMapPinFormatting::accessibilityLabel(Content::symbol("leaf.fill"), " Parc "), "Parc");
    // Without a title a symbol pin has an empty label; the symbol's name is not read out in its
    // place.
    EXPECT_EQ(PelyxMapPinFormatting::accessibilityLabel(Content::symbol("leaf.fill"), std::nullopt), "");
    // A blank title counts as none, and the text is then read whole, not cut to four characters as
    // in the bubble.
    EXPECT_EQ(PelyxMapPinFormatting::accessibilityLabel(Content::text("Mid-range prices"), "  "), "Mid-range prices");
    // The limit of 9 does not touch the label, which reads the true 12 after the trimmed title.
    EXPECT_EQ(PelyxMapPinFormatting::accessibilityLabel(Content::cluster(12, 9), " Old harbour "),
              "Old harbour, Places: 12");
    EXPECT_EQ(PelyxMapPinFormatting::accessibilityLabel(Content::cluster(-2, 9), std::nullopt), "Places: 0");
}

TEST(PelyxMapPinShape, GrowsATailBelowTheBubble) {
    // The tail is 0.24 of the bubble's width but at least 5: 16 would give 3.84 and is raised.
    EXPECT_DOUBLE_EQ(PelyxMapPinLayout::tailHeight(16), 5);
    EXPECT_DOUBLE_EQ(PelyxMapPinLayout::tailHeight(32), 7.68);
    EXPECT_DOUBLE_EQ(PelyxMapPinLayout::tailHeight(41.6), 9.984);
    const ui::Rect rect(0, 0, 40, 50);
    // Without a tail: the capsule over the whole rectangle.
    for (const double tail : {0.0, -3.0}) EXPECT_EQ(PelyxMapPinShape::path(rect, tail).boundingRect(), rect);
    // A tail reaches below the body (its curve bulges past the rectangle's bottom a little).
    const ui::Path withTail = PelyxMapPinShape::path(rect, 10);
    // With a tail of 10 the body ends at 40, so both points lie at the tail's height: x = 20 is
    // inside it, while x = 2 is in the empty corner beside it.
    EXPECT_TRUE(withTail.contains({20, 44}));
    EXPECT_FALSE(withTail.contains({2, 44}));
    // A tail taller than half the rectangle is cut to half of it.
    EXPECT_EQ(PelyxMapPinShape::path(rect, 100), PelyxMapPinShape::path(rect, 25));
}

TEST(PelyxMapResult, ComparesAndHashesEveryField) {
    const PelyxMapResult a{"1", "Atelier Nord", "Café", "cup.and.saucer.fill", "120 m"};
    PelyxMapResult b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<PelyxMapResult>{}(a), std::hash<PelyxMapResult>{}(b));
    // Only one field changes, so the differences below can come from nothing else.
    b.detail = std::nullopt;
    EXPECT_NE(a, b);
    // Equal values must hash alike, but C++ does not promise that unequal ones differ, so this
    // holds for these two values and is no general rule.
    EXPECT_NE(std::hash<PelyxMapResult>{}(a), std::hash<PelyxMapResult>{}(b));
}

}  // namespace
