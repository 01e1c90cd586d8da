/*
 * Checks how sheet detents are cleaned up and how a sheet configuration turns them into the
 * platform's presentation detents. A detent is normalised by itself first; the configuration then
 * normalises its whole list, drops repeats and supplies a fallback. The remaining tests pin the
 * two presets and the rule that decides whether navigation chrome appears.
 */
#include "DODivadComponents/PelyxSheetConfiguration.h"

#include <limits>

#include <gtest/gtest.h>

namespace {
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
using Detent = PelyxSheetDetent;
}  // namespace

TEST(PelyxSheetDetentTests, NormalizingBringsPayloadsIntoRange) {
    struct Case {
        const char* name;
        Detent given;
        Detent expected;
    };
    const Case cases[] = {
        {"small fraction", Detent::fraction(0.05), Detent::fraction(0.1)},
        {"large fraction", Detent::fraction(1.5), Detent::fraction(1.0)},
        {"fraction in range", Detent::fraction(0.4), Detent::fraction(0.4)},
        {"fraction not a number", Detent::fraction(notANumber), Detent::large()},
        {"short height", Detent::height(20), Detent::height(44)},
        {"tall height", Detent::height(2000), Detent::height(2000)},
        {"infinite height", Detent::height(infinity), Detent::large()},
        {"medium", Detent::medium(), Detent::medium()},
    };
    for (const Case& c : cases) EXPECT_EQ(c.given.normalized(), c.expected) << c.name;
}

TEST(PelyxSheetDetentTests, EqualityComparesKindAndPayloadAsNumbers) {
    EXPECT_EQ(Detent::fraction(0.5), Detent::fraction(0.5));
    EXPECT_NE(Detent::fraction(0.5), Detent::height(0.5));
    EXPECT_NE(Detent::fraction(notANumber), Detent::fraction(notANumber));
    // 0.0 and -0.0 compare equal as numbers, so their hashes must match or an unordered container
    // could hold both.
    EXPECT_EQ(std::hash<Detent>{}(Detent::height(0.0)), std::hash<Detent>{}(Detent::height(-0.0)));
}

TEST(PelyxSheetConfigurationTests, PresentationDetentsAreNormalisedWithoutRepeats) {
    PelyxSheetConfiguration configuration;
    // With no detents given, the result falls back to large and is not an empty list.
    configuration.detents = {};
    EXPECT_EQ(configuration.presentationDetents(), std::vector{ui::PresentationDetent::large()});
    configuration.detents = {Detent::fraction(0.4), Detent::large()};
    EXPECT_EQ(configuration.presentationDetents(),
              (std::vector{ui::PresentationDetent::fraction(0.4), ui::PresentationDetent::large()}));
    // These four differ until normalised: 0.02 and 0.05 both become 0.1, and 10 becomes 44.
    // Repeats must therefore be dropped after normalising, which leaves two.
    configuration.detents = {Detent::fraction(0.02), Detent::fraction(0.05), Detent::height(10), Detent::height(44)};
    EXPECT_EQ(configuration.presentationDetents(),
              (std::vector{ui::PresentationDetent::fraction(0.1), ui::PresentationDetent::height(44)}));
}

TEST(PelyxSheetConfigurationTests, StandardIsEveryDefaultAndHalfAndFullDiffersOnlyInDetents) {
    EXPECT_EQ(PelyxSheetConfiguration::standard(), PelyxSheetConfiguration{});
    PelyxSheetConfiguration halfAndFull = PelyxSheetConfiguration::halfAndFull();
    EXPECT_EQ(halfAndFull.detents, (std::vector{Detent::medium(), Detent::large()}));
    // With the detents made the same, equality of the whole value shows that no other compared
    // field differs.
    halfAndFull.detents = PelyxSheetConfiguration::standard().detents;
    EXPECT_EQ(halfAndFull, PelyxSheetConfiguration::standard());
}

TEST(PelyxSheetConfigurationTests, NavigationChromeNeedsATitleOrACloseButton) {
    PelyxSheetConfiguration configuration;
    EXPECT_TRUE(configuration.usesNavigationChrome(false));
    configuration.showsCloseButton = false;
    EXPECT_FALSE(configuration.usesNavigationChrome(false));
    EXPECT_TRUE(configuration.usesNavigationChrome(true));
}
