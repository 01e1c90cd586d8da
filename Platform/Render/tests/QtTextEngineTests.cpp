/*
 * Checks text layout done with real fonts, first on the engine directly and then through an editor
 * and views in a test host. The engine tests build a request, lay it out, and compare the lines,
 * carets, click offsets and selection rectangles of that layout with each other or with the same
 * text laid out alone. Few pixel positions are written down, because glyph widths depend on the
 * installed fonts; expected values come from further layouts, ratios and small tolerances. Offsets
 * are UTF-8 byte offsets throughout. The editor tests feed in keys, clicks and drags, then read
 * the bound text and selection and the display list to see whether input and drawing agree.
 */
#include "Platform/Render/QtTextEngine.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Unicode.h"
#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/Controls/TextEditor.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// Makes one 16-point run per string, so a test gets several runs by passing several strings. The
// strings are taken by value so that they can be moved into the runs. Without a width nothing
// wraps, and only line breaks start new lines.
ui::TextLayoutRequest requestOf(std::vector<std::string> texts, std::optional<double> width = std::nullopt) {
    ui::TextLayoutRequest request;
    for (std::string& text : texts) {
        request.runs.push_back({.text = std::move(text), .font = ui::ResolvedFont{.pointSize = 16}});
    }
    request.width = width;
    return request;
}

class QtTextEngineTest : public ::testing::Test {
protected:
    std::shared_ptr<ui::TextEngine> engine = render::sharedTextEngine();
};

TEST_F(QtTextEngineTest, ReportsRunsAndCaretsInUtf8ByteOffsets) {
    // "é" takes two bytes, the clef four (a surrogate pair in Qt's UTF-16).
    const auto layout = engine->layout(requestOf({"a\u00E9", "\U0001D11Eb"}));
    ASSERT_EQ(layout->lines.size(), 1u);
    const auto& runs = layout->lines[0].runs;
    // Stops the test here if the count is wrong, since the lines below index both runs.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "a\u00E9");
    EXPECT_EQ(runs[0].sourceStart, 0u);
    EXPECT_EQ(runs[0].sourceEnd, 3u);
    EXPECT_EQ(runs[1].runIndex, 1u);
    EXPECT_EQ(runs[1].sourceStart, 3u);
    // Source offsets run on across the runs: the first covers bytes 0 to 3 (1 + 2), the second 3
    // to 8 (4 + 1).
    EXPECT_EQ(runs[1].sourceEnd, 8u);
    EXPECT_LT(runs[0].x + runs[0].width, runs[1].x + 0.5);
    // Starts below zero so that a first caret at x = 0 still counts as further right.
    double previous = -1;
    // These are all the character boundaries of the eight bytes. Offsets 2 and 4 to 6 are left out
    // because they fall inside the two-byte and four-byte characters.
    for (const std::size_t offset : {0u, 1u, 3u, 7u, 8u}) {
        SCOPED_TRACE(offset);
        const ui::Rect caret = engine->caretRect(*layout, offset);
        EXPECT_GT(caret.x(), previous);
        EXPECT_NEAR(caret.height(), layout->size.height, 0.5);
        EXPECT_EQ(engine->offsetAt(*layout, {caret.x() + 0.2, caret.midY()}), offset) << "a click at a caret finds it";
        previous = caret.x();
    }
    // Clicks outside the text clamp to its ends instead of failing.
    EXPECT_EQ(engine->offsetAt(*layout, {-50, 0}), 0u);
    EXPECT_EQ(engine->offsetAt(*layout, {500, 0}), 8u);
}

TEST_F(QtTextEngineTest, MeasuresRealGlyphWidthsWrapsAndTruncates) {
    const auto narrow = engine->layout(requestOf({"iiii"}));
    const auto wide = engine->layout(requestOf({"MMMM"}));
    // A proportional font is needed for this to hold: with equal advances both strings would be
    // equally wide.
    EXPECT_LT(narrow->size.width * 2, wide->size.width);
    EXPECT_EQ(engine->layout(requestOf({"iiii"})), narrow) << "equal requests share one layout";

    const auto wrapped = engine->layout(requestOf({"Glass panels blur what lies beneath them"}, 120));
    EXPECT_GT(wrapped->lineCount(), 2);
    EXPECT_LE(wrapped->size.width, 120.01);
    EXPECT_FALSE(wrapped->isTruncated);
    EXPECT_GT(wrapped->lastBaseline, wrapped->firstBaseline);

    auto limited = requestOf({"Glass panels blur what lies beneath them"}, 120);
    limited.lineLimit = 1;
    const auto truncated = engine->layout(limited);
    EXPECT_TRUE(truncated->isTruncated);
    ASSERT_EQ(truncated->lineCount(), 1);
    EXPECT_NE(truncated->lines[0].runs.back().text.find("\u2026"), std::string::npos) << "an ellipsis ends the line";

    // The line limit of 1 set above still applies, so text that is too wide can only shrink or be
    // cut. At 0.8 of its natural width it needs a scale of about 0.8, which is above the minimum
    // of 0.5, so shrinking is enough and no ellipsis appears. The bounds 0.7 and 0.85 leave room
    // for widths that don't scale exactly.
    limited.minimumScaleFactor = 0.5;
    limited.width = wide->size.width * 0.8;
    limited.runs = requestOf({"MMMM"}).runs;
    const auto shrunk = engine->layout(limited);
    EXPECT_FALSE(shrunk->isTruncated);
    EXPECT_LT(shrunk->appliedScale, 0.85);
    EXPECT_GT(shrunk->appliedScale, 0.7);
}

// The byte offsets between the grapheme clusters of `text`, its ends included.
std::vector<std::size_t> boundariesOf(const std::string& text) {
    std::vector<std::size_t> boundaries{0};
    for (const std::string& cluster : fnd::graphemes(text)) boundaries.push_back(boundaries.back() + cluster.size());
    return boundaries;
}

// An offset where two lines meet belongs to the later one: with "first line\n" covering 0 to 11,
// offset 10 is on the first line and 11 on the second. The end of the text lies before no line's
// end, so it falls through to the last line. The layout must have at least one line.
const ui::TextLine& lineHolding(const ui::TextLayout& layout, std::size_t offset) {
    for (const ui::TextLine& line : layout.lines)
        if (offset < line.sourceEnd) return line;
    return layout.lines.back();
}

// Where the line's own text ends: before the spaces and the line break that close it.
std::size_t contentEndOf(const std::string& text, const ui::TextLine& line) {
    // Stops at the line's start, so a blank line holding only "\n" comes out empty. In "one\n" the
    // end moves from 4 to 3.
    std::size_t end = line.sourceEnd;
    while (end > line.sourceStart && (text[end - 1] == ' ' || text[end - 1] == '\n')) --end;
    return end;
}

// One text with the line count it should give. The name becomes the suffix of the test's name, so
// it has to be a valid identifier part.
struct MultiLineCase {
    const char* name;
    std::string text;
    std::optional<double> width;
    int lines;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class QtTextEngineLinesTest : public QtTextEngineTest, public ::testing::WithParamInterface<MultiLineCase> {};

TEST_P(QtTextEngineLinesTest, CaretsAndClicksMatchTheGlyphsOnEveryLine) {
    const MultiLineCase& given = GetParam();
    const auto layout = engine->layout(requestOf({given.text}, given.width));
    ASSERT_EQ(layout->lineCount(), given.lines);
    // Together with the check that each line starts where the previous one ended, these two show
    // that the lines cover the text without gaps or overlaps.
    EXPECT_EQ(layout->lines.front().sourceStart, 0u);
    EXPECT_EQ(layout->lines.back().sourceEnd, given.text.size());
    for (std::size_t index = 0; index < layout->lines.size(); ++index) {
        const ui::TextLine& line = layout->lines[index];
        SCOPED_TRACE("line " + std::to_string(index + 1));
        if (index > 0) EXPECT_EQ(line.sourceStart, layout->lines[index - 1].sourceEnd) << "lines follow each other";
        std::string shown;
        for (const ui::TextLineRun& run : line.runs) shown += run.text;
        // The runs keep the spaces and the line break that close a line, so their text equals the
        // full source range.
        EXPECT_EQ(shown, given.text.substr(line.sourceStart, line.sourceEnd - line.sourceStart));

        // Each caret of the line stands where the same text shaped alone puts it.
        const std::size_t contentEnd = contentEndOf(given.text, line);
        // The closing break is left off, as it would add a second line to the layout made below. A
        // blank line gives an empty string, whose single boundary 0 is still compared.
        const std::string own = given.text.substr(line.sourceStart, contentEnd - line.sourceStart);
        const auto alone = engine->layout(requestOf({own}));
        for (const std::size_t boundary : boundariesOf(own)) {
            const std::size_t offset = line.sourceStart + boundary;
            SCOPED_TRACE("offset " + std::to_string(offset));
            const ui::Rect caret = engine->caretRect(*layout, offset);
            EXPECT_NEAR(caret.midY(), line.frame.midY(), 0.5);
            // Both positions are taken relative to their own line's frame, so it doesn't matter
            // where each layout places its line.
            EXPECT_NEAR(caret.x() - line.frame.x(),
                        engine->caretRect(*alone, boundary).x() - alone->lines.front().frame.x(), 0.5);
        }
    }
    // A click at any caret finds it, and never lands inside a cluster.
    for (const std::size_t offset : boundariesOf(given.text)) {
        SCOPED_TRACE("offset " + std::to_string(offset));
        const ui::Rect caret = engine->caretRect(*layout, offset);
        // At a wrap or just after a line break the caret must be at the start of the next line,
        // not at the end of the previous one.
        EXPECT_NEAR(caret.midY(), lineHolding(*layout, offset).frame.midY(), 0.5);
        EXPECT_EQ(engine->offsetAt(*layout, {caret.x(), caret.midY()}), offset);
    }
}

// "BlankLines" has four breaks and so five lines, the last one empty after the final break.
// "Wrapped" is the one case whose lines come from the width. The closing lambda names each test
// after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Texts, QtTextEngineLinesTest,
    ::testing::Values(MultiLineCase{"LineBreaks", "first line\nsecond line\nline three", std::nullopt, 3},
                      MultiLineCase{"BlankLines", "one\n\n\ntwo\n", std::nullopt, 5},
                      MultiLineCase{"Wrapped", "Glass panels blur what lies beneath them", 120, 3},
                      MultiLineCase{"RightToLeft",
                                    "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD\n\u05DE\u05D4 "
                                    "\u05E9\u05DC\u05D5\u05DE\u05DA\n\u05D8\u05D5\u05D1",
                                    std::nullopt, 3},
                      MultiLineCase{"CombiningMarks", "cafe\u0301 ok\nnai\u0308ve\ncre\u0300me bru\u0302le\u0301e",
                                    std::nullopt, 3}),
    [](const ::testing::TestParamInfo<MultiLineCase>& info) { return std::string(info.param.name); });

TEST_F(QtTextEngineTest, HighlightsASelectionWhereItsCharactersAreDrawn) {
    const std::string text = "first line\nsecond line\nline three";
    const auto layout = engine->layout(requestOf({text}));
    // From "line" of line 1 to "lin" of line 3: the rest of line 1 with its break, all of line
    // 2, the start of line 3.
    const std::size_t start = 6, end = text.find("three") - 2;
    const std::vector<ui::Rect> rects = engine->selectionRects(*layout, start, end);
    ASSERT_EQ(rects.size(), 3u);
    for (std::size_t index = 0; index < 3; ++index)
        EXPECT_NEAR(rects[index].midY(), layout->lines[index].frame.midY(), 0.5);
    EXPECT_NEAR(rects[0].minX(), engine->caretRect(*layout, start).x(), 0.5);
    EXPECT_GT(rects[0].maxX(), layout->lines[0].frame.maxX()) << "the selected line break shows";
    EXPECT_NEAR(rects[1].minX(), layout->lines[1].frame.minX(), 0.5);
    EXPECT_GT(rects[1].maxX(), layout->lines[1].frame.maxX());
    EXPECT_NEAR(rects[2].maxX(), engine->caretRect(*layout, end).x(), 0.5);

    // Hebrew inside English: "c" and the first Hebrew letter sit apart on screen.
    const std::string mixed = "abc \u05D0\u05D1\u05D2 def";
    const auto bidi = engine->layout(requestOf({mixed}));
    // Bytes 2 to 6 are "c", the space and the first two-byte Hebrew letter. One unbroken range in
    // the source thus needs two rectangles.
    const std::vector<ui::Rect> split = engine->selectionRects(*bidi, 2, 6);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_NEAR(split[0].minX(), engine->caretRect(*bidi, 2).x(), 0.5);
    // Offset 10 is the end of the Hebrew word in the source, and its caret stands at the word's
    // right edge, where the first letter is drawn.
    EXPECT_NEAR(split[1].maxX(), engine->caretRect(*bidi, 10).x(), 0.5) << "the Hebrew word starts at its right";

    // Right-to-left text: its first word is highlighted at the right.
    const std::string hebrew = "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD";
    const auto rtl = engine->layout(requestOf({hebrew}));
    EXPECT_EQ(rtl->direction, ui::LayoutDirection::rightToLeft);
    // The first word is four letters of two bytes each, hence 0 to 8.
    const std::vector<ui::Rect> word = engine->selectionRects(*rtl, 0, 8);
    ASSERT_EQ(word.size(), 1u);
    EXPECT_NEAR(word[0].maxX(), rtl->size.width, 0.5);
    EXPECT_LT(word[0].width(), rtl->size.width * 0.6);
}

// A text editor measured and drawn with real fonts, its text and selection bound.
struct QtTextEditorTest : QtTextEngineTest {
    // Both bound values must stay declared before the host: members are initialised in order, and
    // the host's view takes their bindings.
    uitest::BoundValue<std::string> notes{""};
    uitest::BoundValue<ui::TextSelection> selection{};
    ui::TestHost host{
        ui::TextEditor(notes.binding(), selection.binding()).frame(300, 200).accessibilityIdentifier("notes"),
        render::withQtText({.size = {400, 300}})};
};

TEST_F(QtTextEditorTest, ClicksTypingArrowsAndDragsGoWhereTheTextIsDrawn) {
    host.find(ui::byId("notes")).typeText("first line");
    for (const char* line : {"second line", "line three"}) {
        host.pressKey(ui::KeyEquivalent::return_);
        host.typeText(line);
    }
    const std::string text = "first line\nsecond line\nline three";
    ASSERT_EQ(notes.get(), text);
    const auto texts = host.displayList().all<ui::display::DrawText>();
    ASSERT_FALSE(texts.empty());
    const ui::display::DrawText drawn = *texts.back();  // a copy: the display list is redrawn
    ASSERT_EQ(drawn.layout->lineCount(), 3);
    // Where a prefix of a line ends on screen, measured on its own.
    auto pointAfter = [&](int lineIndex, const std::string& prefix) {
        // Starting from the drawn request keeps its font and other settings, so the prefix is
        // measured as it was drawn. Dropping the width keeps it from wrapping. Adding the measured
        // width to the line's left edge works because these lines read left to right.
        auto request = drawn.layout->request;
        request.runs.resize(1);
        request.runs[0].text = prefix;
        request.width = std::nullopt;
        const ui::TextLine& line = drawn.layout->lines[std::size_t(lineIndex)];
        return ui::Point{drawn.origin.x + line.frame.minX() + engine->layout(request)->size.width,
                         drawn.origin.y + line.frame.midY()};
    };
    // Recognises the caret as the filled path 1.5 wide, reading the display list anew on each
    // call. When there is none, -1 makes the position checks fail.
    auto caretX = [&] {
        for (const auto* fill : host.displayList().all<ui::display::FillPath>()) {
            const ui::Rect bounds = fill->path.boundingRect();
            if (std::abs(bounds.width() - 1.5) < 0.01) return bounds.minX();
        }
        return -1.0;
    };

    // Between "lin" and "e" of the third line.
    const ui::Point third = pointAfter(2, "lin");
    host.click(third);
    // Equal ends mean a caret without selected text, here at 23 + 3 = 26.
    EXPECT_EQ(selection.get(), (ui::TextSelection{text.find("line three") + 3, text.find("line three") + 3}));
    EXPECT_NEAR(caretX(), third.x, 1.0) << "the caret is drawn where the click was";
    host.typeText("X");
    EXPECT_EQ(notes.get(), "first line\nsecond line\nlinXe three");
    // Everything below computes offsets and points from `text`, which has no X, so the X must be
    // gone and the caret back at 26 first.
    host.pressKey(ui::KeyEquivalent::delete_);

    // Up a line goes to the place of the second line nearest above the caret.
    host.pressKey(ui::KeyEquivalent::upArrow);
    // Tries each caret place of the second line, which starts at byte 11, and keeps the one
    // closest in x to the caret below. The strict comparison keeps the shorter prefix on a tie.
    // Counting lengths in bytes works because the line is ASCII.
    std::size_t nearest = 0;
    for (std::size_t length = 1; length <= std::string("second line").size(); ++length)
        if (std::abs(pointAfter(1, text.substr(11, length)).x - third.x) <
            std::abs(pointAfter(1, text.substr(11, nearest)).x - third.x))
            nearest = length;
    EXPECT_EQ(selection.get(), (ui::TextSelection{11 + nearest, 11 + nearest}));
    EXPECT_NEAR(caretX(), pointAfter(1, text.substr(11, nearest)).x, 1.0);

    // A drag from the first line's "first" to the third line's "line" selects between them.
    const ui::Point from = pointAfter(0, "first");
    const ui::Point to = pointAfter(2, "line");
    host.sendPointer({ui::PointerEvent::Kind::down, from});
    // A stop halfway down, over the second line, shows that the selection follows the latest point
    // while its other end stays where the press was.
    host.sendPointer({ui::PointerEvent::Kind::moved, {from.x, (from.y + to.y) / 2}});
    host.sendPointer({ui::PointerEvent::Kind::moved, to});
    host.sendPointer({ui::PointerEvent::Kind::up, to});
    // From 5, the end of "first", to 23 + 4 = 27, the end of "line".
    EXPECT_EQ(selection.get(), (ui::TextSelection{5, text.find("line three") + 4}));
}

TEST_F(QtTextEditorTest, TheArrowKeysMoveTheWayRightToLeftTextReads) {
    host.find(ui::byId("notes")).typeText("\u05E9\u05DC\u05D5\u05DD");
    // Four two-byte letters put the caret at 8, which is the left end on screen; one arrow press
    // moves it by a whole letter, two bytes.
    ASSERT_EQ(selection.get(), (ui::TextSelection{8, 8}));
    host.pressKey(ui::KeyEquivalent::rightArrow);
    EXPECT_EQ(selection.get(), (ui::TextSelection{6, 6})) << "right goes back towards the start";
    host.pressKey(ui::KeyEquivalent::leftArrow);
    EXPECT_EQ(selection.get(), (ui::TextSelection{8, 8}));
}

TEST_F(QtTextEngineTest, CentresSymbolsOnTheCapitalsAndLaysOutViewsWithRealMetrics) {
    const ui::ResolvedFont font{.pointSize = 20};
    const ui::SymbolMetrics symbol = engine->symbolMetrics(font);
    const ui::FontMetrics metrics = engine->metrics(font);
    EXPECT_EQ(symbol.size, (ui::Size{20, 20}));
    // The baseline is measured from the symbol's top, so this difference is how far its centre
    // lies above the baseline. With a cap height of 14, a 20-point symbol would have its baseline
    // at 17, and 17 - 10 = 7 is half the capitals' height.
    EXPECT_NEAR(symbol.baseline - symbol.size.height / 2, metrics.capHeight / 2, 0.01);
    EXPECT_GT(metrics.capHeight, 20 * 0.6);
    EXPECT_LT(metrics.capHeight, 20 * 0.8);
    EXPECT_GT(metrics.lineHeight(), 20);

    // In a window, a label's frame is as wide as its shaped glyphs, and a symbol beside it sits
    // on the first-baseline of the row.
    ui::TestHost host(ui::HStack(ui::VerticalAlignment::firstTextBaseline, 4,
                                 {ui::Image::system("star.fill"), ui::Text("iiii"), ui::Text("MMMM")}),
                      render::withQtText({.size = {300, 100}}));
    const ui::Rect star = host.find(ui::bySymbol("star.fill")).frame();
    const ui::Rect narrowText = host.find(ui::byText("iiii")).frame();
    EXPECT_LT(narrowText.width() * 2, host.find(ui::byText("MMMM")).frame().width());
    // The comparison needs the font the label is drawn with, so the 16-point font from requestOf
    // is replaced with the body font at the large type size.
    const ui::ResolvedFont bodyFont = ui::Font::body.resolve(ui::DynamicTypeSize::large);
    auto bodyRequest = requestOf({"iiii"});
    bodyRequest.runs[0].font = bodyFont;
    const double textBaseline = narrowText.y() + engine->layout(bodyRequest)->firstBaseline;
    const ui::SymbolMetrics body = engine->symbolMetrics(bodyFont);
    // Each side is a frame's top plus its own baseline distance. They agree only if the row lined
    // up baselines rather than tops or centres.
    EXPECT_NEAR(star.y() + body.baseline, textBaseline, 1.0);
}

}  // namespace
