/*
 * Paints glass onto small images and measures the pixels, since the look is defined by relations
 * (blurrier, brighter, nearer the tint) rather than by exact colours. The usual path is a striped
 * backdrop, a copy of it that GlassPainter::paint both reads and draws on, then brightness mean
 * and deviation compared between the two over rectangles placed by hand inside or outside the
 * shapes. Those rectangles depend on the shape coordinates beside them, so the two must be moved
 * together. Later tests compare whole images to check redrawing, tiling and clipping.
 */
#include "Platform/Render/internal/GlassPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Render/internal/ShapePaths.h"
#include "Platform/Render/tests/RenderTestSupport.h"

namespace {

using namespace render;
using render::testing::brightnessOf;

// Diagonal colour stripes over a gradient: sharp detail the blur must soften.
QImage colourfulBackdrop(QSize size) {
    // A new QImage holds undefined pixels; the opaque gradient below covers each of them, so none
    // needs clearing first.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(255, 94, 58));
    sky.setColorAt(0.5, QColor(122, 68, 255));
    sky.setColorAt(1, QColor(20, 200, 170));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    const QColor stripes[] = {QColor(255, 220, 0), QColor(0, 30, 80), QColor(255, 255, 255), QColor(230, 0, 90)};
    // Stripes are 7 wide and start every 18 pixels, so the last ends at 39 * 18 + 7 = 709, beyond
    // the widest backdrop used here (600). A wider one would need more stripes.
    for (int index = 0; index < 40; ++index) {
        painter.setBrush(stripes[index % 4]);
        painter.drawRect(QRectF(index * 18.0, 0, 7, size.height()));
    }
    return image;
}

// Path, box and radius describe the same outline and must agree, so they are built together here
// from one pair of arguments.
GlassShape roundedGlass(QRectF box, double radius, GlassLook look = {}) {
    return {ShapePaths::continuousRoundedRect(box, radius), box, radius, true, look};
}

TEST(GlassPainter, BlursLiftsAndRimsTheBackdropInsideTheShapeOnly) {
    const QImage backdrop = colourfulBackdrop({480, 300});
    // QImage shares its pixels until one copy is written to, so painting on this one leaves the
    // backdrop intact for comparison.
    QImage image = backdrop;
    const QRectF panel(40, 40, 240, 140);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        GlassPainter::paint(painter, image, {roundedGlass(panel, 22)}, 0, 1);
    }
    render::testing::saveScreenshot(image, "glass-panel");
    // The panel spans 40 to 280 by 40 to 180. Taking 30 off each side leaves 70 to 250 by 70 to
    // 150, clear of the rim and the corners of radius 22.
    const QRect inside = panel.adjusted(30, 30, -30, -30).toRect();
    const auto before = brightnessOf(backdrop, inside);
    const auto after = brightnessOf(image, inside);
    EXPECT_LT(after.deviation, before.deviation * 0.35) << "stripes are blurred away";
    EXPECT_GT(after.mean, before.mean + 15) << "the glass lifts and whitens what it covers";
    // The rim: just inside the top edge is brighter than a little further in.
    const double rim = brightnessOf(image, QRect(120, 40, 80, 1)).mean;
    const double below = brightnessOf(image, QRect(120, 46, 80, 1)).mean;
    EXPECT_GT(rim, below + 10);
    // Far from the shape and its shadow nothing changes.
    EXPECT_EQ(image.copy(330, 0, 150, 300), backdrop.copy(330, 0, 150, 300));
    // The shadow darkens a band under the bottom edge.
    EXPECT_LT(brightnessOf(image, QRect(100, 183, 100, 3)).mean, brightnessOf(backdrop, QRect(100, 183, 100, 3)).mean);
}

TEST(GlassPainter, ClearGlassBlursAndTintsLessAndPressedGlassIsBrighter) {
    const QImage backdrop = colourfulBackdrop({300, 120});
    auto paintWith = [&](GlassLook look) {
        QImage image = backdrop;
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        GlassPainter::paint(painter, image, {roundedGlass({20, 20, 260, 80}, 16, look)}, 0, 1);
        return image;
    };
    const QRect inside(60, 40, 180, 40);
    const auto regular = brightnessOf(paintWith({}), inside);
    const auto clear = brightnessOf(paintWith({.isClear = true}), inside);
    const auto hovered = brightnessOf(paintWith({.isHovered = true}), inside);
    const auto pressed = brightnessOf(paintWith({.isPressed = true}), inside);
    // Deviation stands for the stripe detail left after the blur: clear glass must keep at least
    // half as much again as regular glass.
    EXPECT_GT(clear.deviation, regular.deviation * 1.5);
    EXPECT_LT(clear.mean, regular.mean);
    EXPECT_GT(hovered.mean, regular.mean + 3);
    EXPECT_GT(pressed.mean, hovered.mean + 3);
    const QImage tinted = paintWith({.tint = QColor(0, 122, 255)});
    const QColor centre = tinted.pixelColor(150, 60);
    EXPECT_GT(centre.blue(), centre.red()) << "the tint colours the glass";
}

TEST(GlassPainter, TintsInteractiveGlassSoItReadsAsTheTintOverAnyBackdropAndSurfacesOnlyFaintly) {
    const QColor tint(0, 122, 255);
    auto distance = [](QColor a, QColor b) {
        // Straight-line distance in RGB, ignoring alpha; black to white is about 442.
        return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
    };
    // The middle of the lower half, below the sheen over the top.
    auto glassOver = [&](QColor backdrop, GlassLook look) {
        QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(backdrop);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        GlassPainter::paint(painter, image, {roundedGlass({20, 20, 160, 60}, 30, look)}, 0, 1);
        // Painting has to be finished before the pixel is read back from the image.
        painter.end();
        return image.pixelColor(100, 62);
    };
    const GlassLook prominent{.tint = tint, .isInteractive = true};
    const GlassLook surface{.tint = tint};
    const QColor cyan(0, 210, 230);
    const QColor yellow(255, 225, 0);
    for (const QColor& backdrop : {cyan, yellow}) {
        SCOPED_TRACE(backdrop.name().toStdString());
        const double prominentDistance = distance(glassOver(backdrop, prominent), tint);
        // Bare cyan is about 91 from the tint and bare yellow about 375, so neither backdrop would
        // pass without the glass colouring it.
        EXPECT_LT(prominentDistance, 70) << "a prominent button shows its tint";
        EXPECT_GT(distance(glassOver(backdrop, surface), tint), prominentDistance + 40)
            << "a tinted surface keeps much of its backdrop";
    }
    // The two backdrops are about 344 apart; under prominent glass they must come within 60 of
    // each other.
    EXPECT_LT(distance(glassOver(cyan, prominent), glassOver(yellow, prominent)), 60);
    GlassLook pressed = prominent;
    pressed.isPressed = true;
    EXPECT_GT(qGray(glassOver(cyan, pressed).rgb()), qGray(glassOver(cyan, prominent).rgb()) + 10)
        << "pressing brightens it";
}

TEST(GlassPainter, RedrawsGlassFromWhatIsBeneathItNow) {
    // Finished glass is kept between frames; a changed backdrop must never show the old one.
    auto paintOver = [](QImage image) {
        QPainter painter(&image);
        GlassPainter::paint(painter, image, {roundedGlass({20, 20, 160, 80}, 16)}, 0, 1);
        painter.end();
        return image;
    };
    const QImage striped = colourfulBackdrop({200, 120});
    QImage changed = striped;
    // Writing the pixel detaches this copy, so the striped image keeps its own and can be painted
    // again at the end.
    changed.setPixel(100, 60, qRgb(0, 0, 0));  // one pixel beneath the glass
    QImage plain(200, 120, QImage::Format_ARGB32_Premultiplied);
    plain.fill(QColor(30, 160, 90));
    const QImage first = paintOver(striped);
    EXPECT_NE(paintOver(plain).pixel(100, 60), first.pixel(100, 60));
    EXPECT_NE(paintOver(changed), first) << "a single changed pixel beneath counts";
    // Coming back to the first backdrop after two others must give an identical image, whether the
    // glass was kept or made afresh.
    EXPECT_EQ(paintOver(striped), first);
}

TEST(GlassPainter, NeighboursWithinTheSpacingMeltIntoOneSurface) {
    const QImage backdrop = colourfulBackdrop({420, 140});
    QImage image = backdrop;
    // Two buttons 10 apart (melt with spacing 20) and a third 60 further (stays apart).
    const std::vector<GlassShape> shapes = {roundedGlass({30, 40, 100, 50}, 25), roundedGlass({140, 40, 100, 50}, 25),
                                            roundedGlass({300, 40, 100, 50}, 25)};
    const auto groups = GlassPainter::mergedGroups(shapes, 20);
    // Asserted rather than expected, because the next line reads groups[0].
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], (std::vector<std::size_t>{0, 1}));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        GlassPainter::paint(painter, image, shapes, 20, 1);
    }
    render::testing::saveScreenshot(image, "glass-merged");
    // The middle of the 10-point gap is bridged by glass (smooth, lifted); the 60-point gap is not.
    const QRect bridge(133, 60, 4, 10);
    EXPECT_LT(brightnessOf(image, bridge).deviation, 12);
    EXPECT_GT(brightnessOf(image, bridge).mean, brightnessOf(backdrop, bridge).mean + 10);
    const QRect apart(268, 60, 4, 10);
    // The wide gap runs from 240 to 300. Darkening by a shadow is allowed there, but lifting by
    // more than 1 would mean that glass had reached it.
    EXPECT_LE(brightnessOf(image, apart).mean, brightnessOf(backdrop, apart).mean + 1);
    EXPECT_EQ(GlassPainter::mergedGroups(shapes, 0).size(), 3u);
}

// The largest difference of any channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b, QRect area) {
    int largest = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence the inclusive
    // comparisons. The area must lie within both images.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

TEST(GlassPainter, GlassRedrawnRectangleByRectangleJoinsWithoutSeams) {
    // A frame repainted only where it changed draws glass within each damaged rectangle over
    // the backdrop repainted there: the pieces must add up to the glass drawn whole.
    const double scale = 2;
    const QImage backdrop = colourfulBackdrop({600, 360});
    const std::vector<GlassShape> shapes = {roundedGlass({40, 30, 300, 200}, 44), roundedGlass({360, 60, 100, 100}, 50),
                                            roundedGlass({470, 60, 100, 100}, 50)};
    QImage whole = backdrop;
    {
        QPainter painter(&whole);
        GlassPainter::paint(painter, whole, shapes, 24, scale);
    }
    QImage pieces = backdrop;
    {
        QPainter painter(&pieces);
        // The tile size does not divide the image, so seams cut the shapes at varied places and
        // the last tiles are trimmed: the last column starts at 568 and is 32 wide, the last row
        // starts at 318 and is 42 high.
        for (int top = 0; top < pieces.height(); top += 53) {
            for (int left = 0; left < pieces.width(); left += 71) {
                // Each tile reads the untouched backdrop instead of the image being drawn on;
                // otherwise glass from earlier tiles would be blurred into its neighbours.
                GlassPainter::paint(painter, backdrop, shapes, 24, scale,
                                    QRect(left, top, 71, 53).intersected(pieces.rect()));
            }
        }
    }
    EXPECT_LE(largestDifference(whole, pieces, whole.rect()), 1);
    // Guards against the comparison above passing because no glass was drawn at all.
    EXPECT_NE(whole, backdrop);
}

TEST(GlassPainter, APainterClipKeepsGlassInsideIt) {
    const QImage backdrop = colourfulBackdrop({300, 160});
    const std::vector<GlassShape> shapes = {roundedGlass({20, 20, 260, 120}, 24)};
    QImage whole = backdrop;
    {
        QPainter painter(&whole);
        GlassPainter::paint(painter, whole, shapes, 0, 1);
    }
    QImage clipped = backdrop;
    {
        QPainter painter(&clipped);
        QPainterPath lens;
        // The ellipse reaches x 150, while the glass goes on to 280, so the clip cuts through the
        // middle of the shape.
        lens.addEllipse(QRectF(0, 0, 150, 160));
        painter.setClipPath(lens);
        GlassPainter::paint(painter, clipped, shapes, 0, 1);
    }
    EXPECT_EQ(clipped.copy(151, 0, 149, 160), backdrop.copy(151, 0, 149, 160)) << "nothing beyond the clip";
    // This square lies well inside the ellipse: its corner at (40, 50) gives (35/75)² + (30/80)²,
    // about 0.36, where the edge is at 1. Antialiasing along the clip therefore does not touch it.
    EXPECT_LE(largestDifference(clipped, whole, QRect(40, 50, 60, 60)), 1) << "the glass as it is inside";
}

}  // namespace
