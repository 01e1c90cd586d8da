#include <QImage>
#include <cmath>
#include <random>

#include <benchmark/benchmark.h>

#include "Platform/Render/internal/PolygonFiller.h"

namespace {

// Rivers as a world map draws them: a few thousand short lines of a handful of points each,
// two thirds of a pixel wide, bending every which way across the whole frame.
ui::Path rivers() {
    ui::Path path;
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    };
    for (int line = 0; line < 900; ++line) {
        ui::Point at{10 + next() * 1220, 10 + next() * 800};
        path.moveTo(at);
        double heading = next() * 2 * M_PI;
        for (int point = 0; point < 5; ++point) {
            heading += (next() - 0.5) * 3;
            const double length = 1 + next() * 8;
            at = {at.x + length * std::cos(heading), at.y + length * std::sin(heading)};
            path.lineTo(at);
        }
    }
    return path;
}

void thinLinesOfAMap(benchmark::State& state) {
    const double width = double(state.range(0)) / 100;
    const ui::Path path = rivers();
    QImage image(1240, 820, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xff2060a0);
    const QRectF extent = *render::PolygonFiller::extentOfLines(path, {});
    for (auto _ : state) {
        render::PolygonFiller::strokeThin(image, path, {}, extent, width, 0xffa0c0e0, image.rect());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(thinLinesOfAMap)->ArgName("hundredths")->Arg(67)->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);

// A chart's line: 600 values across 860 pixels, a point every pixel and a half, 2.25 pixels
// wide. The values wander by `range(0)` pixels from one to the next: a calm series, and a noisy
// one whose line folds back on itself at nearly every point.
ui::Path chartLine(double noise) {
    std::mt19937 random(7);
    std::normal_distribution<double> jitter(0, noise);
    ui::Path path;
    for (int i = 0; i < 600; ++i) {
        const ui::Point point{20 + 860.0 * i / 599, 300 + 120 * std::sin(i / 40.0) + jitter(random)};
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

void thinLineOfAChart(benchmark::State& state) {
    const ui::Path path = chartLine(double(state.range(0)));
    QImage image(900, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xff202428);
    const QRectF extent = *render::PolygonFiller::extentOfLines(path, {});
    for (auto _ : state) {
        render::PolygonFiller::strokeThin(image, path, {}, extent, 2.25, 0xff3080e0, image.rect());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(thinLineOfAChart)->ArgName("noise")->Arg(2)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
