/*
 * Checks Markdown parsing by comparing the attributed runs and plain characters that come back for
 * a given source text. Three syntax modes are exercised: inline-only with whitespace kept,
 * inline-only with whitespace collapsed, and full syntax with block tags. The run helper builds
 * expected runs and inlineRuns produces actual ones, so most inline checks are plain vector
 * comparisons. Characters are compared where wording matters and runs where styling matters.
 */
#include "Platform/Foundation/Markdown.h"

#include <gtest/gtest.h>

namespace {

using fnd::AttributedRun;
using fnd::InlinePresentation;
using fnd::MarkdownSyntax;

// Builds an expected run whose last field is empty, so it suits inline results and not runs that
// carry a block tag.
AttributedRun run(std::string text, InlinePresentation presentation = InlinePresentation::none,
                  std::optional<std::string> link = std::nullopt) {
    return AttributedRun{std::move(text), presentation, std::move(link), std::nullopt};
}

// Returns a copy of the runs, because the parsed text they come from is a temporary that ends with
// this statement.
std::vector<AttributedRun> inlineRuns(const std::string& markdown) {
    return fnd::parseMarkdown(markdown, MarkdownSyntax::inlineOnlyPreservingWhitespace).runs();
}

TEST(MarkdownTests, InlineSyntaxBecomesAttributes) {
    EXPECT_EQ(inlineRuns("Use **bold**, *italic* and `code`."),
              (std::vector<AttributedRun>{run("Use "), run("bold", InlinePresentation::stronglyEmphasized), run(", "),
                                          run("italic", InlinePresentation::emphasized), run(" and "),
                                          run("code", InlinePresentation::code), run(".")}));
    // An angle-bracket link has no separate label, so its text and its destination are the same
    // string.
    EXPECT_EQ(inlineRuns("See [the guide](https://example.com/guide) or <https://x.org>"),
              (std::vector<AttributedRun>{
                  run("See "), run("the guide", InlinePresentation::none, "https://example.com/guide"), run(" or "),
                  run("https://x.org", InlinePresentation::none, "https://x.org")}));
    // Nested emphasis gives one run with both flags set, not two runs.
    EXPECT_EQ(inlineRuns("***both***"),
              (std::vector<AttributedRun>{
                  run("both", InlinePresentation::emphasized | InlinePresentation::stronglyEmphasized)}));
    // C++ consumes one level of backslashes, so the parser sees \*literal\*. The escaped stars
    // stay as text, the entity is decoded and the HTML tags are kept. Nothing here is styled, so
    // the first run holds the whole text.
    EXPECT_EQ(inlineRuns("a \\*literal\\* &amp; <b>raw</b>").front().text, "a *literal* & <b>raw</b>");
}

TEST(MarkdownTests, InlineModesKeepBlockSyntaxAsText) {
    // Each entry would be block syntax, or would vanish as a definition, in ordinary Markdown. The
    // inline mode must return it character for character, including the indentation and inner line
    // breaks.
    const char* texts[] = {"# Not a heading",
                           "> not a quote",
                           "- not a list",
                           "1. not a list",
                           "    not code",
                           "~~~\nnot a fence\n~~~",
                           "---",
                           "***",
                           "[label]: /not-a-definition",
                           "<div>html</div>",
                           "+ plus",
                           "= equals",
                           "* star item",
                           "Title\n====="};
    for (const char* text : texts) {
        EXPECT_EQ(fnd::parseMarkdown(text, MarkdownSyntax::inlineOnlyPreservingWhitespace).characters(), text) << text;
    }
}

TEST(MarkdownTests, PreservingWhitespaceKeepsEveryLineBreakAndSpace) {
    std::string text = "  first line  \nsecond\tline\n\n  *third*  ";
    auto parsed = fnd::parseMarkdown(text, MarkdownSyntax::inlineOnlyPreservingWhitespace);
    EXPECT_EQ(parsed.characters(), "  first line  \nsecond\tline\n\n  third  ");
    // Run 0 is everything before the stars, run 1 is the emphasized word and the two trailing
    // spaces follow it.
    EXPECT_EQ(parsed.runs()[1], run("third", InlinePresentation::emphasized));
    // Line breaks never vanish into link destinations or reference definitions.
    for (const char* lines : {"[de](\n\nhttp://x)", "[\n]:v]9", "[a]\n: /b"}) {
        EXPECT_EQ(fnd::parseMarkdown(lines, MarkdownSyntax::inlineOnlyPreservingWhitespace).characters(), lines);
    }
    // Backtick runs read as a code span, even across lines, never as a fenced block.
    EXPECT_EQ(inlineRuns("```\ncode\n```"), std::vector<AttributedRun>{run("\ncode\n", InlinePresentation::code)});
}

TEST(MarkdownTests, InlineOnlyCollapsesLineBreaks) {
    // Outer spaces are dropped, and a line break with its indentation, or even a blank line,
    // becomes one space. The styled word is therefore run 1, between "one " and " three".
    auto parsed = fnd::parseMarkdown("  one\n  **two**\n\nthree  ", MarkdownSyntax::inlineOnly);
    EXPECT_EQ(parsed.characters(), "one two three");
    EXPECT_EQ(parsed.runs()[1], run("two", InlinePresentation::stronglyEmphasized));
}

TEST(MarkdownTests, FullSyntaxTagsBlocks) {
    auto parsed =
        fnd::parseMarkdown("# Title\n\nSome *text*.\n\n3. three\n4. four\n\n```\ncode\n```", MarkdownSyntax::full);
    // Block markers and fences disappear, and neighbouring blocks are joined by one line break
    // whatever the number of blank lines between them.
    EXPECT_EQ(parsed.characters(), "Title\nSome text.\nthree\nfour\ncode");
    const auto& runs = parsed.runs();
    // Stops the test here if there is no block, since the next lines dereference the optional.
    ASSERT_TRUE(runs.front().block.has_value());
    EXPECT_EQ(runs.front().block->kind, fnd::BlockIntent::Kind::heading);
    EXPECT_EQ(runs.front().block->level, 1);
    // Finds the first run whose text matches exactly and returns it by value; both returns must
    // deduce the same type.
    auto find = [&](const std::string& text) {
        for (const auto& r : runs) {
            if (r.text == text) return r;
        }
        return AttributedRun{};
    };
    EXPECT_EQ(find("three").block->kind, fnd::BlockIntent::Kind::listItem);
    // The ordinal is the number written in the source: the list starts at 3, so its first item is
    // 3 and not 1.
    EXPECT_EQ(find("three").block->ordinal, 3);
    EXPECT_EQ(find("four").block->ordinal, 4);
    EXPECT_EQ(find("code").presentation, InlinePresentation::code);
    EXPECT_EQ(find("code").block->kind, fnd::BlockIntent::Kind::codeBlock);
}

TEST(MarkdownTests, BadInputFallsBackToPlainText) {
    // One invalid byte turns off styling for the whole text: the byte becomes U+FFFD and the stars
    // remain as characters.
    EXPECT_EQ(fnd::parseMarkdown("bad \xFF *bytes*").runs(), (std::vector<AttributedRun>{run("bad \uFFFD *bytes*")}));
    // Empty input gives no runs at all, not one empty run.
    EXPECT_EQ(fnd::parseMarkdown("").runs().size(), 0u);
    // Unbalanced and deeply nested syntax still gives text back.
    std::string nested(2000, '[');
    EXPECT_EQ(fnd::parseMarkdown(nested).characters(), nested);
    EXPECT_EQ(fnd::parseMarkdown("**unclosed `tick").characters(), "**unclosed `tick");
}

}  // namespace
