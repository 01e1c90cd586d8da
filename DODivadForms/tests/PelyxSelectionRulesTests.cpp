/*
 * Checks the rules behind pickers, segmented controls, toggles and search suggestions as plain
 * function calls, with no view hosted. The platform is passed in as an argument, so the touch
 * results can be checked on the desktop too. Raw names are matched exactly: a wrong case or an
 * unknown name gives an empty optional instead of a default.
 */
#include <gtest/gtest.h>

#include "DODivadForms/PelyxPickerPresentation.h"
#include "DODivadForms/PelyxSearchSuggestion.h"
#include "DODivadForms/PelyxSegmentedLayout.h"
#include "DODivadForms/PelyxToggleAppearance.h"

TEST(PelyxPickerPresentationTests, TheDesktopShowsWheelsAsMenusAndInlineOptionsAsRadioButtons) {
    using P = PelyxPickerPresentation;
    using R = PelyxPickerResolvedPresentation;
    EXPECT_EQ(resolved(P::menu, PelyxPlatform::macOS), R::menu);
    EXPECT_EQ(resolved(P::wheel, PelyxPlatform::macOS), R::menu);
    EXPECT_EQ(resolved(P::inline_, PelyxPlatform::macOS), R::radioGroup);
    EXPECT_EQ(resolved(P::wheel, PelyxPlatform::iOS), R::wheel);
    EXPECT_EQ(resolved(P::inline_, PelyxPlatform::iPadOS), R::inline_);
    // A radio group is only ever a result of resolving, so its name is refused as a requested
    // presentation and accepted as a resolved one.
    EXPECT_EQ(fromRawValue<P>("radioGroup"), std::nullopt);
    EXPECT_EQ(fromRawValue<R>("radioGroup"), R::radioGroup);
    // The underscore exists because inline is a C++ keyword; the raw name doesn't carry it.
    EXPECT_EQ(fromRawValue<P>("inline"), P::inline_);
}

TEST(PelyxSegmentedLayoutTests, FallsBackToAMenuForTooFewOrTooManyOptionsOrLargeText) {
    using Presentation = PelyxSegmentedLayout::Presentation;
    struct Case {
        int count;
        bool isAccessibilitySize;
        int maximum;
        Presentation presentation;
    };
    // With a maximum of 5, counts from 2 to 5 give segments, while 1 and 6 give a menu.
    // Accessibility text sizes win over a fitting count, and a maximum of 0 leaves no count that
    // passes. The width is not an argument, hence a result that still depends on whether the
    // segments fit.
    const Case cases[] = {
        {1, false, 5, Presentation::menu},
        {2, false, 5, Presentation::segmentedIfFits},
        {5, false, 5, Presentation::segmentedIfFits},
        {6, false, 5, Presentation::menu},
        {3, true, 5, Presentation::menu},
        {2, false, 0, Presentation::menu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PelyxSegmentedLayout::presentation(c.count, c.isAccessibilitySize, c.maximum), c.presentation)
            << c.count << " options, maximum " << c.maximum;
    }
    EXPECT_EQ(fromRawValue<Presentation>("Menu"), std::nullopt);
}

TEST(PelyxToggleAppearanceTests, CheckboxesBecomeSwitchesOnTouchPlatformsOnly) {
    EXPECT_EQ(resolved(PelyxToggleAppearance::checkbox, PelyxPlatform::macOS), PelyxToggleAppearance::checkbox);
    EXPECT_EQ(resolved(PelyxToggleAppearance::checkbox, PelyxPlatform::iOS), PelyxToggleAppearance::switch_);
    // Only the checkbox is replaced on touch; automatic comes back unresolved.
    EXPECT_EQ(resolved(PelyxToggleAppearance::automatic, PelyxPlatform::iOS), PelyxToggleAppearance::automatic);
    EXPECT_EQ(fromRawValue<PelyxToggleAppearance>("switch"), PelyxToggleAppearance::switch_);
    EXPECT_EQ(fromRawValue<PelyxToggleAppearance>("Switch"), std::nullopt);
}

TEST(PelyxSearchSuggestionTests, MatchesFoldedTitlesInOrderUpToTheLimit) {
    const std::vector<PelyxSearchSuggestion> all{
        PelyxSearchSuggestion("Café crème", "cup.and.saucer"), PelyxSearchSuggestion("Thé vert", "leaf"),
        PelyxSearchSuggestion("CAFE NOIR"), PelyxSearchSuggestion("Chocolat", std::nullopt, "choc", "hot chocolate")};
    const auto titles = [](const std::vector<PelyxSearchSuggestion>& found) {
        std::vector<std::string> result;
        for (const auto& suggestion : found) result.push_back(suggestion.title);
        return result;
    };
    // Case and accents are ignored, so "cafe" finds both "Café crème" and "CAFE NOIR", and the
    // matches keep the order of the list.
    EXPECT_EQ(titles(PelyxSearchSuggestion::matching("cafe", all, 5)),
              (std::vector<std::string>{"Café crème", "CAFE NOIR"}));
    // Full-width letters and outer spaces fold away too. Two titles match, and the limit of 1
    // keeps the first.
    EXPECT_EQ(titles(PelyxSearchSuggestion::matching("  ＣＡＦÉ ", all, 1)), (std::vector<std::string>{"Café crème"}));
    // A query of spaces counts as no query: every suggestion matches and the limit takes the first
    // two.
    EXPECT_EQ(titles(PelyxSearchSuggestion::matching("   ", all, 2)),
              (std::vector<std::string>{"Café crème", "Thé vert"}));
    EXPECT_TRUE(PelyxSearchSuggestion::matching("", all, 0).empty());
    EXPECT_TRUE(PelyxSearchSuggestion::matching("hot", all, 5).empty()) << "only titles are compared";

    // Without an explicit id or completion both fall back to the title; the fourth suggestion sets
    // its own.
    EXPECT_EQ(all[1].id, "Thé vert");
    EXPECT_EQ(all[1].completion, "Thé vert");
    EXPECT_EQ(all[3].id, "choc");
    EXPECT_EQ(all[3].completion, "hot chocolate");
    // Title, id and completion agree here, so the missing symbol alone makes the two unequal.
    EXPECT_NE(all[0], PelyxSearchSuggestion("Café crème"));
}
