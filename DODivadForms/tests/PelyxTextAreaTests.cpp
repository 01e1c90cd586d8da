/*
 * Types and pastes into hosted text areas and checks the bound text, the counter, the placeholder
 * and the height. The limit applies to the whole text after a change, so what is cut is the end of
 * the text, wherever the new characters went in. The counter is found by its exact text, so a
 * lookup such as "30/30" checks the count and the limit together.
 */
#include "DODivadForms/PelyxTextArea.h"

#include <gtest/gtest.h>

#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/Owned.h"
#include "FormsTestSupport.h"
#include "Platform/UI/Color.h"

using kit_test::Owned;

TEST(PelyxTextAreaTests, APasteIsCutToTheLimitAndTheCounterTurnsToWarning) {
    Owned<std::string> notes("");
    auto host = kit_test::host(PelyxTextArea(ui::Text("Notes"), notes.binding(), {.limit = 30}));
    EXPECT_TRUE(host->find(ui::byText("0/30")).exists());
    // The colour is kept from the empty state, to be compared once the limit is reached.
    const ui::ResolvedColor calm = host->find(ui::byText("0/30")).foregroundColor();
    // The paste is 15 characters over the limit; the first 30 are kept, so it is neither refused
    // nor taken whole.
    host->fakePasteboard().setString(std::string(45, 'n'));
    host->find(ui::byLabel("Notes")).focus();
    host->pressKey(ui::KeyEquivalent{'v'}, ui::EventModifiers::command);
    EXPECT_EQ(notes.get(), std::string(30, 'n'));
    ui::TestElement counter = host->find(ui::byText("30/30"));
    ASSERT_TRUE(counter.exists());
    EXPECT_NE(counter.foregroundColor(), calm);
    host->typeText("x");
    EXPECT_EQ(notes.get(), std::string(30, 'n')) << "typing past the limit is undone";
}

TEST(PelyxTextAreaTests, ACounterWithoutLimitCountsAndAZeroLimitEmptiesEveryChange) {
    Owned<std::string> notes("héllo 👋");
    auto counting = kit_test::host(PelyxTextArea(ui::Text("Notes"), notes.binding(), {.showsCounter = true}));
    // Five letters, a space and an emoji make 7: the counter counts characters, not the larger
    // number of UTF-8 bytes.
    EXPECT_TRUE(counting->find(ui::byText("7")).exists());

    Owned<std::string> none("");
    auto zero = kit_test::host(PelyxTextArea(ui::Text("Notes"), none.binding(), {.limit = 0}));
    zero->find(ui::byLabel("Notes")).typeText("a");
    EXPECT_EQ(none.get(), "");
    EXPECT_TRUE(zero->find(ui::byText("0/0")).exists());

    // The text starts over the limit. The "g" goes in at the front and makes "gabcdef", of which
    // the first three characters stay.
    Owned<std::string> hidden("abcdef");
    auto silent =
        kit_test::host(PelyxTextArea(ui::Text("Notes"), hidden.binding(), {.limit = 3, .showsCounter = false}));
    silent->find(ui::byLabel("Notes")).typeText("g");
    EXPECT_EQ(hidden.get(), "gab") << "typed at the click, then cut to the limit without a counter";
    EXPECT_FALSE(silent->find(ui::byText("3/3")).exists());
}

TEST(PelyxTextAreaTests, ThePlaceholderIsSpokenUntilTypingAndTheHeightGrowsWithText) {
    Owned<std::string> notes("");
    auto host = kit_test::host(PelyxTextArea(ui::Text("Notes"), notes.binding(), {.placeholder = "Anything else?"}));
    EXPECT_TRUE(host->find(ui::byText("Anything else?")).exists());
    // While the field is empty, accessibility reports the placeholder as its value, so the hint is
    // not lost to a screen reader.
    EXPECT_EQ(host->find(ui::byLabel("Notes")).value(), "Anything else?");
    host->find(ui::byLabel("Notes")).typeText("Hi");
    EXPECT_FALSE(host->find(ui::byText("Anything else?")).exists());
    EXPECT_EQ(host->find(ui::byLabel("Notes")).value(), "Hi");

    const double standard = host->find(ui::byLabel("Notes")).frame().height();
    // Both hosts hold the same "Hi", so the extra height comes from the larger text size and not
    // from more lines.
    auto large = kit_test::host(PelyxTextArea(ui::Text("Notes"), notes.binding()),
                                {.textSize = ui::DynamicTypeSize::accessibility3, .windowSize = {420, 500}});
    EXPECT_GT(large->find(ui::byLabel("Notes")).frame().height(), standard);
}
