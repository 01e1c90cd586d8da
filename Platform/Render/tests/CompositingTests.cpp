/*
 * Compares the faster ways of blending premultiplied pixels with the plain ones, and asks for
 * equal values, not close ones. One test draws the same image with and without the runs that
 * runsOf() finds in it. The other holds fillOver() and runOver() to over(), called for one pixel
 * at a time.
 */
#include "Platform/Render/internal/Compositing.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using render::Compositing;

// Drawing through the runs of an image's pixels gives what drawing every pixel gives, also
// where the image hangs over the target's edges.
TEST(Compositing, DrawingThroughRunsMatchesDrawingEveryPixel) {
    QImage source(37, 23, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // Along a row the kind moves on by 2, as 0, 2, 4, 1, 3, so transparent, opaque and
            // see-through pixels keep interrupting each other and the runs stay short.
            const int kind = (x * 7 + y * 3) % 5;  // transparent, opaque and see-through pixels
            source.setPixel(x, y,
                            kind == 0  ? 0u
                            : kind < 3 ? qRgb(x * 6, y * 10, 200)
                                       : qPremultiply(qRgba(200, x * 6, y * 10, 90)));
        }
    }
    const auto runs = Compositing::runsOf(source);
    ASSERT_FALSE(runs.empty());
    // The first place lies wholly inside the 50 by 40 target, the second hangs over the left and
    // top edges, the third over the right and bottom.
    for (const QPoint at : {QPoint(5, 4), QPoint(-10, -6), QPoint(30, 20)}) {
        SCOPED_TRACE(at.x());
        QImage everyPixel(50, 40, QImage::Format_ARGB32_Premultiplied);
        everyPixel.fill(QColor(20, 120, 60));
        QImage throughRuns = everyPixel;
        {
            QPainter painter(&everyPixel);
            Compositing::drawOver(painter, at, source);
        }
        {
            QPainter painter(&throughRuns);
            Compositing::drawOver(painter, at, source, runs);
        }
        EXPECT_EQ(throughRuns, everyPixel);
    }
}

// The four-pixels-at-a-time paths give exactly what one pixel at a time gives, on every length.
TEST(Compositing, RunsOfPixelsBlendAsSinglePixelsDo) {
    std::vector<std::uint32_t> beneath, source;
    for (std::uint32_t index = 0; index < 23; ++index) {
        // Every third pixel beneath is opaque, the others see-through with alphas from 48 to 216.
        beneath.push_back(
            qPremultiply(qRgba(int(index * 11), 255 - int(index * 9), 90, index % 3 == 0 ? 255 : 40 + index * 8)));
        source.push_back(qPremultiply(qRgba(200, int(index * 7), 30, int(index * 11))));
    }
    const std::uint32_t color = qPremultiply(qRgba(30, 160, 250, 140));
    // Covers no pixels, fewer than a group of four, whole groups, and groups with some left over:
    // 23 is five groups and 3 pixels.
    for (int length : {0, 1, 3, 4, 7, 8, 23}) {
        SCOPED_TRACE(length);
        std::vector<std::uint32_t> filled = beneath;
        std::vector<std::uint32_t> drawn = beneath;
        Compositing::fillOver(filled.data(), length, color);
        Compositing::runOver(drawn.data(), source.data(), length);
        // Goes through all 23 pixels, whatever the length, so a write past the end of the run is
        // caught too.
        for (int x = 0; x < 23; ++x) {
            EXPECT_EQ(filled[std::size_t(x)],
                      x < length ? Compositing::over(color, beneath[std::size_t(x)]) : beneath[std::size_t(x)])
                << x;
            EXPECT_EQ(drawn[std::size_t(x)], x < length
                                                 ? Compositing::over(source[std::size_t(x)], beneath[std::size_t(x)])
                                                 : beneath[std::size_t(x)])
                << x;
        }
    }
}

}  // namespace
