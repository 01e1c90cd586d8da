// Text through the fixed-metrics engine: wrapping, limits, truncation, shrinking, alignment.

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

// The lines of the text laid out in `width` (13 pt: 6.5 points a character).
std::vector<std::string> lines(ui::View text, double width) {
    // The host is as wide as the text may become, so the wrapping depends on this one number.
    ui::TestHost host(text.frame({.maxWidth = width}), {.size = {width, 400}});
    const auto texts = host.displayList().all<ui::display::DrawText>();
    std::vector<std::string> result;
    // When nothing is drawn the result is an empty list, which a caller can compare like any
    // other.
    if (texts.empty()) return result;
    // Joins the runs of each line, so a line in several styles still comes back as one string.
    // Only the first drawn text is read.
    for (const auto& line : texts.front()->layout->lines) {
        std::string text;
        for (const auto& run : line.runs) text += run.text;
        result.push_back(text);
    }
    return result;
}

using Lines = std::vector<std::string>;

TEST(TextLayoutTests, WrapsAtSpacesAndBreaksLongWords) {
    // At 50 points seven characters fit (45.5 points), which is exactly "one two"; the space at
    // the break belongs to neither line.
    EXPECT_EQ(lines(ui::Text("one two three"), 50), (Lines{"one two", "three"}));
    // Six characters fit in 40 points, and with no space to break at, the word is split after the
    // sixth.
    EXPECT_EQ(lines(ui::Text("abcdefghij"), 40), (Lines{"abcdef", "ghij"}));
    EXPECT_EQ(lines(ui::Text("line\nbreak"), 200), (Lines{"line", "break"}));
}

TEST(TextLayoutTests, LineLimitsAndTruncationModes) {
    const char* text = "abcdefghijklmnop";  // 16 characters, 104 points
    struct Case {
        ui::TruncationMode mode;
        const char* expected;
    };
    // Eight characters fit in 55 points and the ellipsis takes one of them, leaving seven letters.
    // In the middle mode the odd letter goes to the front: four before the ellipsis, three after.
    for (const Case& c :
         {Case{ui::TruncationMode::tail, "abcdefg\u2026"}, Case{ui::TruncationMode::head, "\u2026jklmnop"},
          Case{ui::TruncationMode::middle, "abcd\u2026nop"}}) {
        EXPECT_EQ(lines(ui::Text(text).lineLimit(1).truncationMode(c.mode), 55), (Lines{c.expected})) << c.expected;
    }
    // Only the last permitted line is truncated, and the space before the ellipsis is dropped.
    EXPECT_EQ(lines(ui::Text("one two three four").lineLimit(2), 50), (Lines{"one two", "three\u2026"}));
}

TEST(TextLayoutTests, ShrinksBeforeTruncating) {
    // Ten characters need 65 points. Fitting them into 50 takes a scale of about 0.77, which is
    // above the 0.5 floor, so nothing has to be cut off.
    ui::TestHost host(ui::Text("abcdefghij").lineLimit(1).minimumScaleFactor(0.5).frame({.maxWidth = 50}),
                      {.size = {50, 100}});
    const auto layout = host.displayList().all<ui::display::DrawText>().front()->layout;
    EXPECT_FALSE(layout->isTruncated);
    EXPECT_LE(layout->size.width, 50);
    EXPECT_LT(layout->appliedScale, 1);
}

TEST(TextLayoutTests, ReservedLinesKeepTheirHeight) {
    ui::TestHost host(ui::Text("short").lineLimit(3, true).accessibilityIdentifier("t"), {.size = {200, 200}});
    // One line of text still takes the height of three lines of 15.6 points, because the limit is
    // given with its second argument true.
    EXPECT_DOUBLE_EQ(host.find(ui::byId("t")).frame().height(), 3 * 15.6);
}

TEST(TextLayoutTests, AlignmentFollowsTheDirection) {
    for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
        ui::TestHost host(ui::Text("aaaa aa").frame(30, std::nullopt),
                          {.size = {30, 100}, .environment = [direction](ui::EnvironmentValues& e) {
                               e.set<ui::LayoutDirectionKey>(direction);
                           }});
        const auto layout = host.displayList().all<ui::display::DrawText>().front()->layout;
        ASSERT_EQ(layout->lines.size(), 2u);
        // The short line hugs the leading edge: the left in left-to-right, the right otherwise.
        const double shortLineX = layout->lines[1].frame.x();
        // The lines are 26 and 13 points wide, so right to left the short one starts at 26 - 13 =
        // 13. The offset is measured within the widest line, not the 30-point frame.
        EXPECT_DOUBLE_EQ(shortLineX, direction == ui::LayoutDirection::leftToRight ? 0 : 13);
    }
}

TEST(TextContentTests, StylesConcatenateAndMarkdownBecomesRuns) {
    ui::TestHost host(ui::VStack(
        {(ui::Text("Total: ").bold() + ui::Text("3").foregroundColor(ui::Color::red)).accessibilityIdentifier("t"),
         ui::Text::markdown("Use **bold** and `code`").accessibilityIdentifier("m")}));
    const auto texts = host.displayList().all<ui::display::DrawText>();
    ASSERT_EQ(texts.size(), 2u);
    const auto& total = texts[0]->layout->request.runs;
    // Joining two texts gives one drawn text with a run for each part, and each run keeps its own
    // style.
    ASSERT_EQ(total.size(), 2u);
    EXPECT_EQ(total[0].font.weight, 700);
    EXPECT_EQ(total[1].color, ui::Color::red.resolve(ui::ColorScheme::light));
    const auto& markdown = texts[1]->layout->request.runs;
    // The runs are "Use ", "bold", " and " and "code"; the markup characters are not part of them.
    ASSERT_EQ(markdown.size(), 4u);
    EXPECT_EQ(markdown[1].text, "bold");
    EXPECT_EQ(markdown[1].font.weight, 700);
    EXPECT_EQ(markdown[3].font.design, ui::FontDesign::monospaced);
    EXPECT_EQ(host.find(ui::byId("m")).text(), "Use bold and code");
}

TEST(TextContentTests, TextCaseUsesTheLocale) {
    ui::TestHost host(ui::Text("istanbul").textCase(ui::TextCase::uppercase).accessibilityIdentifier("t"),
                      {.environment = [](ui::EnvironmentValues& e) { e.set<ui::LocaleKey>(fnd::Locale("tr_TR")); }});
    // In Turkish the capital of "i" keeps its dot (U+0130), which a conversion that ignores the
    // locale would lose.
    EXPECT_EQ(host.find(ui::byId("t")).text(), "\u0130STANBUL");
}

}  // namespace
