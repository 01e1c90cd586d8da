#include "Platform/Render/internal/ShadowCache.h"

#include <QPainter>

#include <gtest/gtest.h>

#include "Platform/Render/internal/BackdropBlur.h"
#include "Platform/Render/internal/ShapePaths.h"

namespace {

QImage layerWith(QRect box) {
    QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(box, QColor(40, 90, 200));
    return image;
}

// A card with continuous corners, antialiased where it lands between pixels.
QImage layerWithCard(QSize size, QRectF card, double radius) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawPath(render::ShapePaths::continuousRoundedRect(card, radius));
    return image;
}

// The kept shadow drawn where it is placed, over nothing, as large as the layer.
QImage placed(const QImage& layer, double sigma, const QColor& color) {
    const auto [cast, at] = render::ShadowCache::shadow(layer, sigma, color);
    QImage image(layer.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!cast.image.isNull()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(at, cast.image);
    }
    return image;
}

TEST(ShadowCache, CastsTheShadowOfTheCoverageItIsGivenNow) {
    const QColor shade(0, 0, 0, 100);
    const QImage card = layerWith({20, 15, 40, 30});
    const QImage expected = render::BackdropBlur::shadow(card, 4, shade);
    EXPECT_EQ(placed(card, 4, shade), expected);
    EXPECT_EQ(placed(card, 4, shade), expected) << "kept";
    // Any change of the coverage, the blur or the colour casts a new shadow; a change of
    // colour inside the same coverage does not.
    QImage moved = layerWith({20, 15, 40, 30});
    moved.setPixel(59, 44, 0);
    EXPECT_EQ(placed(moved, 4, shade), render::BackdropBlur::shadow(moved, 4, shade));
    EXPECT_NE(placed(moved, 4, shade), expected);
    EXPECT_NE(placed(card, 6, shade), expected);
    EXPECT_NE(placed(card, 4, QColor(0, 0, 0, 60)), expected);
    QImage recoloured = card;
    QPainter(&recoloured).fillRect(QRect(20, 15, 40, 30), QColor(200, 20, 20));
    EXPECT_EQ(placed(recoloured, 4, shade), expected);
    EXPECT_TRUE(placed(layerWith({}), 4, shade) == render::BackdropBlur::shadow(layerWith({}), 4, shade))
        << "nothing covered";
}

// A card anywhere in its layer, at every reduction of the blur, cast as the whole layer casts
// it, pixel for pixel: at its edges and where it reaches the layer's edge too.
TEST(ShadowCache, CastsWhatTheWholeLayerCastsWhereverTheCardLies) {
    const QColor shade(0, 0, 0, 20);
    const QSize size(360, 240);
    const std::vector<QRectF> cards = {
        {60, 50, 220, 130},   {61.3, 50.7, 220, 130},    {63, 53, 220.4, 129.6}, {0, 0, 220, 130},
        {150, 120, 210, 120}, {-30.5, 100.25, 200, 150}, {100.5, 90.5, 1, 1},
    };
    for (const double sigma : {1.0, 3.0, 6.0, 9.0, 16.0}) {
        for (const QRectF& card : cards) {
            const QImage layer = layerWithCard(size, card, 24);
            EXPECT_EQ(placed(layer, sigma, shade), render::BackdropBlur::shadow(layer, sigma, shade))
                << "sigma " << sigma << " card at " << card.x() << ", " << card.y();
        }
    }
}

// A card scrolled or slid by whole blocks of the blur's reduction (four pixels serve every
// reduction) casts its shadow again from the cache: the very image kept, not one blurred anew.
TEST(ShadowCache, FindsTheShadowOfACardMovedByWholePixels) {
    const QColor shade(0, 0, 0, 20);
    for (const double sigma : {3.0, 6.0, 9.0}) {
        const QImage first = layerWithCard({400, 300}, {60.4, 50.4, 200, 120}, 20);
        const qint64 kept = render::ShadowCache::shadow(first, sigma, shade).shadow.image.cacheKey();
        for (const QPoint by : {QPoint(4, 0), QPoint(0, 12), QPoint(-28, 8), QPoint(80, 100)}) {
            const QImage moved = layerWithCard({400, 300}, QRectF(60.4, 50.4, 200, 120).translated(by), 20);
            const auto [cast, at] = render::ShadowCache::shadow(moved, sigma, shade);
            EXPECT_EQ(cast.image.cacheKey(), kept) << "sigma " << sigma << " moved by " << by.x() << ", " << by.y();
            EXPECT_EQ(placed(moved, sigma, shade), render::BackdropBlur::shadow(moved, sigma, shade));
        }
    }
}

}  // namespace
