#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Render/internal/GlassPainter.h"
#include "Platform/Render/internal/ShapePaths.h"
#include "Platform/Render/tests/RenderTestSupport.h"
#include "tests/support/BuildFolders.h"

// Glass drawn today against pictures of the glass as it looked when they were made, over
// backdrops of every kind (busy, plain light and dark, a fine checker, text-like lines,
// translucent) at 1x and 2x. A faster way to draw glass may round differently, but must not
// change its look: a few channel values here and there, nothing a person would see.
//
// To make the pictures anew after a deliberate change of the look, run the test with
// PELYX_WRITE_GLASS_REFERENCES=1 and look at them before committing.

namespace {

using namespace render;

constexpr QSize sceneSize(260, 150);  // points

QImage backdropNamed(const std::string& name, double scale) {
    QImage image(sceneSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    const QRectF all(QPointF(0, 0), QSizeF(sceneSize));
    if (name == "busy" || name == "translucent") {
        QLinearGradient sky(0, 0, all.width(), all.height());
        sky.setColorAt(0, QColor(255, 94, 58));
        sky.setColorAt(0.5, QColor(122, 68, 255));
        sky.setColorAt(1, QColor(20, 200, 170));
        painter.fillRect(all, sky);
        const QColor stripes[] = {QColor(255, 220, 0), QColor(0, 30, 80), QColor(255, 255, 255), QColor(230, 0, 90)};
        for (int index = 0; index < 20; ++index) {
            painter.setBrush(stripes[index % 4]);
            painter.drawRect(QRectF(index * 14.0, 0, 5, all.height()));
        }
        if (name == "translucent") {
            // Glass in a layer sees what the layer drew so far: partly see-through, partly empty.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            QLinearGradient fade(0, 0, all.width(), 0);
            fade.setColorAt(0, QColor(0, 0, 0, 255));
            fade.setColorAt(0.6, QColor(0, 0, 0, 90));
            fade.setColorAt(1, QColor(0, 0, 0, 0));
            painter.fillRect(all, fade);
        }
    } else if (name == "light") {
        painter.fillRect(all, QColor(246, 246, 248));
    } else if (name == "dark") {
        painter.fillRect(all, QColor(28, 28, 32));
    } else if (name == "checker") {
        painter.fillRect(all, Qt::white);
        painter.setBrush(QColor(10, 10, 10));
        for (int y = 0; y < sceneSize.height(); y += 2) {
            for (int x = (y / 2) % 2 * 2; x < sceneSize.width(); x += 4) {
                painter.drawRect(QRectF(x, y, 2, 2));
            }
        }
    } else if (name == "lines") {
        painter.fillRect(all, QColor(252, 250, 245));
        painter.setBrush(QColor(30, 30, 40));
        for (int row = 0; row < 18; ++row) {
            for (int word = 0; word < 9; ++word) {
                const double width = 8 + (row * 7 + word * 5) % 17;
                painter.drawRect(QRectF(6 + word * 28, 5 + row * 8, width, 3));
            }
        }
    }
    return image;
}

GlassShape box(QRectF rect, double radius, double scale, GlassLook look = {}) {
    const QRectF device(rect.topLeft() * scale, rect.size() * scale);
    return {ShapePaths::continuousRoundedRect(device, radius * scale), device, radius * scale, true, std::move(look)};
}

// Every kind of glass once: a panel carrying dark text, clear glass, a prominent tinted
// button with a white label, dark glass with a light label, two buttons melting into one, a
// pressed capsule and a shape that is no box.
void paintGlass(QImage& image, double scale) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const GlassLabel darkText{QColor(20, 20, 24)};
    const GlassLabel lightText{QColor(250, 250, 250)};
    GlassPainter::paint(painter, image, {box({10, 10, 120, 70}, 16, scale, {.labels = {darkText}})}, 0, scale);
    GlassPainter::paint(painter, image, {box({140, 10, 70, 30}, 15, scale, {.isClear = true})}, 0, scale);
    GlassPainter::paint(painter, image,
                        {box({150, 50, 36, 36}, 18, scale,
                             {.labels = {lightText}, .tint = QColor(0, 122, 255), .isInteractive = true})},
                        0, scale);
    GlassPainter::paint(painter, image, {box({10, 92, 90, 44}, 12, scale, {.labels = {lightText}, .isDark = true})}, 0,
                        scale);
    GlassPainter::paint(painter, image, {box({110, 100, 40, 30}, 15, scale), box({155, 100, 40, 30}, 15, scale)},
                        12 * scale, scale);
    GlassPainter::paint(painter, image,
                        {box({200, 110, 54, 26}, 13, scale, {.isInteractive = true, .isPressed = true})}, 0, scale);
    QPainterPath triangle;
    triangle.moveTo(QPointF(225, 12) * scale);
    triangle.lineTo(QPointF(254, 95) * scale);
    triangle.lineTo(QPointF(196, 95) * scale);
    triangle.closeSubpath();
    GlassPainter::paint(painter, image, {{triangle, triangle.boundingRect(), 0, false, {}}}, 0, scale);
}

struct GlassDifference {
    int largest = 0;    // channel values
    double share = 0;   // of pixels differing by more than the tolerance
    QRect worstRegion;  // the 16-pixel square with the most of them
    int worstRegionCount = 0;
};

GlassDifference glassDifferenceOf(const QImage& actual, const QImage& expected, int tolerance) {
    constexpr int block = 16;
    GlassDifference difference;
    const int columns = (actual.width() + block - 1) / block;
    std::vector<int> counts(std::size_t(columns) * std::size_t((actual.height() + block - 1) / block));
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* reference = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int largest = std::max(
                {std::abs(qRed(line[x]) - qRed(reference[x])), std::abs(qGreen(line[x]) - qGreen(reference[x])),
                 std::abs(qBlue(line[x]) - qBlue(reference[x])), std::abs(qAlpha(line[x]) - qAlpha(reference[x]))});
            difference.largest = std::max(difference.largest, largest);
            if (largest > tolerance) {
                ++differing;
                ++counts[std::size_t(y / block * columns + x / block)];
            }
        }
    }
    difference.share = double(differing) / double(actual.width() * actual.height());
    const auto worst = std::max_element(counts.begin(), counts.end());
    const int index = int(worst - counts.begin());
    difference.worstRegion = QRect(index % columns * block, index / columns * block, block, block);
    difference.worstRegionCount = *worst;
    return difference;
}

class GlassReference : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(GlassReference, LooksAsItDidOverEveryBackdrop) {
    const auto& [backdrop, scale] = GetParam();
    QImage image = backdropNamed(backdrop, scale);
    paintGlass(image, scale);
    const std::string name = "glass-" + backdrop + "@" + std::to_string(scale) + "x";
    const std::filesystem::path reference = std::filesystem::path(build::testDataFolder()) / (name + ".png");
    if (std::getenv("PELYX_WRITE_GLASS_REFERENCES") != nullptr) {
        std::filesystem::create_directories(reference.parent_path());
        ASSERT_TRUE(image.save(QString::fromStdString(reference.string())));
    }
    render::testing::saveScreenshot(image, name);
    const QImage expected =
        QImage(QString::fromStdString(reference.string())).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(expected.size(), image.size()) << reference;
    // Three steps of a channel in a blurred backdrop are invisible; a share of a per cent
    // allows for edges antialiased a little differently.
    const GlassDifference difference = glassDifferenceOf(image, expected, 3);
    std::ostringstream worst;
    worst << "worst at " << difference.worstRegion.x() << "," << difference.worstRegion.y() << " ("
          << difference.worstRegionCount << " of 256 pixels differ, largest difference " << difference.largest << ")";
    EXPECT_LT(difference.share, 0.01) << worst.str();
    EXPECT_LE(difference.largest, 24) << worst.str();
}

INSTANTIATE_TEST_SUITE_P(
    Backdrops, GlassReference,
    ::testing::Combine(::testing::Values("busy", "light", "dark", "checker", "lines", "translucent"),
                       ::testing::Values(1, 2)),
    [](const auto& info) { return std::get<0>(info.param) + std::to_string(std::get<1>(info.param)) + "x"; });

}  // namespace
