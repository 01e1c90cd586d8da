// Outlines of many straight edges are filled and thin lines stroked by hand, and must look as
// the painter draws them: the same pixels inside, the same coverage along the edges within a
// little, and the same holes by each fill rule.

#include "Platform/Render/internal/PolygonFiller.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Render/QtFramePainter.h"
#include "Platform/Render/internal/QtConversions.h"
#include "Platform/UI/DisplayList.h"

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
    // Ends and joins are round as the painter's; the two estimate a thin line's coverage a
    // little differently, by up to a quarter at a pixel here or there.
    const Difference d = differenceOf(byHand, byPainter);
    EXPECT_LE(d.marked, 2);
    EXPECT_LT(d.mean, 1.0);
}

// The share of each pixel within `half` of any of the polylines: lines with round caps and
// joins, found by sampling each pixel on a fine grid (against the segments that reach it).
std::vector<double> roundStrokeCoverage(const std::vector<std::vector<ui::Point>>& lines, double half, QSize size) {
    constexpr int samples = 16;  // a side
    const auto distanceSquared = [](ui::Point p, ui::Point a, ui::Point b) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = dx * dx + dy * dy;
        const double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
        const double ex = p.x - a.x - t * dx, ey = p.y - a.y - t * dy;
        return ex * ex + ey * ey;
    };
    std::vector<double> coverage(std::size_t(size.width() * size.height()), 0.0);
    std::vector<std::pair<ui::Point, ui::Point>> near;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            near.clear();
            for (const std::vector<ui::Point>& points : lines)
                for (std::size_t k = 0; k + 1 < points.size(); ++k) {
                    const ui::Point a = points[k], b = points[k + 1];
                    if (std::max(a.x, b.x) + half >= x && std::min(a.x, b.x) - half <= x + 1 &&
                        std::max(a.y, b.y) + half >= y && std::min(a.y, b.y) - half <= y + 1)
                        near.push_back({a, b});
                }
            int inside = 0;
            for (int j = 0; j < samples && !near.empty(); ++j)
                for (int i = 0; i < samples; ++i) {
                    const ui::Point p{x + (i + 0.5) / samples, y + (j + 0.5) / samples};
                    for (const auto& [a, b] : near)
                        if (distanceSquared(p, a, b) <= half * half) {
                            ++inside;
                            break;
                        }
                }
            coverage[std::size_t(y * size.width() + x)] = double(inside) / (samples * samples);
        }
    return coverage;
}

// A line `length` long from `start`, turning by `turn` degrees at its middle.
std::vector<ui::Point> bent(ui::Point start, double heading, double turn, double length) {
    const double first = heading * M_PI / 180, second = (heading + turn) * M_PI / 180;
    const ui::Point middle{start.x + length / 2 * std::cos(first), start.y + length / 2 * std::sin(first)};
    return {start, middle, {middle.x + length / 2 * std::cos(second), middle.y + length / 2 * std::sin(second)}};
}

// A zigzag of `count` segments `length` long, turning back and forth by `turn` degrees.
std::vector<ui::Point> zigzag(ui::Point start, double turn, double length, int count) {
    std::vector<ui::Point> points{start};
    const double half = turn / 2 * M_PI / 180;
    for (int i = 0; i < count; ++i) {
        const ui::Point& at = points.back();
        points.push_back({at.x + length * std::cos(half), at.y + (i % 2 == 0 ? 1 : -1) * length * std::sin(half)});
    }
    return points;
}

// A line in device pixels, drawn `width` device pixels wide at `scale` device pixels a point.
struct ThinLine {
    std::string name;
    std::vector<ui::Point> points;
    double width;
    double scale = 1;
    int size = 36;  // of the square image, pixels
};

// Lines of every kind at random from a fixed seed, in a 48-pixel square: polylines of a few
// segments long and short turning any way (bends of every sharpness, folds, lines across
// themselves, ends at every angle), closed rings, regular zigzags, and chart lines, a point every
// pixel or two thinned to each column's first, lowest, highest and last as a chart draws them;
// from hairlines to three pixels wide, at 1x and 2x.
std::vector<ThinLine> randomThinLines() {
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> unit(0, 1);
    constexpr int size = 48;
    const auto inside = [](ui::Point p) {
        return ui::Point{std::clamp(p.x, 4.0, size - 4.0), std::clamp(p.y, 4.0, size - 4.0)};
    };
    std::vector<ThinLine> lines;
    for (int i = 0; i < 300; ++i) {
        ThinLine line{.scale = unit(random) < 0.5 ? 1.0 : 2.0, .size = size};
        line.width = 0.5 + 2.5 * unit(random);
        const char* kind = "";
        switch (i % 5) {
            case 0: {
                kind = "polyline";
                ui::Point at{6 + unit(random) * (size - 12), 6 + unit(random) * (size - 12)};
                double heading = unit(random) * 2 * M_PI;
                line.points.push_back(at);
                for (int n = 2 + int(unit(random) * 8); line.points.size() < std::size_t(n);) {
                    heading += (unit(random) - 0.5) * 2 * M_PI;
                    const double length = unit(random) < 0.3 ? 0.2 + 2 * unit(random) : 1 + 14 * unit(random);
                    at = inside({at.x + length * std::cos(heading), at.y + length * std::sin(heading)});
                    line.points.push_back(at);
                }
                break;
            }
            case 1: {
                kind = "closed ring";
                const int n = 3 + int(unit(random) * 6);
                const double radius = 6 + 14 * unit(random);
                for (int k = 0; k < n; ++k) {
                    const double angle = 2 * M_PI * (k + 0.6 * unit(random)) / n;
                    const double r = radius * (0.4 + 0.6 * unit(random));
                    line.points.push_back({size / 2.0 + r * std::cos(angle), size / 2.0 + r * std::sin(angle)});
                }
                line.points.push_back(line.points.front());
                break;
            }
            case 2: {
                kind = "zigzag";
                line.points = zigzag({4 + unit(random) * 4, 18 + unit(random) * 12}, 20 + 160 * unit(random),
                                     1 + 5 * unit(random), 4 + int(unit(random) * 12));
                for (ui::Point& p : line.points) p = inside(p);
                break;
            }
            case 3: {
                kind = "chart line";
                if (line.scale == 1) line.width = 2.25;
                const double spacing = 1 + unit(random), noise = std::pow(10.0, -0.5 + 1.7 * unit(random));
                const double wave = 2 + 15 * unit(random), period = 3 + 30 * unit(random);
                std::normal_distribution<double> jitter(0, noise);
                std::vector<ui::Point> raw;
                for (double x = 3 + unit(random); x < size - 3; x += spacing)
                    raw.push_back(
                        {x, std::clamp(size / 2.0 + wave * std::sin(x / period) + jitter(random), 3.0, size - 3.0)});
                for (std::size_t first = 0; first < raw.size();) {
                    std::size_t last = first, low = first, high = first;
                    while (last + 1 < raw.size() && std::floor(raw[last + 1].x) == std::floor(raw[first].x)) ++last;
                    for (std::size_t k = first; k <= last; ++k) {
                        if (raw[k].y < raw[low].y) low = k;
                        if (raw[k].y > raw[high].y) high = k;
                    }
                    const std::size_t picks[] = {first, std::min(low, high), std::max(low, high), last};
                    for (std::size_t k = 0; k < 4; ++k)
                        if (k == 0 || picks[k] != picks[k - 1]) line.points.push_back(raw[picks[k]]);
                    first = last + 1;
                }
                break;
            }
            case 4: {
                kind = "bend";
                line.points = bent({8 + unit(random) * 12, 8 + unit(random) * 32}, unit(random) * 360,
                                   (unit(random) - 0.5) * 360, 8 + 24 * unit(random));
                for (ui::Point& p : line.points) p = inside(p);
                break;
            }
        }
        line.name = std::string(kind) + " " + std::to_string(i) + " (" + std::to_string(line.width) + " px at " +
                    std::to_string(int(line.scale)) + "x)";
        lines.push_back(std::move(line));
    }
    return lines;
}

TEST(PolygonFiller, ThinLinesHaveRoundCapsAndJoins) {
    std::vector<ThinLine> lines = {
        {"a straight line's ends", {{4.3, 10.2}, {30.6, 17.9}}, 1.5},
        {"a steep line's ends", {{12.2, 3.7}, {17.1, 30.4}}, 2.5},
        {"a line shorter than it is wide", {{15.4, 15.6}, {16.3, 16.1}}, 2},
        {"a right angle", bent({6.2, 8.4}, 0, 90, 36), 1.5},
        {"a sharp bend", bent({6.2, 20.4}, 10, 150, 36), 1.5},
        {"a hairpin", bent({6.2, 14.4}, 3, 176, 40), 1.5},
        {"a hairline hairpin", bent({6.2, 14.4}, -4, 172, 40), 0.6},
        {"a gentle bend of the widest line", bent({4.7, 6.1}, 20, 35, 36), 3},
        {"a change of axis without a bend to speak of", bent({4.1, 4.3}, 41, 8, 36), 1.5},
        {"a zigzag of short segments", zigzag({3.3, 16.6}, 120, 2.2, 14), 1.25},
        {"a closed triangle", {{5.5, 5.5}, {28.3, 9.1}, {12.7, 27.4}, {5.5, 5.5}}, 2},
        {"a thin line's ends", {{4.3, 10.2}, {30.6, 17.9}}, 1.1},
        {"a thin line's right angle", bent({6.2, 8.4}, 0, 90, 36), 1.1},
        {"a thin line's sharp bend", bent({6.2, 20.4}, 10, 140, 36), 0.9},
        {"a thin line's hairpin", bent({6.2, 14.4}, 3, 176, 40), 0.9},
        {"a thin line changing axis", bent({4.1, 4.3}, 41, 8, 36), 0.9},
        {"a one-pixel line changing axis", bent({4.3, 4.1}, 37, 18, 36), 1},
        {"a hairline's ends", {{4.3, 10.2}, {30.6, 17.9}}, 0.6},
        {"a hairline's sharp bend", bent({6.2, 20.4}, 10, 140, 36), 0.6},
        {"a zigzag of a hairline", zigzag({3.3, 16.6}, 100, 2.2, 14), 0.6},
        {"a line across itself", {{4.5, 6.2}, {30.1, 28.7}, {29.4, 5.3}, {5.2, 29.9}}, 1.3},
    };
    for (ThinLine& line : randomThinLines()) lines.push_back(std::move(line));
    for (const ThinLine& line : lines) {
        ui::Path path;
        path.moveTo({line.points.front().x / line.scale, line.points.front().y / line.scale});
        for (std::size_t i = 1; i < line.points.size(); ++i)
            path.lineTo({line.points[i].x / line.scale, line.points[i].y / line.scale});
        const QTransform transform = QTransform::fromScale(line.scale, line.scale);
        const QSize size(line.size, line.size);
        QImage byHand(size, QImage::Format_ARGB32_Premultiplied);
        byHand.fill(Qt::transparent);
        render::PolygonFiller::strokeThin(byHand, path, transform,
                                          *render::PolygonFiller::extentOfLines(path, transform), line.width,
                                          0xffffffff, byHand.rect());
        const std::vector<double> expected = roundStrokeCoverage({line.points}, line.width / 2, size);
        int largest = 0;
        QPoint largestAt;
        double sum = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int drawn = qAlpha(byHand.pixel(x, y));
                const int difference = std::abs(drawn - int(std::lround(expected[y * size.width() + x] * 255)));
                sum += difference;
                if (difference > largest) {
                    largest = difference;
                    largestAt = {x, y};
                }
            }
        // A square end, a notch outside a bend, a line laid twice inside one or where it
        // crosses itself are off by a third of a pixel's coverage or more. The reference's
        // sixteen rows of samples and the chords that ends and corners are cut into each stray
        // by a few hundredths: under a tenth is what a line drawn to the last bit keeps to.
        EXPECT_LE(largest, 24) << line.name << " at " << largestAt.x() << "," << largestAt.y();
        EXPECT_LT(sum / (size.width() * size.height()), 1.0) << line.name;
    }
}

// Separate lines of one stroke cover what either covers where they cross, once: neither twice
// nor, where one is laid by its outline and the other sampled, cancelling each other.
TEST(PolygonFiller, ThinLinesThatCrossCoverWhatEitherCovers) {
    struct Crossing {
        std::string name;
        std::vector<std::vector<ui::Point>> lines;
        double width;
    };
    const std::vector<ui::Point> ring{{8.5, 8.5}, {28.3, 10.1}, {25.7, 27.4}, {9.5, 24.5}, {8.5, 8.5}};
    const std::vector<Crossing> crossings = {
        {"two straight lines", {{{4.3, 6.2}, {31.6, 29.9}}, {{5.1, 30.4}, {30.8, 4.7}}}, 1.5},
        {"a line across a hairline zigzag", {{{3.2, 17.3}, {32.7, 19.1}}, zigzag({3.3, 14.6}, 120, 1.2, 24)}, 1.1},
        {"a closed ring crossed twice", {ring, {{3.1, 18.2}, {33.4, 16.7}}}, 1.3},
        {"a hairpin through a line", {bent({6.2, 14.4}, 3, 176, 40), {{17.4, 3.2}, {18.3, 31.5}}}, 0.9},
    };
    for (const Crossing& crossing : crossings) {
        ui::Path path;
        for (const std::vector<ui::Point>& line : crossing.lines) {
            path.moveTo(line.front());
            for (std::size_t i = 1; i < line.size(); ++i) path.lineTo(line[i]);
        }
        const QSize size(36, 36);
        QImage byHand(size, QImage::Format_ARGB32_Premultiplied);
        byHand.fill(Qt::transparent);
        render::PolygonFiller::strokeThin(byHand, path, {}, *render::PolygonFiller::extentOfLines(path, {}),
                                          crossing.width, 0xffffffff, byHand.rect());
        const std::vector<double> expected = roundStrokeCoverage(crossing.lines, crossing.width / 2, size);
        int largest = 0;
        QPoint largestAt;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int drawn = qAlpha(byHand.pixel(x, y));
                const int difference = std::abs(drawn - int(std::lround(expected[y * size.width() + x] * 255)));
                if (difference > largest) {
                    largest = difference;
                    largestAt = {x, y};
                }
            }
        // Each line is exact, but where both cover part of a pixel their sum saturates rather
        // than uniting them, which may count the part they share twice: under a third of a
        // pixel at these crossings, where lines that cancelled would leave a hole.
        EXPECT_LE(largest, 80) << crossing.name << " at " << largestAt.x() << "," << largestAt.y();
    }
}

// Many thin segments are stroked by hand only when their ends and joins are round; others keep
// the ends and corners they ask for, as the painter draws them.
TEST(PolygonFiller, LeavesLinesWithOtherEndsAndJoinsToThePainter) {
    ui::Path path;
    const std::vector<ui::Point> points = zigzag({6.3, 40.2}, 120, 2.4, 60);
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    const ui::ResolvedColor color{0.1f, 0.4f, 0.8f, 1};
    for (const auto& [cap, join] :
         {std::pair(ui::LineCap::butt, ui::LineJoin::miter), std::pair(ui::LineCap::square, ui::LineJoin::bevel),
          std::pair(ui::LineCap::round, ui::LineJoin::miter)}) {
        const ui::StrokeStyle style{.lineWidth = 1.5, .lineCap = cap, .lineJoin = join};
        ui::DisplayList list;
        list.append(ui::display::StrokePath{path, ui::Paint::solid(color), style});
        const QImage frame = render::paintFrame(list, {160, 120}, 1);
        QImage byPainter(frame.size(), QImage::Format_ARGB32_Premultiplied);
        byPainter.fill(Qt::transparent);
        {
            QPainter painter(&byPainter);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.strokePath(render::toQt(path), render::toQt(style, render::toQt(ui::Paint::solid(color))));
        }
        const Difference d = differenceOf(frame.convertToFormat(QImage::Format_ARGB32_Premultiplied), byPainter);
        EXPECT_EQ(d.marked, 0) << int(cap) << "," << int(join);
    }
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
