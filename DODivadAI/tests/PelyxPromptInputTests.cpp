/*
 * Checks the text rules behind the prompt field as plain functions, without a host or any state.
 * They decide what Return does, whether a draft may be sent, which line range is used and where a
 * line break goes.
 */
#include "DODivadAI/PelyxPromptInput.h"

#include <gtest/gtest.h>

namespace {

using PelyxPromptInput::ReturnKeyAction;

TEST(PromptInput, ReturnKeyFollowsTheModifiersThenWhetherSendingIsAllowed) {
    struct Case {
        bool shift, option, canSend;
        ReturnKeyAction expected;
    };
    // A modifier wins over sending: with Shift and Option held and sending allowed, the result is
    // still a new line. Without modifiers, canSend picks between submit and ignore.
    for (const Case& c :
         {Case{true, false, false, ReturnKeyAction::insertNewline},
          Case{false, true, false, ReturnKeyAction::insertNewline},
          Case{true, true, true, ReturnKeyAction::insertNewline}, Case{false, false, true, ReturnKeyAction::submit},
          Case{false, false, false, ReturnKeyAction::ignore}})
        EXPECT_EQ(PelyxPromptInput::returnKeyAction(c.shift, c.option, c.canSend), c.expected)
            << "shift " << c.shift << " option " << c.option << " canSend " << c.canSend;
}

TEST(PromptInput, SendsOnlyAVisibleDraftWhenNotResponding) {
    constexpr bool isResponding = true;
    constexpr bool isIdle = false;
    EXPECT_FALSE(PelyxPromptInput::canSend("", isIdle));
    EXPECT_FALSE(PelyxPromptInput::canSend(" \t\n \u2003", isIdle));
    EXPECT_FALSE(PelyxPromptInput::canSend("Summarise", isResponding));
    EXPECT_TRUE(PelyxPromptInput::canSend("  a  ", isIdle));
    EXPECT_EQ(PelyxPromptInput::trimmed("  two  words \n"), "two  words");
}

TEST(PromptInput, SanitisesTheLineRange) {
    using Range = PelyxPromptInput::LineRange;
    EXPECT_EQ(PelyxPromptInput::sanitizedLineLimit({0, 0}), (Range{1, 1}));
    EXPECT_EQ(PelyxPromptInput::sanitizedLineLimit({-3, 4}), (Range{1, 4}));
    EXPECT_EQ(PelyxPromptInput::sanitizedLineLimit({5, 5}), (Range{5, 5}));
    EXPECT_EQ(PelyxPromptInput::sanitizedLineLimit({1, 6}), (Range{1, 6}));
    EXPECT_EQ(PelyxPromptInput::sanitizedLineLimit({0, 4}), (Range{1, 4}));
    // When the bounds are reversed the upper one is raised to the lower, so {3, 1} becomes {3, 3}.
    EXPECT_EQ(PelyxPromptInput::sanitizedLineLimit({3, 1}), (Range{3, 3}));
}

TEST(PromptInput, InsertsANewlineInPlaceOfTheSelection) {
    using Range = PelyxPromptInput::TextRange;
    struct Case {
        const char* what;
        std::string text;
        // Offsets into the text are in bytes, whereas `cursor` below counts user-perceived
        // characters.
        std::optional<Range> range;
        std::string expected;
        std::size_t cursor;
    };
    const std::string thumbs = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";
    // A range past the end is brought back to it, so {4, 6} in "ab" appends. `thumbs` is 8 bytes
    // but one character: a break after it puts the cursor at 2, and offset 3 falls inside it and
    // moves back to 0.
    const std::vector<Case> cases{
        {"no selection appends", "ab", std::nullopt, "ab\n", 3},
        {"a span is replaced", "abcd", Range{1, 3}, "a\nd", 2},
        {"an insertion point at the start", "ab", Range{0, 0}, "\nab", 1},
        {"a stale range past the end appends", "ab", Range{4, 6}, "ab\n", 3},
        {"the cursor counts user-perceived characters", thumbs + "x", Range{thumbs.size(), thumbs.size()},
         thumbs + "\nx", 2},
        {"an offset inside a character moves to its start", thumbs + "x", Range{3, 3}, "\n" + thumbs + "x", 1},
    };
    for (const Case& c : cases) {
        const auto result = PelyxPromptInput::insertingNewline(c.text, c.range);
        EXPECT_EQ(result.text, c.expected) << c.what;
        EXPECT_EQ(result.cursorOffset, c.cursor) << c.what;
    }
}

}  // namespace
