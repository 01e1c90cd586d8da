/*
 * Pins down the visible text and the spoken label that are made from a badge count. The text can
 * be absent, which means that the badge is hidden, and its digits are grouped by the locale passed
 * in. The label takes a count and a maximum and follows the same limits: negative counts become 0
 * and maximums below 1 become 1.
 */
#include "DODivadComponents/PelyxBadgeFormatter.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"

TEST(PelyxBadgeFormatterTests, TextFollowsTheCountRules) {
    const fnd::Locale english("en_US");
    struct Case {
        const char* name;
        std::int64_t count;
        std::int64_t maximum;
        bool showsZero;
        std::optional<std::string> expected;
    };
    // Limits are applied before comparing. With count 2 and maximum -10 the maximum is raised to
    // 1, and since 2 is more than 1 the text is "1+". A count equal to the maximum gets no plus
    // sign.
    const Case cases[] = {
        {"zero is hidden", 0, 99, false, std::nullopt},
        {"zero shown on request", 0, 99, true, "0"},
        {"negative hidden", -4, 99, false, std::nullopt},
        {"negative shown as zero", -4, 99, true, "0"},
        {"small count", 7, 99, false, "7"},
        {"at the maximum", 99, 99, false, "99"},
        {"above the maximum", 100, 99, false, "99+"},
        {"zero maximum counts as one", 1, 0, false, "1"},
        {"above a zero maximum", 2, 0, false, "1+"},
        {"above a negative maximum", 2, -10, false, "1+"},
        {"grouped thousands", 1234, 9999, false, "1,234"},
        {"grouped maximum", 12345, 9999, false, "9,999+"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PelyxBadgeFormatter::text(c.count, c.maximum, c.showsZero, english), c.expected) << c.name;
}

TEST(PelyxBadgeFormatterTests, TextUsesTheLocalesGrouping) {
    const fnd::Locale french("fr_FR");
    // The separator is read from the locale, since French groups digits with a special space that
    // is easy to mistype in a literal.
    std::string expected = "1";
    expected.append(french.groupingSeparator()).append("234");
    EXPECT_EQ(PelyxBadgeFormatter::text(1234, 9999, false, french), expected);
}

TEST(PelyxBadgeFormatterTests, AccessibilityLabelSaysTheCountOrMoreThanTheMaximum) {
    using PelyxL10n::Key;
    EXPECT_EQ(PelyxBadgeFormatter::accessibilityLabel(7, 99), PelyxL10n::format(Key::badgeCount, {7}));
    EXPECT_EQ(PelyxBadgeFormatter::accessibilityLabel(-4, 99), PelyxL10n::format(Key::badgeCount, {0}));
    EXPECT_EQ(PelyxBadgeFormatter::accessibilityLabel(100, 99), PelyxL10n::format(Key::badgeMoreThan, {99}));
    EXPECT_EQ(PelyxBadgeFormatter::accessibilityLabel(2, 0), PelyxL10n::format(Key::badgeMoreThan, {1}));
    // The checks above use the localized formats on both sides; this literal also fixes the
    // English wording.
    EXPECT_EQ(PelyxBadgeFormatter::accessibilityLabel(100, 99), "More than 99");
}
