/*
 * Exercises ShapedText::shape, which turns a TextRequest of styled runs into positioned lines, and
 * checks measuring, wrapping, truncating, shrinking, script order, font fallback, alignment and
 * caret mapping. The fixture's helpers build a one-run request and read back its width or its
 * final text, so a test changes a few fields of the request and shapes it again. The numbers
 * expected rest on the fonts that FontLibrary loads once for the whole suite. TextLayoutCache is
 * tested on top of the same requests. The last test stands outside the fixture because it needs a
 * process whose Qt platform has not been chosen yet.
 */
#include "Platform/Render/internal/ShapedText.h"

#include <QRawFont>
#include <QTextBoundaryFinder>
#include <cstdlib>

#include <gtest/gtest.h>

#include "Platform/Render/FontLibrary.h"
#include "Platform/Render/internal/FontResolver.h"
#include "Platform/Render/internal/TextLayoutCache.h"

namespace {

using namespace render;

class ShapedTextTest : public ::testing::Test {
protected:
    // An empty result from load is what counts as success here. Loading comes before the first
    // test of the suite because the expected sizes and family names depend on it.
    static void SetUpTestSuite() { ASSERT_TRUE(FontLibrary::load().empty()); }

    // Sets just the run and leaves width, line limit, alignment and direction at the defaults of
    // TextRequest, for the test to change where it needs to.
    static TextRequest request(std::string text, FontSpec font = {}) {
        TextRequest made;
        made.runs.push_back({std::move(text), font});
        return made;
    }
    // No width is set on the request, so the tests use the result as the natural width of the text
    // and derive their limits from it, such as 0.8 of it.
    static double widthOf(std::string text, FontSpec font = {}) {
        return ShapedText::shape(request(std::move(text), font))->size.width();
    }
    // The text as laid out, not as requested: it holds the ellipsis of a truncated text and U+2028
    // where a line was broken by a newline.
    static QString shown(const TextRequest& made) { return ShapedText::shape(made)->text; }
};

TEST_F(ShapedTextTest, MeasuresByFontWeightDesignAndSize) {
    const double regular = widthOf("Settings and themes");
    // Wide bounds for 19 characters at the default size: they catch a missing font or a wrong unit
    // without tying the test to exact advances.
    EXPECT_GT(regular, 80);
    EXPECT_LT(regular, 160);
    EXPECT_GT(widthOf("Settings and themes", {.weight = 700}), regular);
    // The default size is 13, so 26 must double the width; two percent is left for advances that
    // do not scale exactly.
    EXPECT_NEAR(widthOf("Settings and themes", {.size = 26}), regular * 2, regular * 0.02);
    // Tracking of 1 adds about one unit for each of the 19 characters. The limit of 15 leaves room
    // for how the ends are counted.
    EXPECT_GT(widthOf("Settings and themes", {.tracking = 1}), regular + 15);
    // Every character of the monospaced design has one advance.
    const FontSpec mono{.design = FontDesign::monospaced};
    // In a proportional face these two letters lie at opposite extremes of width, so equal widths
    // show that the monospaced face was really used.
    EXPECT_NEAR(widthOf("iiii", mono), widthOf("WWWW", mono), 0.01);
    const auto line = ShapedText::shape(request("Hg"));
    // At size 13 this expects a height of about 15.73 and, on the next line, a baseline about
    // 12.61 below the top.
    EXPECT_NEAR(line->size.height(), 13 * 1.21, 0.5);  // Inter's ascender plus descender
    EXPECT_NEAR(line->firstBaseline, 13 * 0.97, 0.5);
}

TEST_F(ShapedTextTest, MonospacedDigitsMakeEveryFigureTheSameWidth) {
    const FontSpec tabular{.hasMonospacedDigits = true};
    EXPECT_NEAR(widthOf("1111", tabular), widthOf("0000", tabular), 0.01);
    EXPECT_NEAR(widthOf("12:01", tabular), widthOf("58:48", tabular), 0.01);
    // The control for the two checks above: without the option the same figures differ in width,
    // so equal widths there come from the option and not from the font.
    EXPECT_GT(std::abs(widthOf("1111") - widthOf("0000")), 1.0) << "Inter's default figures are proportional";
}

TEST_F(ShapedTextTest, CodeIsShapedWithoutLigatures) {
    const FontSpec mono{.size = 20, .design = FontDesign::monospaced};
    // Sequences that programming fonts commonly join into a ligature, which would show up as other
    // glyph indexes.
    for (const char* code : {"=>", "!=", "->", "==="}) {
        const auto shaped = ShapedText::shape(request(code, mono));
        ASSERT_EQ(shaped->lines.size(), 1u);
        // Glyphs are gathered over all spans of the line, since the shaper may split a line into
        // several.
        QList<quint32> glyphs;
        for (const GlyphSpan& span : shaped->lines[0].spans) {
            glyphs += span.glyphs.glyphIndexes();
        }
        // Glyph indexes have meaning within one font only, so the family is checked first. Looking
        // the string up in this raw font maps characters to glyphs without shaping, which gives
        // the ligature-free result to compare with.
        const QRawFont font = shaped->lines[0].spans.front().glyphs.rawFont();
        EXPECT_EQ(font.familyName(), "JetBrains Mono");
        // Each character keeps its own plain glyph: no ligature pieces substituted.
        EXPECT_EQ(glyphs, font.glyphIndexesForString(QString::fromUtf8(code))) << code;
    }
}

TEST_F(ShapedTextTest, BreaksLinesWithinTheWidthAndHonoursTheLineLimit) {
    TextRequest made = request("The quick brown fox jumps over the lazy dog and keeps running far away");
    made.width = 120;
    made.lineSpacing = 3;
    const auto wrapped = ShapedText::shape(made);
    ASSERT_GE(wrapped->lines.size(), 3u);
    EXPECT_FALSE(wrapped->isTruncated);
    for (const ShapedLine& line : wrapped->lines) {
        // The extra 0.01 allows for rounding in the sums of advances, not for a character that
        // sticks out.
        EXPECT_LE(line.bounds.width(), 120.01);
    }
    EXPECT_LE(wrapped->size.width(), 120.01);
    // Spacing is added between lines and is not part of a line's own bounds, so the step from
    // baseline to baseline is the line height plus 3.
    const double lineStep = wrapped->lines[1].baseline - wrapped->lines[0].baseline;
    EXPECT_NEAR(lineStep, wrapped->lines[0].bounds.height() + 3, 0.01);
    // Holds for evenly spaced lines: n lines have n - 1 steps between the first and the last
    // baseline, so four lines give three steps.
    EXPECT_NEAR(wrapped->lastBaseline - wrapped->firstBaseline, lineStep * double(wrapped->lines.size() - 1), 0.01);

    // The same request with fewer lines than the text needs: the last line kept must make room for
    // the ellipsis and still fit in 120.
    made.lineLimit = 2;
    const auto limited = ShapedText::shape(made);
    EXPECT_EQ(limited->lines.size(), 2u);
    EXPECT_TRUE(limited->isTruncated);
    EXPECT_TRUE(limited->text.endsWith(u'\u2026'));
    EXPECT_LE(limited->size.width(), 120.01);

    // No width is set, so the newlines alone break the lines.
    TextRequest paragraphs = request("first\nsecond\nthird");
    EXPECT_EQ(ShapedText::shape(paragraphs)->lines.size(), 3u);
    paragraphs.lineLimit = 2;
    // "second" would fit as it is, but a paragraph after it was dropped, and the ellipsis has to
    // say so.
    EXPECT_EQ(shown(paragraphs), QString::fromUtf8("first\u2028second\u2026"));
}

// Layout hands a text back its ideal width after sums and differences that may lose a hair; the
// text must stay on one line, whatever the width's last digits.
TEST_F(ShapedTextTest, ATextKeepsOneLineAtItsIdealWidthLessARoundingHair) {
    for (const char* text : {"Data", "Maps", "Navigation", "Containers"}) {
        const double ideal = widthOf(text, {.size = 13, .weight = 600});
        // The losses run from one typical of double arithmetic up to 0.004. A strict comparison
        // with the width would wrap or truncate the text on each of them but the first.
        for (const double hair : {0.0, 1e-12, 1e-6, 0.004}) {
            // Size and weight must match those used for the ideal width, or the limit would belong
            // to another text.
            TextRequest made = request(text, {.size = 13, .weight = 600});
            made.width = ideal - hair;
            const auto shaped = ShapedText::shape(made);
            EXPECT_EQ(shaped->lines.size(), 1u) << text << " at " << ideal << " - " << hair;
            EXPECT_FALSE(shaped->isTruncated) << text;
        }
    }
}

TEST_F(ShapedTextTest, TruncatesAtHeadMiddleOrTailWithinOneLine) {
    const std::string text = "Component gallery with live thumbnails";
    // The expected start and end show where the cut fell: the ellipsis stands at the end that lost
    // text, while a cut in the middle keeps whole words at both ends.
    struct Case {
        Truncation mode;
        const char* expectedStart;
        const char* expectedEnd;
    };
    const Case cases[] = {
        {Truncation::tail, "Component", "\u2026"},
        {Truncation::head, "\u2026", "thumbnails"},
        {Truncation::middle, "Component", "thumbnails"},
    };
    for (const Case& testCase : cases) {
        TextRequest made = request(text);
        made.width = 150;
        made.lineLimit = 1;
        made.truncation = testCase.mode;
        const auto shaped = ShapedText::shape(made);
        SCOPED_TRACE(shaped->text.toStdString());
        EXPECT_TRUE(shaped->isTruncated);
        EXPECT_EQ(shaped->lines.size(), 1u);
        EXPECT_LE(shaped->size.width(), 150.01);
        // A lower bound beside the upper one of 150: without it, a result cut down to a few
        // letters would pass too.
        EXPECT_GT(shaped->size.width(), 110) << "keeps as much text as fits";
        EXPECT_TRUE(shaped->text.startsWith(QString::fromUtf8(testCase.expectedStart)));
        EXPECT_TRUE(shaped->text.endsWith(QString::fromUtf8(testCase.expectedEnd)));
        // For the middle cut this is the check that the ellipsis is there at all, since both ends
        // of that result are ordinary words.
        EXPECT_EQ(shaped->text.count(u'\u2026'), 1);
    }
    // A width too small for any character leaves the ellipsis alone; a text that fits is untouched.
    TextRequest tiny = request(text);
    tiny.width = 2;
    tiny.lineLimit = 1;
    EXPECT_EQ(shown(tiny), QString(u'\u2026'));
    TextRequest roomy = request("Short");
    roomy.width = 300;
    roomy.lineLimit = 1;
    EXPECT_EQ(shown(roomy), "Short");
}

// The text mixes combining accents, two emoji joined by U+200D and an emoji with a skin tone. In
// each of these, several code points form one visible character.
TEST_F(ShapedTextTest, TruncationNeverSplitsAGraphemeCluster) {
    TextRequest made =
        request("Cafe\u0301 cre\u0300me bru\u0302le\u0301e \U0001F469\u200D\U0001F4BB \U0001F44D\U0001F3FD end");
    // Tries 22 widths, from 10 to 157 in steps of 7, so that the cut falls at many places in the
    // text. The text has to be wider than all of them, because the test expects an ellipsis every
    // time.
    for (double width = 10; width < 160; width += 7) {
        made.width = width;
        made.lineLimit = 1;
        const QString text = shown(made);
        // What stands before the ellipsis is an unchanged start of the source, as checked below,
        // so this UTF-16 index is valid in both strings.
        const int cut = int(text.indexOf(u'\u2026'));
        ASSERT_GE(cut, 0) << width;
        const QString source = QString::fromUtf8(made.runs[0].text);
        EXPECT_TRUE(source.startsWith(text.left(cut))) << width;
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, source);
        // In "Cafe" followed by its accent, the e is unit 3 and the accent unit 4. A cut at 3 or 5
        // is a boundary, while a cut at 4 would tear the accent off.
        clusters.setPosition(cut);
        EXPECT_TRUE(clusters.isAtBoundary()) << "cut inside a cluster at width " << width;
    }
}

TEST_F(ShapedTextTest, ShrinksToTheMinimumScaleBeforeTruncating) {
    TextRequest made = request("Reduce Transparency");
    const double natural = widthOf("Reduce Transparency");
    // Four fifths of the natural width needs a scale of about 0.8, well above the minimum of 0.5,
    // so shrinking alone is enough and nothing may be cut.
    made.width = natural * 0.8;
    made.lineLimit = 1;
    made.minimumScaleFactor = 0.5;
    const auto shrunk = ShapedText::shape(made);
    EXPECT_FALSE(shrunk->isTruncated);
    EXPECT_LT(shrunk->appliedScale, 0.82);
    // Together with the check above, this holds the scale to a narrow band around 0.8. A jump
    // straight to the minimum would fail here.
    EXPECT_GT(shrunk->appliedScale, 0.74) << "shrinks no more than needed";
    EXPECT_LE(shrunk->size.width(), natural * 0.8 + 0.01);

    // At the minimum scale the text still needs about half its natural width and has only 0.3 of
    // it, so it is shrunk to exactly 0.5 and then truncated as well.
    made.width = natural * 0.3;
    const auto truncated = ShapedText::shape(made);
    EXPECT_TRUE(truncated->isTruncated);
    EXPECT_DOUBLE_EQ(truncated->appliedScale, 0.5);
}

TEST_F(ShapedTextTest, OrdersMixedScriptsByTheFirstStrongCharacterInEitherLayoutDirection) {
    // A paragraph reads in the direction of its first letter, whatever the layout: its first
    // run sits on the left when that letter is Latin and on the right when it is Hebrew.
    const std::string hebrew = "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD";
    // All four pairs of layout direction and first script are tried, and the expected order
    // depends on the script alone.
    for (const auto direction : {TextDirection::leftToRight, TextDirection::rightToLeft}) {
        for (const bool isLatinFirst : {true, false}) {
            TextRequest made;
            made.runs = isLatinFirst ? std::vector<StyledRun>{{"Pelyx ", {}}, {hebrew, {}}}
                                     : std::vector<StyledRun>{{hebrew + " ", {}}, {"Pelyx", {}}};
            made.direction = direction;
            const auto shaped = ShapedText::shape(made);
            ASSERT_EQ(shaped->lines.size(), 1u);
            QRectF latin;
            QRectF hebrewBox;
            QStringList hebrewFamilies;
            for (const GlyphSpan& span : shaped->lines[0].spans) {
                // The Latin run has index 0 when it comes first and index 1 otherwise. With Hebrew
                // first, a span of run 1 gives false == false and so counts as Latin.
                const bool isLatinRun = (span.runIndex == 0) == isLatinFirst;
                if (isLatinRun) {
                    // A run may be drawn as several spans, so its place is the union of their
                    // boxes.
                    latin |= span.glyphs.boundingRect();
                } else {
                    hebrewBox |= span.glyphs.boundingRect();
                    hebrewFamilies += span.glyphs.rawFont().familyName();
                }
            }
            EXPECT_TRUE(hebrewFamilies.contains("DejaVu Sans")) << "Inter has no Hebrew: the fallback draws it";
            const QRectF& first = isLatinFirst ? latin : hebrewBox;
            const QRectF& second = isLatinFirst ? hebrewBox : latin;
            // The first run lies left of the second exactly when it is Latin. The layout direction
            // is left out of this on purpose.
            EXPECT_EQ(first.center().x() < second.center().x(), isLatinFirst);
            EXPECT_GE(shaped->lines[0].bounds.left(), -0.01);
        }
    }
    // Punctuation stays at the end of a sentence in a right-to-left layout.
    TextRequest sentence = request("Saved.");
    sentence.direction = TextDirection::rightToLeft;
    const auto shaped = ShapedText::shape(sentence);
    EXPECT_EQ(shaped->lines[0].spans.size(), 1u);
    // A point half a unit inside the right edge must give 6, the offset after all six characters.
    EXPECT_EQ(shaped->offsetAt({shaped->size.width() - 0.5, 5}), 6) << "the caret after the full stop is at the right";
}

TEST_F(ShapedTextTest, DrawsEachScriptTheDesignLacksWithTheSameNamedFaceInEveryDesign) {
    struct Case {
        std::string text;
        std::string_view family;  // empty: any text face
        bool isColoured;
    };
    const Case cases[] = {
        {"\u65E5\u672C\u8A9E", FontLibrary::ideographFamily, false},        // Japanese kanji
        {"\u3072\u3089\u304C\u306A", FontLibrary::ideographFamily, false},  // Japanese kana
        {"\u4E2D\u6587", FontLibrary::ideographFamily, false},              // Chinese
        {"\uD55C\uAD6D\uC5B4", FontLibrary::ideographFamily, false},        // Korean
        {"\U0001F389", FontLibrary::emojiFamily, true},
        {"\U0001F600", FontLibrary::emojiFamily, true},            // a picture by default, though DejaVu has it too
        {"\u2764", {}, false},                                     // text by default
        {"\u2764\uFE0F", FontLibrary::emojiFamily, true},          // asked to be a picture
        {"\U0001F600\uFE0E", {}, false},                           // asked to be text
        {"1\uFE0F\u20E3", FontLibrary::emojiFamily, true},         // a keycap
        {"\U0001F44D\U0001F3FD", FontLibrary::emojiFamily, true},  // a skin tone
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", FontLibrary::emojiFamily, true},  // a family joined in one
    };
    // The design changes the face of the Latin letters, but the fallback faces named above must
    // stay the same for each design.
    for (const FontDesign design : {FontDesign::standard, FontDesign::monospaced, FontDesign::serif}) {
        for (const Case& testCase : cases) {
            SCOPED_TRACE(testCase.text + " in design " + std::to_string(int(design)));
            // The Latin "a " in front makes the shaper change fonts within a line, and it adds a
            // family of its own to the spans. That is why the check below looks for the family
            // among them and not for it alone.
            const auto shaped = ShapedText::shape(request("a " + testCase.text, {.design = design}));
            ASSERT_EQ(shaped->lines.size(), 1u);
            QStringList families;
            for (const GlyphSpan& span : shaped->lines[0].spans) {
                families += span.glyphs.rawFont().familyName();
                // Glyph 0 is by convention a font's box for characters it lacks, so a zero means
                // that no fallback was found.
                for (const quint32 glyph : span.glyphs.glyphIndexes()) {
                    EXPECT_NE(glyph, 0u) << "no character is left to the missing-glyph box";
                }
            }
            // A string_view carries its own length and need not end in a null, so the length is
            // passed along.
            const QString family = QString::fromLatin1(testCase.family.data(), qsizetype(testCase.family.size()));
            EXPECT_TRUE(family.isEmpty() || families.contains(family)) << families.join(u',').toStdString();
            EXPECT_EQ(shaped->hasColourGlyphs, testCase.isColoured);
        }
    }
    // Accented Latin and Hebrew come out as plain outlines, so reaching for a fallback font must
    // not set the colour flag by itself.
    EXPECT_FALSE(ShapedText::shape(request("Plain \u00E9 \u05E9\u05DC\u05D5\u05DD"))->hasColourGlyphs);
    // Drawn separately, the three people would take about three times the width of one emoji.
    EXPECT_NEAR(widthOf("\U0001F468\u200D\U0001F469\u200D\U0001F467"), widthOf("\U0001F600"), 1)
        << "a joined sequence is one picture";
}

TEST_F(ShapedTextTest, AlignsLinesWithinTheWidestLineMirroredForRightToLeft) {
    struct Case {
        TextAlignment alignment;
        TextDirection direction;
        // 0 puts the short line at the left, 0.5 in the middle and 1 at the right. Leading and
        // trailing swap their factors in a right-to-left layout.
        double expectedFactor;  // of the free space left of the short line
    };
    const Case cases[] = {
        {TextAlignment::leading, TextDirection::leftToRight, 0},
        {TextAlignment::center, TextDirection::leftToRight, 0.5},
        {TextAlignment::trailing, TextDirection::leftToRight, 1},
        {TextAlignment::leading, TextDirection::rightToLeft, 1},
        {TextAlignment::trailing, TextDirection::rightToLeft, 0},
    };
    for (const Case& testCase : cases) {
        TextRequest made = request("A much longer first line\nshort");
        made.alignment = testCase.alignment;
        made.direction = testCase.direction;
        const auto shaped = ShapedText::shape(made);
        ASSERT_EQ(shaped->lines.size(), 2u);
        const QRectF shortLine = shaped->lines[1].bounds;
        // If the widest line took 120 and the short one 30, then 90 would be free: the short line
        // would start at 0, 45 or 90.
        EXPECT_NEAR(shortLine.left(), testCase.expectedFactor * (shaped->size.width() - shortLine.width()), 0.01);
        const QRectF glyphs = shaped->lines[1].spans.front().glyphs.boundingRect();
        // Checks the glyphs themselves and not just the reported bounds. The 2 units allow for ink
        // that is not centred within its advances.
        EXPECT_NEAR(glyphs.center().x(), shortLine.center().x(), 2.0) << "glyphs drawn where the line is placed";
    }
}

TEST_F(ShapedTextTest, MapsCaretsAndClicksToOffsets) {
    const auto shaped = ShapedText::shape(request("Hello world"));
    EXPECT_NEAR(shaped->caretRect(0).left(), 0, 0.5);
    // The text has 11 characters, so offset 11 is the caret after the last one, at the right edge.
    EXPECT_NEAR(shaped->caretRect(11).left(), shaped->size.width(), 0.5);
    EXPECT_GT(shaped->caretRect(5).left(), shaped->caretRect(4).left());
    // One unit right of the caret is still in the near half of the "w", so the click goes to the
    // offset before it.
    EXPECT_EQ(shaped->offsetAt({shaped->caretRect(6).left() + 1, 5}), 6);
    // Points outside the text are held to its ends: far to the left gives 0, and far right and
    // below gives 11.
    EXPECT_EQ(shaped->offsetAt({-20, 5}), 0);
    EXPECT_EQ(shaped->offsetAt({1000, 50}), 11);
}

TEST_F(ShapedTextTest, EmptyTextHasOneLineOfItsFont) {
    const auto shaped = ShapedText::shape(request(""));
    EXPECT_EQ(shaped->size.width(), 0);
    // An empty text keeps the height of a line, so a field does not change its height when the
    // first character is typed.
    EXPECT_NEAR(shaped->size.height(), ShapedText::shape(request("x"))->size.height(), 0.01);
    // A request without any run must still give a line, not only a run whose text is empty.
    EXPECT_TRUE(ShapedText::shape(TextRequest{})->lines.size() == 1);
}

TEST_F(ShapedTextTest, CacheReusesLayoutsAndDropsTheLeastRecentlyUsed) {
    TextLayoutCache cache(2);
    const auto first = cache.shaped(request("one"));
    EXPECT_EQ(cache.shaped(request("one")), first);
    cache.shaped(request("two"));
    // A hit counts as a use: it makes "one" newer than "two", and this decides which of them the
    // next insertion drops.
    cache.shaped(request("one"));
    cache.shaped(request("three"));  // drops "two", the least recently used
    EXPECT_EQ(cache.size(), 2u);
    // The misses so far are the first requests for "one", "two" and "three"; the repeated requests
    // for "one" were hits.
    EXPECT_EQ(cache.misses(), 3u);
    EXPECT_EQ(cache.shaped(request("one")), first);
    // "two" was dropped above, so it has to be shaped anew, which is the fourth miss.
    cache.shaped(request("two"));
    EXPECT_EQ(cache.misses(), 4u);
}

// A platform that offers no font at all (Qt's "minimal") still lays text out, in boxes, emoji
// included, rather than bringing the program down. In a process of its own: the platform is
// chosen once per process.
TEST(ShapedTextDeathTest, TextLaysOutOnAPlatformWithoutFonts) {
    // This style runs the test program again for the child instead of just forking, so the child
    // does not inherit a Qt platform that earlier tests have set up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The platform variable is set before the fonts are loaded, since Qt reads it once at
    // start-up. The child reports through its exit code: 0 for a single line, 1 for another count,
    // while a crash ends it by a signal and fails the test.
    EXPECT_EXIT(
        {
            qputenv("QT_QPA_PLATFORM", "minimal");
            (void)FontLibrary::load();
            TextRequest made;
            made.runs.push_back({"Pelyx \U0001F642 Studio", FontSpec{}});
            made.runs.push_back({" code", FontSpec{.design = FontDesign::monospaced}});
            const auto shaped = ShapedText::shape(made);
            std::exit(shaped->lines.size() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
