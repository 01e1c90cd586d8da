/*
 * Draws symbols by name into small white images and judges them by their dark pixels: where they
 * lie, how many there are and how two drawings differ. The fixture's draw helper makes the images,
 * ink measures one of them and isAlike compares two, so the tests need no stored reference
 * pictures. The last test also paints a sheet of symbols in both directions and saves it for
 * viewing.
 */
#include "Platform/Render/internal/SymbolPainter.h"

#include <QPainter>

#include <gtest/gtest.h>

#include "Platform/Render/FontLibrary.h"
#include "Platform/Render/tests/RenderTestSupport.h"

namespace {

using namespace render;

class SymbolPainterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(FontLibrary::load().empty()); }

    // Near-black on opaque white, so that grey levels alone tell ink from background. A name that
    // cannot be painted fails the expectation but still returns the white image.
    static QImage draw(std::string_view name, bool isMirrored = false, int weight = 400, int side = 48) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        EXPECT_TRUE(
            SymbolPainter::paint(painter, name, QRectF(0, 0, side, side), weight, QColor(20, 20, 30), isMirrored));
        return image;
    }
    // Whether two drawings differ in at most a few anti-aliased edge pixels.
    static bool isAlike(const QImage& a, const QImage& b) {
        // The loops run over the size of a, so b must be at least as large.
        int differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                // Only a grey difference above 48 of 255 counts, which passes over slight changes
                // in antialiasing.
                differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 48 ? 1 : 0;
            }
        }
        // At most one pixel in a hundred may differ: for 48 by 48 that is 2304 / 100, or 23
        // pixels.
        return differing <= a.width() * a.height() / 100;
    }
    // Bounds of the dark pixels and their count.
    static std::pair<QRect, int> ink(const QImage& image) {
        // Starts as a null rectangle, which a union ignores, so the first dark pixel sets the
        // bounds. An image without ink returns it null, with a count of 0.
        QRect bounds;
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Edge pixels that are less than about half covered stay lighter than this and do
                // not count as ink.
                if (qGray(image.pixel(x, y)) < 128) {
                    bounds |= QRect(x, y, 1, 1);
                    ++count;
                }
            }
        }
        return {bounds, count};
    }
};

TEST_F(SymbolPainterTest, DrawsTheGlyphCentredInsideItsBox) {
    for (std::string_view name : {"xmark", "checkmark.circle.fill", "star.fill", "magnifyingglass", "gearshape"}) {
        const auto [bounds, count] = ink(draw(name));
        SCOPED_TRACE(std::string(name));
        EXPECT_GT(count, 60);
        EXPECT_GE(bounds.left(), 1);
        EXPECT_GE(bounds.top(), 1);
        // Pixels run from 0 to 47, so 1 to 46 leaves at least one clear pixel on each side.
        EXPECT_LE(bounds.right(), 46);
        EXPECT_LE(bounds.bottom(), 46);
        EXPECT_NEAR(bounds.center().x(), 24, 3);
        EXPECT_NEAR(bounds.center().y(), 24, 3);
    }
    // The image is left unfilled, because only the return value for an unknown name matters here.
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    EXPECT_FALSE(SymbolPainter::paint(painter, "no.such.symbol", QRectF(0, 0, 10, 10), 400, Qt::black, false));
}

TEST_F(SymbolPainterTest, FilledVariantsCarryMoreInkAndHeavierWeightsThickenTheGlyph) {
    EXPECT_GT(ink(draw("star.fill")).second, ink(draw("star")).second * 1.3);
    EXPECT_GT(ink(draw("heart", false, 900)).second, ink(draw("heart", false, 400)).second * 1.15);
    // Weights below regular are not thinned: 200 gives the same ink as 400.
    EXPECT_EQ(ink(draw("heart", false, 200)).second, ink(draw("heart", false, 400)).second);
}

TEST_F(SymbolPainterTest, FlipsMirroredSymbolsAndDrawsForwardGlyphsFacingForward) {
    EXPECT_TRUE(isAlike(draw("chevron.right", true), draw("chevron.right").mirrored(true, false)));
    // Rules out that the check above passes because the flag is ignored or the glyph is symmetric.
    EXPECT_FALSE(isAlike(draw("chevron.right", true), draw("chevron.right")));
    EXPECT_TRUE(isAlike(draw("goforward", true), draw("gobackward")));
    // The forward skip drawn from the back arrow faces forward.
    EXPECT_TRUE(isAlike(draw("goforward"), draw("gobackward").mirrored(true, false)));

    // Each cell is 56 wide: a symbol of 48 with a margin of 4 on either side.
    QImage sheet(8 * 56, 2 * 56, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    const char* names[] = {"chevron.right", "arrow.uturn.backward", "text.alignleft",      "paperplane",
                           "gobackward.15", "goforward.30",         "speaker.wave.2.fill", "sidebar.left"};
    // The upper row shows the symbols as they are, the lower one as a right-to-left layout shows
    // them. The lower row reads the mirroring flag from the table, so a name added to the list
    // needs an entry there.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 8; ++column) {
            SymbolPainter::paint(painter, names[column], QRectF(column * 56 + 4, row * 56 + 4, 48, 48), 400,
                                 QColor(0, 90, 200),
                                 row == 1 && SymbolTable::find(names[column])->mirrorsInRightToLeft);
        }
    }
    // Painting has to be finished before the image is saved.
    painter.end();
    render::testing::saveScreenshot(sheet, "symbols-left-to-right-and-right-to-left");
}

}  // namespace
