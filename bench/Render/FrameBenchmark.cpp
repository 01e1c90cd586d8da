#include "Platform/Render/Capture.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"
#include "bench/Render/TypicalScreen.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Rasterising one frame of the typical screen at 1x, after the view layer made its display
// list (evaluation and layout are measured by the view layer's own benchmarks). The frame is
// also written to screenshots/render/typical-screen.png in the build folder once, for a person
// to look at.
void frameOfATypicalScreen(benchmark::State& state) {
    const ui::Size size{1240, 820};
    ui::WindowRoot window(render::bench::typicalScreen(), render::sharedTextEngine(), ui::WindowServices::current());
    window.setSize(size);
    window.update();
    const ui::DisplayList& list = window.displayList();
    static const bool isWritten = [&] {
        return render::capture(render::bench::typicalScreen(), {.size = size, .scale = 2},
                               render::screenshotPath("render", "typical-screen", PELYX_BINARY_DIR))
            .ok();
    }();
    (void)isWritten;
    QImage frame;
    for (auto _ : state) {
        // As a window does: the previous frame's pixels are drawn over.
        frame = render::paintFrame(list, size, 1, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["operations"] = double(list.size());
    state.counters["glassRegions"] = double(list.all<ui::display::GlassRegion>().size());
    state.counters["texts"] = double(list.all<ui::display::DrawText>().size());
}
BENCHMARK(frameOfATypicalScreen)->Unit(benchmark::kMillisecond);

// The same frame with the backdrop's colours changing every time, so no glass can be taken
// from the previous frame: the cost of a frame whose whole background moved (scrolling
// beneath glass, a theme switch).
void frameOfATypicalScreenOverAMovingBackdrop(benchmark::State& state) {
    const ui::Size size{1240, 820};
    ui::WindowRoot window(render::bench::typicalScreen(), render::sharedTextEngine(), ui::WindowServices::current());
    window.setSize(size);
    window.update();
    ui::DisplayList list = window.displayList();
    auto* backdrop = std::get_if<ui::display::FillPath>(&list.operations.front());
    QImage frame;
    int step = 0;
    for (auto _ : state) {
        if (backdrop != nullptr && !backdrop->paint.stops.empty()) {
            backdrop->paint.stops.front().color.green = float(++step % 251) / 250.0f;
        }
        frame = render::paintFrame(list, size, 1, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["operations"] = double(list.size());
}
BENCHMARK(frameOfATypicalScreenOverAMovingBackdrop)->Unit(benchmark::kMillisecond);

// The same frame sliding by a fraction of a pixel every time, as an animation moves it: no
// drawing lands where it did, so nothing kept from the previous frame can be reused.
void frameOfATypicalScreenSlidingByFractions(benchmark::State& state) {
    const ui::Size size{1240, 820};
    ui::WindowRoot window(render::bench::typicalScreen(), render::sharedTextEngine(), ui::WindowServices::current());
    window.setSize(size);
    window.update();
    ui::DisplayList list;
    list.append(ui::display::PushTransform{});
    for (const auto& operation : window.displayList().operations) {
        list.append(operation);
    }
    list.append(ui::display::Pop{});
    auto& slide = std::get<ui::display::PushTransform>(list.operations.front());
    QImage frame;
    int step = 0;
    for (auto _ : state) {
        slide.transform = ui::AffineTransform::translation(double(++step % 97) * 0.37, 0);
        frame = render::paintFrame(list, size, 1, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["operations"] = double(list.size());
}
BENCHMARK(frameOfATypicalScreenSlidingByFractions)->Unit(benchmark::kMillisecond);

}  // namespace
