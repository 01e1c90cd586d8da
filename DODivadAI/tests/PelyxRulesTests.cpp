/*
 * Checks the rules behind chat bubbles and activity indicators by calling them with plain values,
 * without building a view. The bubble tests cover width limits, failure text and when copying is
 * offered; the activity tests cover label cleaning, which changes are announced and how kinds
 * compare and hash. Expected fallback texts come from PelyxL10n instead of being spelled out, so
 * the tests follow whatever the lookup returns. The tests share no state and can run in any order.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "DODivadAI/PelyxActivityAnnouncement.h"
#include "DODivadAI/PelyxActivityKind.h"
#include "DODivadAI/PelyxChatBubbleMetrics.h"
#include "DODivadCore/PelyxL10n.h"

namespace {

TEST(ChatBubbleMetrics, ClampsTheWidthFraction) {
    EXPECT_EQ(PelyxChatBubbleMetrics::clampedFraction(0.2), 0.4);
    EXPECT_EQ(PelyxChatBubbleMetrics::clampedFraction(1.5), 1.0);
    EXPECT_EQ(PelyxChatBubbleMetrics::clampedFraction(0.4), 0.4);
    // NaN compares false with both ends of the range, so it needs a result of its own: 0.8 rather
    // than 0.4 or 1.0.
    EXPECT_EQ(PelyxChatBubbleMetrics::clampedFraction(std::nan("")), 0.8);
}

TEST(ChatBubbleMetrics, MaximumWidthIsAWholeShareOfAUsableContainer) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(PelyxChatBubbleMetrics::maxWidth(500, 0.8), 400);
    // 333 * 0.8 is 266.4, and the expected width drops the fraction.
    EXPECT_EQ(PelyxChatBubbleMetrics::maxWidth(333, 0.8), 266);
    // An unusable container gives a width of 0, so neither a negative nor a non-finite width
    // reaches layout.
    for (double container : {0.0, -20.0, infinity, std::nan("")})
        EXPECT_EQ(PelyxChatBubbleMetrics::maxWidth(container, 0.8), 0) << container;
}

TEST(ChatBubbleMetrics, FailureTextFallsBackToTheErrorTitle) {
    const std::string title = PelyxL10n::string(PelyxL10n::Key::errorTitle);
    EXPECT_EQ(PelyxChatBubbleMetrics::failureText(std::nullopt), title);
    EXPECT_EQ(PelyxChatBubbleMetrics::failureText("   "), title);
    EXPECT_EQ(PelyxChatBubbleMetrics::failureText("  Timed out\n"), "Timed out");
}

TEST(ChatBubbleMetrics, CopyIsOfferedByRoleStateAndText) {
    struct Case {
        PelyxChatRole role;
        std::string text;
        PelyxChatMessageState state;
        bool canCopy, showsButton;
    };
    // The streaming row separates the two answers: text still arriving may be copied, but the
    // button is held back. In the last row a single space counts as copyable text, although
    // failureText treats blank text as missing.
    const std::vector<Case> cases{
        {PelyxChatRole::assistant, "Hi", PelyxChatMessageState::complete(), true, true},
        {PelyxChatRole::user, "Hi", PelyxChatMessageState::complete(), true, false},
        {PelyxChatRole::assistant, "Hi", PelyxChatMessageState::streaming(), true, false},
        {PelyxChatRole::assistant, "", PelyxChatMessageState::complete(), false, false},
        {PelyxChatRole::tool, " ", PelyxChatMessageState::failed(), true, true},
    };
    for (const Case& c : cases) {
        const PelyxChatMessage message("m", c.role, c.text, c.state);
        EXPECT_EQ(PelyxChatBubbleMetrics::canCopy(message), c.canCopy) << rawValue(c.role) << " '" << c.text << "'";
        EXPECT_EQ(PelyxChatBubbleMetrics::showsCopyButton(message), c.showsButton)
            << rawValue(c.role) << " '" << c.text << "'";
    }
}

TEST(ActivityAnnouncement, ResolvesBlankLabelsToTheWorkingText) {
    const std::string working = PelyxL10n::string(PelyxL10n::Key::working);
    EXPECT_EQ(PelyxActivityAnnouncement::resolvedLabel(std::nullopt), working);
    EXPECT_EQ(PelyxActivityAnnouncement::resolvedLabel(""), working);
    EXPECT_EQ(PelyxActivityAnnouncement::resolvedLabel(" \n "), working);
    EXPECT_EQ(PelyxActivityAnnouncement::resolvedLabel(" Reading the notes "), "Reading the notes");
}

TEST(ActivityAnnouncement, AnnouncesOnlyWhatChangesTheShownText) {
    // No label and a blank one both resolve to the working text, so the shown text does not
    // change.
    EXPECT_FALSE(PelyxActivityAnnouncement::shouldAnnounce(std::nullopt, " "));
    EXPECT_FALSE(PelyxActivityAnnouncement::shouldAnnounce("Reading", "Reading "));
    EXPECT_TRUE(PelyxActivityAnnouncement::shouldAnnounce("Reading", "Writing"));
    EXPECT_TRUE(PelyxActivityAnnouncement::shouldAnnounce(std::nullopt, "Writing"));
    EXPECT_EQ(PelyxActivityAnnouncement::attributed(" Writing "),
              (PelyxAnnouncement{"Writing", ui::AnnouncementPriority::low}));
}

TEST(ActivityKind, NamesItsSymbolAndComparesCustomSymbols) {
    std::vector<std::string> symbols;
    for (const PelyxActivityKind& kind : PelyxActivityKind::standard()) symbols.emplace_back(kind.symbolName());
    // Comparing whole vectors fixes the order of the standard kinds as well as their symbols.
    EXPECT_EQ(symbols, (std::vector<std::string>{"sparkles", "magnifyingglass", "doc.text.magnifyingglass",
                                                 "pencil.line", "hourglass"}));
    EXPECT_EQ(PelyxActivityKind::custom("no.such.symbol").symbolName(), "no.such.symbol");
    EXPECT_EQ(PelyxActivityKind::custom("a"), PelyxActivityKind::custom("a"));
    EXPECT_NE(PelyxActivityKind::custom("a"), PelyxActivityKind::custom("b"));
    EXPECT_NE(PelyxActivityKind::thinking, PelyxActivityKind::searching);
    // Equal kinds must hash alike to work as keys in unordered containers. Unequal kinds are not
    // checked, because hash collisions are allowed.
    EXPECT_EQ(std::hash<PelyxActivityKind>{}(PelyxActivityKind::custom("a")),
              std::hash<PelyxActivityKind>{}(PelyxActivityKind::custom("a")));
}

}  // namespace
