/*
 * Renders the thinking indicator in a test host and checks what it shows, announces, animates and
 * exposes to accessibility. Each test builds its own host from an indicator value, sometimes with
 * conditions such as reduced motion or a narrow window, and then queries it by text, label or
 * symbol. A changed indicator reaches the host through setRootView followed by update, and
 * animation is observed by drawing before and after advance.
 */
#include "DODivadAI/PelyxThinkingIndicator.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "Platform/UI/Testing/SymbolTesting.h"

using kit_test::Conditions;

namespace {

std::string working() { return PelyxL10n::string(PelyxL10n::Key::working); }

// The host's announcements pile up over a test, so callers compare the whole history, not just the
// latest text.
std::vector<std::string> spoken(const ui::TestHost& host) {
    std::vector<std::string> texts;
    for (const ui::Announcement& announcement : host.announcements()) texts.push_back(announcement.text);
    return texts;
}

TEST(ThinkingIndicator, ShowsTheWorkingTextForAMissingOrBlankLabel) {
    for (const std::optional<std::string>& label :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("   ")}) {
        auto host = kit_test::host(PelyxThinkingIndicator{.label = label});
        EXPECT_TRUE(host->find(ui::byText(working())).exists()) << "'" << label.value_or("(none)") << "'";
    }
}

TEST(ThinkingIndicator, ShowsTheSymbolOfItsKind) {
    auto custom = kit_test::host(PelyxThinkingIndicator{.kind = PelyxActivityKind::custom("arrow.down.circle")});
    EXPECT_TRUE(custom->find(ui::bySymbol("arrow.down.circle")).exists());
    auto reading = kit_test::host(
        PelyxThinkingIndicator{.kind = PelyxActivityKind::reading, .style = PelyxThinkingIndicatorStyle::plain});
    EXPECT_TRUE(reading->find(ui::bySymbol("doc.text.magnifyingglass")).exists());
    EXPECT_FALSE(reading->find(ui::bySymbol("ellipsis")).exists()) << "the plain style has no ellipsis";
}

TEST(ThinkingIndicator, AnnouncesOnlyLabelChangesThatChangeTheShownText) {
    PelyxThinkingIndicator indicator{.label = "Reading the notes"};
    auto host = kit_test::host(indicator);
    EXPECT_TRUE(host->announcements().empty()) << "appearing announces nothing";

    // The lambda changes the one captured indicator. Leaving out the kind sets it back to
    // thinking, so a call after the searching one changes the kind as well as the label.
    const auto show = [&](std::optional<std::string> label, PelyxActivityKind kind = PelyxActivityKind::thinking) {
        indicator.label = std::move(label);
        indicator.kind = std::move(kind);
        host->setRootView(indicator);
        host->update();
    };
    // The trailing space is trimmed away, and the next call changes just the kind; neither alters
    // the shown text.
    show("Reading the notes ");
    show("Reading the notes", PelyxActivityKind::searching);
    EXPECT_TRUE(host->announcements().empty());
    show(" Writing the digest ");
    // A fatal check, because back() on an empty list below would be undefined behaviour.
    ASSERT_EQ(spoken(*host), std::vector<std::string>{"Writing the digest"});
    EXPECT_EQ(host->announcements().back().priority, ui::AnnouncementPriority::low);
    // Removing the label brings back the working text, which differs from the digest text and is
    // therefore announced.
    show(std::nullopt);
    EXPECT_EQ(spoken(*host), (std::vector<std::string>{"Writing the digest", working()}));
    show("  ");
    EXPECT_EQ(host->announcements().size(), 2u) << "from nothing to blank shows the same text";
}

TEST(ThinkingIndicator, StaysQuietWhenAskedTo) {
    PelyxThinkingIndicator indicator{.label = "Reading", .announcesChanges = false};
    auto host = kit_test::host(indicator);
    // This change would be announced by default, so the silence checked below comes from
    // announcesChanges.
    indicator.label = "Writing";
    host->setRootView(indicator);
    host->update();
    EXPECT_TRUE(host->announcements().empty());
}

TEST(ThinkingIndicator, ItsSymbolsMoveUnlessMotionIsReducedInBothStyles) {
    struct Case {
        PelyxThinkingIndicatorStyle style;
        Conditions conditions;
        bool animates;
    };
    // Each style appears once moving and once still. The still rows use different switches,
    // reduceMotion and systemReducesMotion, so either one has to stop the motion by itself.
    for (const Case& c :
         {Case{PelyxThinkingIndicatorStyle::chip, {}, true}, Case{PelyxThinkingIndicatorStyle::plain, {}, true},
          Case{PelyxThinkingIndicatorStyle::chip, {.reduceMotion = true}, false},
          Case{PelyxThinkingIndicatorStyle::plain, {.systemReducesMotion = true}, false}}) {
        auto host = kit_test::host(PelyxThinkingIndicator{.style = c.style}, c.conditions);
        const std::string activity(PelyxActivityKind::thinking.symbolName());
        const bool isChip = c.style == PelyxThinkingIndicatorStyle::chip;
        // Both drawings must be taken before time advances, as they are the baseline for the
        // comparisons. A symbol that is not shown gives an empty string.
        const std::string activityBefore = ui::drawnSymbol(*host, activity);
        const std::string ellipsisBefore = ui::drawnSymbol(*host, "ellipsis");
        EXPECT_EQ(ellipsisBefore.empty(), !isChip) << "only the chip has the ellipsis";
        // The sample must not fall where a cycle is back at its starting look, or a moving symbol
        // would seem still.
        host->advance(std::chrono::milliseconds(450));
        EXPECT_EQ(ui::drawnSymbol(*host, activity) != activityBefore, c.animates) << rawValue(c.style);
        // In the plain style both drawings are empty and so compare equal, which matches the
        // expected false.
        EXPECT_EQ(ui::drawnSymbol(*host, "ellipsis") != ellipsisBefore, c.animates && isChip) << rawValue(c.style);
        EXPECT_EQ(host->window().nextFrameDeadline().has_value(), c.animates) << "a still indicator asks for no frames";
    }
}

TEST(ThinkingIndicator, IsOneElementThatUpdatesFrequently) {
    auto host = kit_test::host(PelyxThinkingIndicator{.label = "Comparing the two options"});
    const auto element = host->find(ui::byLabel("Comparing the two options"));
    EXPECT_TRUE(element.traits().contains(ui::AccessibilityTraits::updatesFrequently));
}

TEST(ThinkingIndicator, TheChipWrapsALongLabelToTwoLinesAndThePlainLabelDoesNot) {
    const std::string longLabel =
        "Comparing the two facade options line by line, with the maintenance costs of each over ten years";
    // The narrow window forces the long label to wrap in both styles, so their heights can be
    // compared.
    Conditions narrow{.windowSize = {220, 400}};
    auto chip = kit_test::host(PelyxThinkingIndicator{.label = longLabel}, narrow);
    auto plain =
        kit_test::host(PelyxThinkingIndicator{.label = longLabel, .style = PelyxThinkingIndicatorStyle::plain}, narrow);
    const double chipHeight = chip->find(ui::byText(longLabel)).frame().height();
    const double plainHeight = plain->find(ui::byText(longLabel)).frame().height();
    // With equal line heights, three lines against two give a ratio of 1.5; the factor 1.4 leaves
    // some room below that.
    EXPECT_GT(plainHeight, chipHeight * 1.4) << "the plain label takes every line it needs";
}

}  // namespace
