/*
 * Blurs small painted images and measures how closely the result follows a Gaussian of the asked
 * sigma. The image tests start from filled(), draw on it where they need to, and blur a region of
 * it. spreadOf() then reads the alpha of a row as a distribution along x, so its deviation can be
 * held against sigma directly. A blurred region comes back in its own coordinates, with its top
 * left corner at pixel (0, 0).
 */
#include "Platform/Render/internal/BackdropBlur.h"

#include <QColor>
#include <QPainter>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using render::BackdropBlur;

QImage filled(QSize size, QColor color) {
    // The constructor leaves the pixels undefined, so the fill is needed even for a transparent
    // image.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// Mean and standard deviation along x of the alpha of a row.
std::pair<double, double> spreadOf(const QImage& image, int row) {
    double total = 0;
    double weighted = 0;
    double squared = 0;
    for (int x = 0; x < image.width(); ++x) {
        const double alpha = qAlpha(image.pixel(x, row));
        total += alpha;
        weighted += alpha * x;
        squared += alpha * x * x;
    }
    // A row without any alpha divides 0 by 0; the NaN then fails the EXPECT_NEAR checks instead of
    // passing unseen.
    const double mean = weighted / total;
    return {mean, std::sqrt(squared / total - mean * mean)};
}

TEST(BackdropBlur, BoxWidthsMatchTheGaussiansVariance) {
    for (double sigma : {2.5, 4.0, 10.0, 20.0}) {
        double variance = 0;
        for (int width : BackdropBlur::boxWidths(sigma)) {
            EXPECT_EQ(width % 2, 1);
            // The variance of a box of whole pixels; blurs in a row add their variances. A width
            // of 5 gives 24 / 12 = 2, so three of them give 6, a deviation of 2.45.
            variance += (width * width - 1) / 12.0;
        }
        EXPECT_NEAR(std::sqrt(variance), sigma, sigma * 0.12) << sigma;
    }
    EXPECT_EQ(BackdropBlur::boxWidths(0), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(BackdropBlur::boxWidths(std::nan("")), (std::array<int, 3>{1, 1, 1}));
}

TEST(BackdropBlur, SpreadsALineLikeAGaussianAtEverySamplingScale) {
    // A one-pixel vertical line; sigmas on both sides of the half- and quarter-size thresholds.
    for (double sigma : {3.0, 8.0, 20.0}) {
        QImage image = filled({240, 40}, Qt::transparent);
        // The painter is a temporary, so it has finished with the image before the blur reads it.
        QPainter(&image).fillRect(QRect(120, 0, 1, 40), Qt::black);
        const QImage result = BackdropBlur::blurred(image, QRect(0, 10, 240, 20), sigma);
        ASSERT_EQ(result.size(), QSize(240, 20));
        const auto [mean, deviation] = spreadOf(result, 10);
        // Half- and quarter-size sampling may move the ink by up to half a block.
        EXPECT_NEAR(mean, 120, sigma >= 8 ? 2.0 : 1.1) << sigma;
        EXPECT_NEAR(deviation, sigma, sigma * 0.15) << sigma;
        // The line puts one pixel of alpha 255 in each row; spreading it must keep that sum.
        double total = 0;
        for (int x = 0; x < result.width(); ++x) {
            total += qAlpha(result.pixel(x, 10));
        }
        EXPECT_NEAR(total, 255, 255 * 0.06) << "keeps the line's ink, sigma " << sigma;
    }
}

TEST(BackdropBlur, KeepsUniformColourUpToTheImageEdges) {
    const QImage image = filled({50, 30}, QColor(30, 120, 200));
    // The region runs past the image: edge pixels repeat, so nothing darkens or fades.
    const QImage result = BackdropBlur::blurred(image, QRect(-10, -5, 70, 40), 6);
    // The first two points lie outside the image; the last is image pixel (25, 15).
    for (QPoint point : {QPoint(0, 0), QPoint(69, 39), QPoint(35, 20)}) {
        const QColor color = result.pixelColor(point);
        EXPECT_NEAR(color.red(), 30, 1);
        EXPECT_NEAR(color.green(), 120, 1);
        EXPECT_NEAR(color.blue(), 200, 1);
        EXPECT_EQ(color.alpha(), 255);
    }
}

TEST(BackdropBlur, ARegionMatchesTheSameRegionOfTheWholeImageBlurred) {
    QImage image = filled({120, 90}, Qt::white);
    {
        QPainter painter(&image);
        painter.fillRect(QRect(10, 10, 30, 60), QColor(220, 40, 60));
        painter.fillRect(QRect(50, 30, 50, 20), QColor(20, 160, 90));
    }
    QImage whole = image;
    BackdropBlur::blurInPlace(whole, 3);  // small enough to blur at full size both ways
    // Cuts through both rectangles, so the blur needs pixels from beyond the region to match at
    // its borders.
    const QRect region(30, 20, 40, 30);
    const QImage part = BackdropBlur::blurred(image, region, 3);
    int worst = 0;
    for (int y = 0; y < region.height(); ++y) {
        for (int x = 0; x < region.width(); ++x) {
            const QRgb a = part.pixel(x, y);
            const QRgb b = whole.pixel(region.left() + x, region.top() + y);
            worst = std::max(
                {worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    EXPECT_LE(worst, 2);
}

TEST(BackdropBlur, RegionsOutsideTheImageGiveNothing) {
    const QImage image = filled({10, 10}, Qt::red);
    EXPECT_TRUE(BackdropBlur::blurred(image, QRect(500, 500, 10, 10), 2).isNull());
    EXPECT_TRUE(BackdropBlur::blurred(image, QRect(0, 0, 0, 10), 2).isNull());
    EXPECT_TRUE(BackdropBlur::blurred(QImage(), QRect(0, 0, 5, 5), 2).isNull());
}

}  // namespace
