/*
 * Times three steps of glass drawing on plain images, without a view tree: painting containers of
 * glass shapes, blurring one rectangle of a backdrop, and making a shadow from a card's picture.
 * The first two draw on the same striped backdrop. Inputs are built ahead of each timed loop, and
 * each result goes to DoNotOptimize so that the work is not dropped.
 */
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "Platform/Render/FontLibrary.h"
#include "Platform/Render/internal/BackdropBlur.h"
#include "Platform/Render/internal/GlassPainter.h"
#include "Platform/Render/internal/ShapePaths.h"

namespace {

using namespace render;

QImage studioBackdrop() {
    QImage image(1240, 820, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1240, 820);
    gradient.setColorAt(0, QColor(250, 120, 90));
    gradient.setColorAt(1, QColor(60, 90, 230));
    painter.fillRect(image.rect(), gradient);
    // Stripes 9 pixels wide start every 21, so 12 pixels of gradient show between them; the last
    // starts at 59 * 21 = 1239, the image's final column. The modulo keeps the hue below 360:
    // stripe 22 gets 374 % 360 = 14.
    for (int index = 0; index < 60; ++index) {
        painter.fillRect(QRect(index * 21, 0, 9, 820), QColor::fromHsv(index * 17 % 360, 160, 230));
    }
    return image;
}

GlassShape glass(QRectF box, double radius) {
    return {ShapePaths::continuousRoundedRect(box, radius), box, radius, true, {}};
}

// Ten glass regions of a typical screen (a sidebar, a toolbar of melted buttons, cards, a bar)
// redrawn over the same backdrop, as most frames do: finished glass is taken from the cache.
void glassRegionsOfAFrame(benchmark::State& state) {
    FontLibrary::load();
    const QImage backdrop = studioBackdrop();
    const std::vector<GlassShape> sidebar = {glass({10, 10, 250, 800}, 18)};
    const std::vector<GlassShape> toolbar = {glass({900, 16, 36, 36}, 18), glass({940, 16, 36, 36}, 18),
                                             glass({980, 16, 36, 36}, 18)};
    const std::vector<GlassShape> cards = {glass({300, 90, 280, 170}, 20), glass({600, 90, 280, 170}, 20),
                                           glass({900, 90, 280, 170}, 20)};
    const std::vector<GlassShape> bar = {glass({300, 740, 600, 56}, 28)};
    const std::vector<GlassShape> button = {glass({1100, 740, 120, 44}, 22)};
    for (auto _ : state) {
        // The copy shares the backdrop's pixels until a painter opens on it and detaches it, so
        // each pass starts from clean pixels and its time includes one full image copy.
        QImage image = backdrop;
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto* container : {&sidebar, &toolbar, &cards, &bar, &button}) {
            // The toolbar's buttons lie 4 pixels apart, well within the 12 passed for them; the
            // other containers pass 0.
            GlassPainter::paint(painter, image, *container, container == &toolbar ? 12 : 0, 1);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(glassRegionsOfAFrame)->Unit(benchmark::kMillisecond);

void blurOfAPanel(benchmark::State& state) {
    const QImage backdrop = studioBackdrop();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BackdropBlur::blurred(backdrop, QRect(300, 90, 280, 170), 9));
    }
}
BENCHMARK(blurOfAPanel)->Unit(benchmark::kMicrosecond);

// The shadow a card casts at 2x, made anew as when the card slid by a fraction of a pixel.
void shadowOfACard(benchmark::State& state) {
    QImage card(600, 300, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the card leaves a margin that must be clear.
    card.fill(Qt::transparent);
    {
        QPainter painter(&card);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 230));
        painter.drawPath(ShapePaths::continuousRoundedRect(QRectF(18.4, 18.4, 560, 260), 32));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(BackdropBlur::shadow(card, 6, QColor(0, 0, 0, 20)));
    }
}
BENCHMARK(shadowOfACard)->Unit(benchmark::kMicrosecond);

}  // namespace
