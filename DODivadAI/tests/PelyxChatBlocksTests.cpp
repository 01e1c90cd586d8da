/*
 * Checks how the raw text of a message is cut into paragraphs, quotes and code blocks, and how the
 * chat value types behave. The parser is driven by a table of cases, each with an input and the
 * exact list of blocks expected, followed by one large input. The tests after that cover roles,
 * message states and the message, whose text and state may change while its id stays.
 */
#include "DODivadAI/PelyxChatBlocks.h"

#include <ostream>

#include <gtest/gtest.h>

#include "DODivadAI/PelyxChatMessage.h"

// How a block shows in a failure message.
void PrintTo(const PelyxChatBlock& block, std::ostream* out) {
    // GoogleTest finds PrintTo through the namespace of the block type, so the function has to
    // stay outside the unnamed namespace below. The language is printed as nil when absent, which
    // tells it apart from an empty one.
    if (const auto* paragraph = block.asParagraph())
        *out << "paragraph(\"" << paragraph->text << "\")";
    else if (const auto* code = block.asCode())
        *out << "code(" << (code->language ? "\"" + *code->language + "\"" : "nil") << ", \"" << code->text << "\")";
    else if (const auto* quote = block.asQuote())
        *out << "quote(\"" << quote->text << "\")";
}

namespace {

using Blocks = std::vector<PelyxChatBlock>;

PelyxChatBlock paragraph(std::string text) { return PelyxChatBlock::paragraph(std::move(text)); }

PelyxChatBlock code(std::optional<std::string> language, std::string text) {
    return PelyxChatBlock::code(std::move(language), std::move(text));
}

PelyxChatBlock quote(std::string text) { return PelyxChatBlock::quote(std::move(text)); }

struct Case {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique in the table.
    const char* name;
    std::string text;
    Blocks expected;
};

class ChatBlockReading : public ::testing::TestWithParam<Case> {};

// Text is read line by line. Neighbouring plain lines form one paragraph, even across a blank
// line, and lose only the line feeds around them: "\n\na\n\n" gives "a", while three spaces stay
// as they are. Neighbouring quote lines join into one quote, each losing one marker and the spaces
// around it, so ">> a" keeps "> a".
TEST_P(ChatBlockReading, CutsTheTextIntoItsBlocks) {
    EXPECT_EQ(PelyxChatBlocks::parse(GetParam().text), GetParam().expected);
}

// Six characters more than the 24 that a language may have.
const std::string longWord(30, 'x');

// A fence may be indented, and what follows its three backticks is the language: a fourth backtick
// becomes the language itself, blanks alone mean none. Inside, lines are kept untouched, so "x"
// and a blank line before the closing fence give "x\n". Text after the closing fence is dropped,
// and a fence left open still yields its block. The language limit counts visible characters, not
// bytes: 23 letters and one multi-byte character fill all 24, and the "bbb" behind them is cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChatBlockReading,
    ::testing::Values(
        Case{"EmptyTextHasNoBlocks", "", {}}, Case{"LineFeedsOnlyHaveNoBlocks", "\n\n\n", {}},
        Case{"BlankLineDoesNotEndAParagraph", "a\n\nb", {paragraph("a\n\nb")}},
        Case{"ParagraphLosesSurroundingLineFeeds", "\n\na\n\n", {paragraph("a")}},
        Case{"SpacesAloneAreAParagraph", "   ", {paragraph("   ")}},
        Case{"ParagraphKeepsIndentation", "  indented", {paragraph("  indented")}},
        Case{"QuoteLinesJoinBetweenParagraphs",
             "para\n> q1\n>q2\npara2",
             {paragraph("para"), quote("q1\nq2"), paragraph("para2")}},
        Case{"QuoteMarkerAndSpacesAreRemoved", "   >   a", {quote("a")}},
        Case{"SecondQuoteMarkerStays", ">> a", {quote("> a")}}, Case{"LoneMarkerIsAnEmptyQuote", ">", {quote("")}},
        Case{"FencedCodeWithLanguage", "```swift\nlet a = 1\n```", {code("swift", "let a = 1")}},
        Case{"EmptyFencedBlock", "```\n```", {code(std::nullopt, "")}},
        Case{"LoneFenceIsAnEmptyBlock", "```", {code(std::nullopt, "")}},
        Case{"UnclosedFenceStillGivesItsBlock", "```swift\nlet a = 1", {code("swift", "let a = 1")}},
        Case{"LongLanguageIsCutTo24Characters", "```" + longWord, {code(std::string(24, 'x'), "")}},
        Case{"LanguageCountsUserPerceivedCharacters",
             "```" + std::string(23, 'a') + "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" + "bbb",
             {code(std::string(23, 'a') + "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "")}},
        Case{"LanguageKeepsAFlagWhole",
             "```\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 js",
             {code("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 js", "")}},
        Case{"BlankLanguageIsAbsent", "```   ", {code(std::nullopt, "")}},
        Case{"CodeKeepsIndentationAndQuoteMarkers", "```\n  > x\n\tend  \n```", {code(std::nullopt, "  > x\n\tend  ")}},
        Case{"BlankLineBeforeClosingFenceEndsTheCodeWithALineFeed", "```\nx\n\n```", {code(std::nullopt, "x\n")}},
        Case{"NoteOnClosingFenceIsDropped", "```\nx\n``` closing note", {code(std::nullopt, "x")}},
        Case{"IndentedFenceOpensABlock", "    ```python\nprint(1)\n```", {code("python", "print(1)")}},
        Case{"FourthBacktickStartsTheLanguage", "````\nx\n````", {code("`", "x")}},
        Case{"BlocksComeInSourceOrder",
             "text\n```js\nx\n```\nafter",
             {paragraph("text"), code("js", "x"), paragraph("after")}},
        Case{"FenceEndsAQuote", "> q\n```\nc\n```", {quote("q"), code(std::nullopt, "c")}},
        Case{"NoBreakSpaceIsTrimmedAroundAFence", "\xC2\xA0```sh\nls\n```", {code("sh", "ls")}},
        Case{"CarriageReturnIsNotWhiteSpaceForTheFence", "a\r\nb", {paragraph("a\r\nb")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChatBlockReading, ReadsAMegabyteInOnePass) {
    // Each repeat is 64 bytes and gives a paragraph, a quote and a code block. The loop stops
    // after 15,625 repeats at exactly 1,000,000 bytes.
    std::string text;
    while (text.size() < 1'000'000) text += "A line of an answer, with words.\n> a quoted line\n```\ncode()\n```\n";
    const Blocks blocks = PelyxChatBlocks::parse(text);
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front(), paragraph("A line of an answer, with words."));
    // A multiple of three shows that no repeat ran into the next and that the last line feed added
    // no block of its own.
    EXPECT_EQ(blocks.size() % 3, 0u);
}

TEST(ChatRole, ReadsExactlyItsFourRawValues) {
    // The match is exact: neither a capital letter nor a leading space is forgiven.
    EXPECT_EQ(fromRawValue<PelyxChatRole>("assistant"), PelyxChatRole::assistant);
    EXPECT_EQ(fromRawValue<PelyxChatRole>("User"), std::nullopt);
    EXPECT_EQ(fromRawValue<PelyxChatRole>(" user"), std::nullopt);
    EXPECT_EQ((std::vector(allCases<PelyxChatRole>.begin(), allCases<PelyxChatRole>.end())),
              (std::vector{PelyxChatRole::user, PelyxChatRole::assistant, PelyxChatRole::system, PelyxChatRole::tool}));
}

TEST(ChatRole, OnlyTheUserSitsAtTheTrailingEdgeAndEveryRoleHasItsCaption) {
    const std::vector<std::pair<PelyxChatRole, std::string>> captions{
        {PelyxChatRole::user, "pelyx.role.user"},
        {PelyxChatRole::assistant, "pelyx.role.assistant"},
        {PelyxChatRole::system, "pelyx.role.system"},
        {PelyxChatRole::tool, "pelyx.role.tool"}};
    for (const auto& [role, key] : captions) {
        EXPECT_EQ(rawValue(labelKey(role)), key);
        EXPECT_EQ(label(role), PelyxL10n::string(labelKey(role)));
        EXPECT_NE(label(role), key) << "the kit's table has a caption for " << key;
        // The user is the only role at the trailing edge; system and tool messages sit with the
        // assistant's.
        EXPECT_EQ(isTrailing(role), role == PelyxChatRole::user);
    }
}

TEST(ChatMessageState, FailuresAreEqualOnlyWithTheSameReason) {
    // A failure without a reason is not the same as one with an empty reason.
    EXPECT_NE(PelyxChatMessageState::failed(), PelyxChatMessageState::failed(""));
    EXPECT_EQ(PelyxChatMessageState::failed(), PelyxChatMessageState::failed());
    EXPECT_EQ(PelyxChatMessageState::failed("timeout"), PelyxChatMessageState::failed("timeout"));
    EXPECT_NE(PelyxChatMessageState::failed("timeout"), PelyxChatMessageState::failed("Timeout"));
    EXPECT_NE(PelyxChatMessageState::complete(), PelyxChatMessageState::streaming());
}

TEST(ChatMessage, GrowsWhileStreamingAndKeepsItsIdentity) {
    PelyxChatMessage message("m1", PelyxChatRole::assistant, "Occupancy", PelyxChatMessageState::streaming());
    // A copy taken before the changes, so that the comparison below sees the old text and state.
    const PelyxChatMessage before = message;
    message.text += " held at 94 %";
    message.state = PelyxChatMessageState::complete();
    EXPECT_EQ(message.id(), "m1");
    EXPECT_NE(message, before);
    // Built without a state and still equal, so a new message is complete unless told otherwise.
    EXPECT_EQ(message, PelyxChatMessage("m1", PelyxChatRole::assistant, "Occupancy held at 94 %"));
}

}  // namespace
