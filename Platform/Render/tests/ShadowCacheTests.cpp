#include "Platform/Render/internal/ShadowCache.h"

#include <QPainter>

#include <gtest/gtest.h>

#include "Platform/Render/internal/BackdropBlur.h"

namespace {

QImage layerWith(QRect box) {
    QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(box, QColor(40, 90, 200));
    return image;
}

TEST(ShadowCache, CastsTheShadowOfTheCoverageItIsGivenNow) {
    const QColor shade(0, 0, 0, 100);
    const QImage card = layerWith({20, 15, 40, 30});
    const QImage expected = render::BackdropBlur::shadow(card, 4, shade);
    EXPECT_EQ(render::ShadowCache::shadow(card, 4, shade).image, expected);
    EXPECT_EQ(render::ShadowCache::shadow(card, 4, shade).image, expected) << "kept";
    // Any change of the coverage, the blur or the colour casts a new shadow; a change of
    // colour inside the same coverage does not.
    QImage moved = layerWith({20, 15, 40, 30});
    moved.setPixel(59, 44, 0);
    EXPECT_EQ(render::ShadowCache::shadow(moved, 4, shade).image, render::BackdropBlur::shadow(moved, 4, shade));
    EXPECT_NE(render::ShadowCache::shadow(moved, 4, shade).image, expected);
    EXPECT_NE(render::ShadowCache::shadow(card, 6, shade).image, expected);
    EXPECT_NE(render::ShadowCache::shadow(card, 4, QColor(0, 0, 0, 60)).image, expected);
    QImage recoloured = card;
    QPainter(&recoloured).fillRect(QRect(20, 15, 40, 30), QColor(200, 20, 20));
    EXPECT_EQ(render::ShadowCache::shadow(recoloured, 4, shade).image, expected);
}

}  // namespace
