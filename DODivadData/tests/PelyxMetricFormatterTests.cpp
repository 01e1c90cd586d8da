/*
 * Checks how a metric's number, change, trend and sparkline are turned into text, colours and
 * points. The calls that format numbers get an explicit locale, so the expected strings don't
 * depend on the machine's settings. Colour takes two steps: the sign and size of the change give a
 * trend, then the tone decides whether that trend reads as good, bad or neutral.
 */
#include "DODivadData/PelyxMetricFormatter.h"

#include <cmath>

#include <gtest/gtest.h>

#include "DataTestSupport.h"

TEST(PelyxMetricFormatterTests, ValuesAndChanges) {
    struct Case {
        double value;
        PelyxFractionDigits digits;
        const char* shown;
    };
    // Non-finite values give a dash whatever the digits. 1234.5 without decimals gives 1,234, so
    // this half is not rounded up. A lower bound of -3 acts like 0, and a lower bound of 2 wins
    // over an upper bound of 1, giving 1.50.
    for (const Case& c : {Case{NAN, {0, 2}, "\u2014"}, Case{-INFINITY, {3, 4}, "\u2014"}, Case{1234.5, {0, 0}, "1,234"},
                          Case{1234.5, {0, 2}, "1,234.5"}, Case{1234.5, {-3, 1}, "1,234.5"}, Case{1.5, {2, 1}, "1.50"}})
        EXPECT_EQ(PelyxMetricFormatter::value(c.value, c.digits, data_test::english), c.shown)
            << c.value << " with " << c.digits.lower << "..." << c.digits.upper;
    EXPECT_EQ(PelyxMetricFormatter::change(0.082, data_test::english), "8.2%");
    EXPECT_EQ(PelyxMetricFormatter::change(-0.11, data_test::english),
              PelyxMetricFormatter::change(0.11, data_test::english));
    EXPECT_EQ(PelyxMetricFormatter::change(0.123, fnd::Locale("fr_FR")), "12,3\u00A0%");
    EXPECT_EQ(PelyxMetricFormatter::change(NAN, data_test::english), std::nullopt);
}

TEST(PelyxMetricFormatterTests, TrendsToneAndColour) {
    // The limit itself still counts as flat: 0.0005 is flat, 0.00051 is up.
    EXPECT_EQ(PelyxMetricFormatter::trend(0.0005), PelyxTrend::flat);
    EXPECT_EQ(PelyxMetricFormatter::trend(0.00051), PelyxTrend::up);
    EXPECT_EQ(PelyxMetricFormatter::trend(-0.0006), PelyxTrend::down);
    EXPECT_EQ(PelyxMetricFormatter::badgeTone(PelyxTrend::down, PelyxMetricTone::negativeIsGood),
              PelyxBadgeTone::success);
    EXPECT_EQ(PelyxMetricFormatter::badgeTone(PelyxTrend::down, PelyxMetricTone::positiveIsGood),
              PelyxBadgeTone::critical);
    EXPECT_EQ(PelyxMetricFormatter::colorRole(PelyxTrend::up, PelyxMetricTone::neutral),
              PelyxColorToken::textSecondary);
    EXPECT_EQ(PelyxMetricFormatter::colorRole(PelyxTrend::flat, PelyxMetricTone::positiveIsGood),
              PelyxColorToken::textSecondary);
    EXPECT_EQ(PelyxMetricFormatter::colorRole(PelyxTrend::up, PelyxMetricTone::negativeIsGood),
              PelyxColorToken::destructive);
}

TEST(PelyxMetricFormatterTests, SparklinePointsAndSpokenChange) {
    // NAN is dropped before x is spread, so 3 and 5 land at x 0 and 1, with y scaled between the
    // lowest and highest value kept.
    const auto two = PelyxMetricFormatter::sparklinePoints({3, NAN, 5});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], (ui::Point{0, 0}));
    EXPECT_EQ(two[1], (ui::Point{1, 1}));
    // Equal values leave no range to divide by, so they sit at mid-height.
    const auto level = PelyxMetricFormatter::sparklinePoints({7, 7, 7});
    ASSERT_EQ(level.size(), 3u);
    EXPECT_EQ(level[1], (ui::Point{0.5, 0.5}));
    EXPECT_TRUE(PelyxMetricFormatter::sparklinePoints({4}).empty());
    EXPECT_EQ(PelyxMetricFormatter::accessibilityDescription(0.082, "vs last week", data_test::english),
              "Up 8.2%, vs last week");
    EXPECT_EQ(PelyxMetricFormatter::accessibilityDescription(0.0003, "", data_test::english), "Steady");
    // The language picks the words and the locale the number: French text, yet "20%" without the
    // French space.
    EXPECT_EQ(PelyxMetricFormatter::accessibilityDescription(-0.2, std::nullopt, data_test::english, "fr"),
              "En baisse 20%");
}
