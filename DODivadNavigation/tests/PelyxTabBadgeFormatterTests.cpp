/*
 * Checks how a tab badge becomes display text and when two badges count as equal. The formatter
 * takes an optional badge and a locale and gives back no value when there is nothing to show, so
 * the table compares optionals and not empty strings.
 */
#include "DODivadNavigation/PelyxTabBadgeFormatter.h"

#include <gtest/gtest.h>

namespace {

TEST(PelyxTabBadgeFormatterTests, ShowsPositiveCountsGroupedAndTrimmedTexts) {
    const fnd::Locale english("en_US");
    const fnd::Locale french("fr_FR");
    struct Case {
        const char* name;
        std::optional<PelyxTabBadge> badge;
        // Refers to the locales declared above, which must outlive the table.
        const fnd::Locale& locale;
        std::optional<std::string> expected;
    };
    // Counts below 1 and texts that are blank after trimming give no value. Large counts are
    // written in full with the locale's separator: 4500 in French has U+202F, a narrow no-break
    // space, between 4 and 500.
    const std::vector<Case> cases{
        {"no badge", std::nullopt, english, std::nullopt},
        {"zero", PelyxTabBadge::count(0), english, std::nullopt},
        {"negative", PelyxTabBadge::count(-3), english, std::nullopt},
        {"one", PelyxTabBadge::count(1), english, "1"},
        {"thousands", PelyxTabBadge::count(1000), english, "1,000"},
        {"no cap", PelyxTabBadge::count(1234567), english, "1,234,567"},
        {"French grouping", PelyxTabBadge::count(4500), french, "4\u202f500"},
        {"spaces only", PelyxTabBadge::text("   "), english, std::nullopt},
        {"empty", PelyxTabBadge::text(""), english, std::nullopt},
        {"spaces around", PelyxTabBadge::text("  New \n"), english, "New"},
    };
    for (const Case& c : cases) EXPECT_EQ(PelyxTabBadgeFormatter::text(c.badge, c.locale), c.expected) << c.name;
}

TEST(PelyxTabBadgeTests, BadgesAreEqualOnlyForTheSameKindAndPayload) {
    EXPECT_EQ(PelyxTabBadge::count(3), PelyxTabBadge::count(3));
    EXPECT_NE(PelyxTabBadge::count(3), PelyxTabBadge::count(4));
    // The number 3 and the text "3" would look the same on screen but stay different badges.
    EXPECT_NE(PelyxTabBadge::count(3), PelyxTabBadge::text("3"));
    // Equal badges need equal hashes to work as keys in unordered containers.
    EXPECT_EQ(std::hash<PelyxTabBadge>{}(PelyxTabBadge::text("a")),
              std::hash<PelyxTabBadge>{}(PelyxTabBadge::text("a")));
}

}  // namespace
