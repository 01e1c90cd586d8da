// Outlines of many straight edges are filled and thin lines stroked by hand, and must look as
// the painter draws them: the same pixels inside, the same coverage along the edges within a
// little, and the same holes by each fill rule.

#include "Platform/Render/internal/PolygonFiller.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "Platform/Render/internal/QtConversions.h"

namespace {

struct Difference {
    int largest = 0;
    double mean = 0;
    int marked = 0;  // pixels differing by more than a quarter of a channel's range
};

Difference differenceOf(const QImage& a, const QImage& b) {
    Difference d;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int channel = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            d.largest = std::max(d.largest, channel);
            d.marked += channel > 64 ? 1 : 0;
            sum += channel;
        }
    d.mean = sum / (a.width() * a.height());
    return d;
}

QImage blank() {
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(240, 235, 225));
    return image;
}

// A wavy ring of `points` points around a centre.
void addWave(ui::Path& path, double cx, double cy, double radius, int points, bool clockwise) {
    for (int i = 0; i < points; ++i) {
        const double a = (clockwise ? 1 : -1) * 2 * M_PI * i / points;
        const double r = radius * (1 + 0.15 * std::sin(7 * a));
        const ui::Point p{cx + r * std::cos(a), cy + r * std::sin(a)};
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
}

struct FillCase {
    const char* name;
    std::function<ui::Path()> make;
    bool isEvenOdd;
    QTransform transform;
};

class PolygonFillerFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(PolygonFillerFill, LooksAsThePainterFillsIt) {
    const FillCase& fill = GetParam();
    const ui::Path path = fill.make();
    const std::optional<QRectF> extent = render::PolygonFiller::extentOfLines(path, fill.transform);
    ASSERT_TRUE(extent);
    QImage byHand = blank();
    const QColor color(40, 110, 200, 220);
    render::PolygonFiller::fill(byHand, path, fill.transform, *extent, fill.isEvenOdd, qPremultiply(color.rgba()),
                                byHand.rect());
    QImage byPainter = blank();
    {
        QPainter painter(&byPainter);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(fill.transform);
        painter.fillPath(render::toQt(path, fill.isEvenOdd), color);
    }
    const Difference d = differenceOf(byHand, byPainter);
    EXPECT_LE(d.largest, 48) << fill.name;
    EXPECT_LT(d.mean, 0.6) << fill.name;
    // The same again, into a target that already has the fill: the kept cells were all cleared.
    QImage twice = blank();
    render::PolygonFiller::fill(twice, path, fill.transform, *extent, fill.isEvenOdd, qPremultiply(color.rgba()),
                                twice.rect());
    EXPECT_EQ(twice, byHand);
}

const FillCase fillCases[] = {
    {"waveRing",
     [] {
         ui::Path p;
         addWave(p, 80, 60, 40, 200, true);
         return p;
     },
     false,
     {}},
    {"holeSameWayEvenOdd",
     [] {
         ui::Path p;
         addWave(p, 80, 60, 50, 120, true);
         addWave(p, 80, 60, 20, 80, true);
         return p;
     },
     true,
     {}},
    {"holeOtherWayNonZero",
     [] {
         ui::Path p;
         addWave(p, 80, 60, 50, 120, true);
         addWave(p, 80, 60, 20, 80, false);
         return p;
     },
     false,
     {}},
    {"crossingBeyondEveryEdge",
     [] {
         ui::Path p;
         addWave(p, 80, 60, 110, 90, true);
         return p;
     },
     false,
     {}},
    {"starEvenOdd",
     [] {
         ui::Path p;
         for (int i = 0; i < 5; ++i) {
             const double a = 2 * M_PI * (2 * i) / 5 - M_PI / 2;
             const ui::Point q{80 + 50 * std::cos(a), 60 + 50 * std::sin(a)};
             if (i == 0)
                 p.moveTo(q);
             else
                 p.lineTo(q);
         }
         p.closeSubpath();
         return p;
     },
     true,
     {}},
    {"scaledTwice",
     [] {
         ui::Path p;
         addWave(p, 40, 30, 20, 100, false);
         return p;
     },
     false, QTransform::fromScale(2, 2)},
};

INSTANTIATE_TEST_SUITE_P(Shapes, PolygonFillerFill, ::testing::ValuesIn(fillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PolygonFiller, StrokesThinLinesAsThePainterDoes) {
    ui::Path path;
    for (int i = 0; i <= 60; ++i) {
        const ui::Point p{5 + i * 2.5, 60 + 40 * std::sin(i * 0.2)};
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.moveTo({10, 10});
    path.lineTo({150, 15});
    const QColor color(30, 120, 190);
    QImage byHand = blank();
    render::PolygonFiller::strokeThin(byHand, path, {}, *render::PolygonFiller::extentOfLines(path, {}), 1.5,
                                      qPremultiply(color.rgba()), byHand.rect());
    QImage byPainter = blank();
    {
        QPainter painter(&byPainter);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(render::toQt(path), QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // Square ends and joins differ from round ones in a pixel or two at each end and bend.
    const Difference d = differenceOf(byHand, byPainter);
    EXPECT_LE(d.marked, 60);
    EXPECT_LT(d.mean, 1.0);
}

TEST(PolygonFiller, TouchesNothingOutsideItsBounds) {
    ui::Path path;
    addWave(path, 80, 60, 70, 100, true);
    QImage image = blank();
    const QImage before = image;
    render::PolygonFiller::fill(image, path, {}, *render::PolygonFiller::extentOfLines(path, {}), false,
                                qPremultiply(QColor(Qt::red).rgba()), QRect(40, 30, 20, 20));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!QRect(40, 30, 20, 20).contains(x, y))
                ASSERT_EQ(image.pixel(x, y), before.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(image.pixel(50, 40), QColor(Qt::red).rgba());
}

}  // namespace
