// The documentation pages: finding them in the bundle and reading their blocks.

#include "PelyxStudioKit/Documentation/StudioDocs.h"

#include <gtest/gtest.h>

namespace {

using Blocks = std::vector<MarkdownBlock>;
using Rows = std::vector<std::vector<std::string>>;

// One input text and the blocks it must give, in order. The name becomes the last part of the
// test's name, so it has to be unique in the table and made of letters, digits and underscores
// only.
struct ParseCase {
    const char* name;
    std::string text;
    Blocks expected;
};

// The cases fix the choices that are easy to change by accident. Heading levels stop at 4, so
// seven number signs give level 4. A line holding only a space separates paragraphs just as an
// empty one does. A fence must start in the first column; unclosed, it takes the remaining lines
// as code, but as the very last line it gives no block, while an opening and a closing fence with
// nothing between give empty code. In tables, "| 1 || 3 |" keeps its empty middle cell and reads
// as "1", "", "3".
const ParseCase parseCases[] = {
    {"EmptyTextGivesNoBlock", "", {}},
    {"TextWithoutLineFeedIsOneParagraph", "Just words", {MarkdownBlock::paragraph("Just words")}},
    {"ConsecutiveLinesJoinWithSingleSpaces", "  one\ntwo  \n\tthree", {MarkdownBlock::paragraph("one two three")}},
    {"BlankLineSeparatesParagraphs", "one\n \ntwo", {MarkdownBlock::paragraph("one"), MarkdownBlock::paragraph("two")}},
    {"CarriageReturnStaysPartOfItsLine", "one\r\ntwo", {MarkdownBlock::paragraph("one\r two")}},
    {"SevenNumberSignsGiveLevelFour", "####### Deep", {MarkdownBlock::heading(4, "Deep")}},
    {"NumberSignDirectlyBeforeAWordIsAHeading", "#Title", {MarkdownBlock::heading(1, "Title")}},
    {"HeadingEndsAParagraph",
     "text\n## Usage\nmore",
     {MarkdownBlock::paragraph("text"), MarkdownBlock::heading(2, "Usage"), MarkdownBlock::paragraph("more")}},
    {"BulletAfterAParagraphLineEndsIt",
     "Intro\n- one\n* two\nAfter",
     {MarkdownBlock::paragraph("Intro"), MarkdownBlock::bullets({"one", "two"}), MarkdownBlock::paragraph("After")}},
    {"ItemKeepsItsInnerSpaces", "-   spaced", {MarkdownBlock::bullets({"  spaced"})}},
    {"HyphenWithoutSpaceAndNumberedLinesAreText", "-word\n1. first", {MarkdownBlock::paragraph("-word 1. first")}},
    {"FenceKeepsLinesVerbatimAndIgnoresTheLanguage",
     "```swift\n  let a = 1\n# not a heading\n```",
     {MarkdownBlock::code("  let a = 1\n# not a heading")}},
    {"IndentedFenceIsNotAFence", "  ```\ntext", {MarkdownBlock::paragraph("``` text")}},
    {"EmptyFenceGivesEmptyCode", "```\n```", {MarkdownBlock::code("")}},
    {"UnclosedFenceKeepsTheRestAsCode",
     "para\n```\na\n\nb",
     {MarkdownBlock::paragraph("para"), MarkdownBlock::code("a\n\nb")}},
    {"FenceAsTheLastLineOpensNoBlock", "para\n```", {MarkdownBlock::paragraph("para")}},
    {"TableWithHeaderSeparatorAndRow",
     "| Name | Type |\n|:---|---:|\n| `title` | String |",
     {MarkdownBlock::table({"Name", "Type"}, Rows{{"`title`", "String"}})}},
    {"HeaderAndSeparatorOnlyGiveATableWithoutRows", "| A | B |\n| --- | --- |", {MarkdownBlock::table({"A", "B"}, {})}},
    {"OnlySeparatorRowsGiveNoTable", "| --- |\n|   |", {}},
    {"EmptyInnerCellsAreKept", "| A | | C |\n| 1 || 3 |", {MarkdownBlock::table({"A", "", "C"}, Rows{{"1", "", "3"}})}},
    {"RowWithoutOuterPipesKeepsItsCells", "| A | B\n| 1 | 2", {MarkdownBlock::table({"A", "B"}, Rows{{"1", "2"}})}},
    {"PipeInsideALineIsText", "a | b", {MarkdownBlock::paragraph("a | b")}},
    {"TextAfterATableStartsAParagraph",
     "| A |\n| 1 |\nafter",
     {MarkdownBlock::table({"A"}, Rows{{"1"}}), MarkdownBlock::paragraph("after")}},
};

class StudioDocsParseTests : public ::testing::TestWithParam<ParseCase> {};

// Compares the whole list, so an extra, missing or reordered block fails as well as a wrong text.
TEST_P(StudioDocsParseTests, ReadsTheBlocks) { EXPECT_EQ(StudioDocs::parse(GetParam().text), GetParam().expected); }

// The generator copies the table into the suite, and the lambda names each instance after its
// case, so a failure shows the case's name instead of an index.
INSTANTIATE_TEST_SUITE_P(Cases, StudioDocsParseTests, ::testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StudioDocsTests, FindsTheBundledPageOfAComponentAndNoneForAnUnknownOne) {
    const auto page = StudioDocs::markdown("pelyx-button");
    // Stops the test here when the page is absent, since the next line dereferences it. The check
    // for blocks below protects front() in the same way.
    ASSERT_TRUE(page.has_value());
    const Blocks blocks = StudioDocs::parse(*page);
    ASSERT_FALSE(blocks.empty());
    // Ties the page to its component: a page found under the wrong id would open with another
    // title.
    EXPECT_EQ(blocks.front(), MarkdownBlock::heading(1, "PelyxButton"));
    EXPECT_FALSE(StudioDocs::markdown("pelyx-no-such-component").has_value());
}

}  // namespace
